/*
 * Runs coroutines step by step and nests them. All copies of a handle share one State, which owns
 * the coroutine frame. MoveNext resumes that frame, the promise keeps what was yielded, and
 * RoutineStack reads it to enter a nested routine or to hand the wait to its caller. A null frame
 * marks a routine that has finished or thrown.
 */
#include "runtime/Routine.h"

#include "runtime/Exception.h"
#include "runtime/Immortal.h"

namespace qz {
namespace {

class Condition final : public Awaitable {
public:
    Condition(Delegate<bool()> test, bool waitsWhile) : test_(std::move(test)), waitsWhile_(waitsWhile) {}
    // WaitUntil passes false and WaitWhile true: a test that gives false keeps the first waiting
    // and ends the second.
    bool KeepWaiting() override { return test_() == waitsWhile_; }

private:
    Delegate<bool()> test_;
    bool waitsWhile_;
};

}  // namespace

struct Routine::State {
    ~State() { Free(); }

    void Free() {
        // The frame is nulled before anything is destroyed, so a destructor that comes back here
        // finds the routine done and a second Free does nothing.
        const auto ended = std::exchange(frame, nullptr);
        if (!ended) return;
        // A nested routine goes before the locals of its parent, and the object after the whole frame.
        ended.promise().current_ = {};
        const auto owner = std::move(ended.promise().owner_);
        ended.destroy();
    }

    std::coroutine_handle<Promise> frame;
    bool running = false;
    Action expedite;
    Action stop;
};

Routine Routine::Promise::get_return_object() {
    Routine routine;
    routine.state_ = std::make_shared<State>();
    routine.state_->frame = std::coroutine_handle<Promise>::from_promise(*this);
    return routine;
}

std::suspend_always Routine::Promise::yield_value(Yield wait) {
    current_ = std::move(wait);
    return {};
}

bool Routine::MoveNext() const {
    if (IsDone()) return false;
    // The step may drop every other handle, this one included.
    const auto state = state_;
    // Resuming a coroutine that is not suspended is undefined behaviour, so a step that reaches
    // its own routine again is stopped here.
    if (state->running) throw InvalidOperationException("A routine cannot advance itself");
    state->running = true;
    state->frame.resume();
    state->running = false;
    if (!state->frame.done()) return true;

    // Copied out first, because Free destroys the promise that holds it.
    const std::exception_ptr failure = state->frame.promise().failure_;
    state->Free();
    if (failure) std::rethrow_exception(failure);
    return false;
}

const Yield& Routine::Current() const {
    static Immortal<Yield> nothing;
    return IsDone() ? *nothing : state_->frame.promise().current_;
}

bool Routine::IsDone() const {
    return !state_ || !state_->frame;
}

Routine Routine::WithExpedite(Action expedite) const {
    if (state_) state_->expedite = std::move(expedite);
    return *this;
}

Routine Routine::WithStop(Action stop) const {
    if (state_) state_->stop = std::move(stop);
    return *this;
}

void Routine::Expedite() const {
    if (state_ && state_->expedite) state_->expedite();
}

void Routine::Stop() const {
    if (state_ && state_->stop) state_->stop();
}

std::shared_ptr<Awaitable> WaitUntil(Delegate<bool()> condition) {
    return std::make_shared<Condition>(std::move(condition), false);
}

std::shared_ptr<Awaitable> WaitWhile(Delegate<bool()> condition) {
    return std::make_shared<Condition>(std::move(condition), true);
}

Yield::Yield(Routine nested) {
    // An empty routine leaves wait_ at its first alternative, NextFrame.
    if (nested) wait_ = std::move(nested);
}

Yield::Yield(std::shared_ptr<Awaitable> operation) {
    if (operation) wait_ = std::move(operation);
}

Yield::Yield(const Yield&) = default;
Yield::Yield(Yield&&) noexcept = default;
Yield::~Yield() = default;

Yield& Yield::operator=(Yield other) noexcept {
    wait_.swap(other.wait_);
    return *this;
}

RoutineStack::RoutineStack(Routine routine) : routines_{std::move(routine)} {}

bool RoutineStack::Advance() try {
    while (!routines_.empty()) {
        const Routine innermost = routines_.back();
        const bool yielded = innermost.MoveNext();
        // The step may have called Clear, after which there is nothing left to pop.
        if (routines_.empty()) break;
        if (!yielded) {
            // The loop then resumes the parent within the same Advance. If A yields B and B yields
            // NextFrame, one call steps both and returns true; when B later ends, A goes on
            // without losing a frame.
            routines_.pop_back();
        } else if (const Routine* nested = innermost.Current().As<Routine>()) {
            routines_.push_back(*nested);
        } else {
            return true;
        }
    }
    return false;
} catch (...) {
    Clear();
    throw;
}

void RoutineStack::Clear() {
    // Destructors of the routines' locals may come back here.
    auto ended = std::exchange(routines_, {});
    while (!ended.empty()) ended.pop_back();
}

}  // namespace qz
