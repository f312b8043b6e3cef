/*
 * Runs routines from one wait to the next. BeginWait records what a routine waits for; the frame,
 * fixed-step and end-of-frame passes look through the started routines and resume those that are
 * due. A routine waiting for another is also resumed directly when that one finishes, or fails
 * along with it. Stopped routines stay in the shared list until the end-of-frame pass, so
 * positions hold while a pass walks it.
 */
#include "engine/scene/RoutineRunner.h"

#include <algorithm>

#include "engine/platform/Console.h"
#include "engine/scene/Script.h"
#include "engine/scene/Time.h"
#include "runtime/Immortal.h"

namespace qz::engine {
namespace {

/// Waits are given as floats and frames are summed as doubles; that must not cost a frame.
constexpr double kTimeTolerance = 1e-6;

/// Counts the runner's passes, so that a wait that began during a pass does not end in it.
std::uint64_t currentPass = 0;

std::vector<RoutineHandle>& Started() {
    static Immortal<std::vector<RoutineHandle>> routines;
    return *routines;
}

}  // namespace

void RunningRoutine::Stop() {
    if (!host_) return;
    // Leaving the host's list may drop the last other owner, so this handle keeps the routine
    // alive to the end of the method.
    const auto self = shared_from_this();
    std::erase(std::exchange(host_, nullptr)->routines_, self);
    wait_ = Wait::Nothing;
    operation_.reset();
    routine_ = {};
    stack_.Clear();
}

void RunningRoutine::Resume() {
    wait_ = Wait::Nothing;
    operation_.reset();
    bool isWaiting = false;
    const bool succeeded = Guarded([&] {
        while (!isWaiting && stack_.Advance()) isWaiting = BeginWait(stack_.Current());
    });
    if (!isWaiting) Finish(!succeeded);
}

bool RunningRoutine::BeginWait(const Yield& yielded) {
    waitFrame_ = Time::FrameCount();
    waitPass_ = currentPass;
    if (const auto* scaled = yielded.As<WaitForSeconds>()) {
        wait_ = Wait::ScaledTime;
        // The tolerance is subtracted so that a sum of frame times falling just short of the
        // target does not cost another frame.
        wakeTime_ = Time::Scaled() + scaled->seconds - kTimeTolerance;
    } else if (const auto* real = yielded.As<WaitForSecondsRealtime>()) {
        wait_ = Wait::RealTime;
        wakeTime_ = Time::Real() + real->seconds - kTimeTolerance;
    } else if (const auto* awaited = yielded.As<std::shared_ptr<Awaitable>>()) {
        // Held by a copy, since Finish below clears the stack that the yielded value came from.
        const auto operation = *awaited;
        auto* other = dynamic_cast<RunningRoutine*>(operation.get());
        if (other && other->failed_) Finish(true);
        // Finish or KeepWaiting may have stopped this routine, and then no wait may begin.
        if (!operation->KeepWaiting() || !IsRunning()) return false;
        if (other) other->waiters_.push_back(weak_from_this());
        wait_ = Wait::Operation;
        operation_ = operation;
    } else {
        wait_ = yielded.As<WaitForEndOfFrame>()  ? Wait::EndOfFrame
                : yielded.As<WaitForFixedStep>() ? Wait::FixedStep
                                                 : Wait::Frame;
    }
    return true;
}

bool RunningRoutine::IsWaitOver() {
    // Even a wait of 0 seconds lasts until a later frame. Operations are not held to this.
    const bool isLaterFrame = Time::FrameCount() > waitFrame_;
    switch (wait_) {
        case Wait::Frame: return isLaterFrame;
        case Wait::ScaledTime: return isLaterFrame && Time::Scaled() >= wakeTime_;
        case Wait::RealTime: return isLaterFrame && Time::Real() >= wakeTime_;
        case Wait::Operation: {
            bool isOver = false;
            // The captured copy keeps the operation alive if KeepWaiting stops this routine and so
            // resets operation_.
            if (!Guarded([&, operation = operation_] { isOver = !operation->KeepWaiting(); })) Finish(true);
            return isOver;
        }
        default: return false;
    }
}

void RunningRoutine::Finish(bool failed) {
    // A failure sticks: when BeginWait has finished the routine as failed, Resume calls Finish
    // again with false.
    failed_ = failed_ || failed;
    Stop();
    for (const auto& weak : std::exchange(waiters_, {})) {
        const auto waiter = weak.lock();
        // The waiter may have been stopped or have moved on to another wait since it registered.
        if (!waiter || waiter->operation_.get() != this) continue;
        failed_ ? waiter->Finish(true) : waiter->Resume();
    }
}

int RoutineRunner::RunningCount() {
    return static_cast<int>(std::ranges::count_if(Started(), &RunningRoutine::IsRunning));
}

void RoutineRunner::Start(const RoutineHandle& routine) {
    Started().push_back(routine);
    routine->Resume();
}

void RoutineRunner::ResumeWhere(auto&& isDue) {
    ++currentPass;
    auto& routines = Started();
    // The count is taken first, so routines started during the pass, which have already run their
    // first step, are not visited in it.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        // IsRunning is asked after isDue, because a wait that throws finishes the routine there.
        if (routine.waitPass_ != currentPass && isDue(routine) && routine.IsRunning()) routine.Resume();
    }
}

void RoutineRunner::ResumeForFrame() {
    ResumeWhere(std::mem_fn(&RunningRoutine::IsWaitOver));
}

void RoutineRunner::ResumeForFixedStep() {
    // No frame is compared, so three fixed steps in one frame can resume the same routine three
    // times.
    ResumeWhere([](const RunningRoutine& routine) { return routine.wait_ == RunningRoutine::Wait::FixedStep; });
}

void RoutineRunner::ResumeForEndOfFrame() {
    ResumeWhere([](const RunningRoutine& routine) { return routine.wait_ == RunningRoutine::Wait::EndOfFrame; });
    std::erase_if(Started(), [](const RoutineHandle& routine) { return !routine->IsRunning(); });
}

}  // namespace qz::engine
