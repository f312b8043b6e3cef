#pragma once

#include "runtime/Routine.h"

namespace qz::engine {

class Script;

/// A routine that a Script has started. Another routine may yield it: that one goes on as soon as this one ends,
/// and ends with it when it throws.
class RunningRoutine final : public Awaitable, public std::enable_shared_from_this<RunningRoutine> {
public:
    RunningRoutine(Script& host, Routine routine) : host_(&host), routine_(routine), stack_(std::move(routine)) {}

    bool IsRunning() const { return host_ != nullptr; }
    bool Runs(const Routine& routine) const { return routine_ == routine; }
    bool KeepWaiting() override { return IsRunning(); }
    /// Called from inside the routine, it takes effect at the next `co_yield`.
    void Stop();

private:
    friend class RoutineRunner;

    enum class Wait { Frame, ScaledTime, RealTime, Operation, FixedStep, EndOfFrame, Nothing };

    void Resume();
    /// False when what the routine yielded is already over.
    bool BeginWait(const Yield& yielded);
    bool IsWaitOver();
    void Finish(bool failed);

    Script* host_;
    Routine routine_;
    RoutineStack stack_;
    Wait wait_ = Wait::Nothing;
    int waitFrame_ = 0;
    std::uint64_t waitPass_ = 0;
    double wakeTime_ = 0;
    std::shared_ptr<Awaitable> operation_;
    std::vector<std::weak_ptr<RunningRoutine>> waiters_;
    bool failed_ = false;
};

using RoutineHandle = std::shared_ptr<RunningRoutine>;

/// Resumes the started routines in the order in which they were started.
class RoutineRunner {
    friend class FrameLoop;
    friend class Script;

public:
    /// How many routines that components have started are still running.
    static int RunningCount();

private:
    static void Start(const RoutineHandle& routine);
    static void ResumeForFrame();
    static void ResumeForFixedStep();
    static void ResumeForEndOfFrame();
    static void ResumeWhere(auto&& isDue);
};

}  // namespace qz::engine
