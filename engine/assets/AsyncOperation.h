#pragma once

#include "runtime/Reflection.h"
#include "runtime/Routine.h"

namespace qz::engine {

/// Work that ends in a later frame, never inside the call that starts it. A routine can yield it. Main thread only.
class AsyncOperation : public Object, public Awaitable {
    QZ_TYPE(AsyncOperation, Object, "Engine.AsyncOperation")

public:
    bool IsDone() const { return done_; }
    /// From 0 to 1.
    virtual float Progress() const { return done_ ? 1 : 0; }
    /// Runs the callback when the operation ends, or at once when it has.
    void OnCompleted(Action callback);
    bool KeepWaiting() final { return !done_; }

protected:
    AsyncOperation() = default;
    /// Ends it, once. A callback that throws is logged.
    void Complete();

private:
    bool done_ = false;
    Event<> completed_;
};

}  // namespace qz::engine
