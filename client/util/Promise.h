#pragma once

#include "frame/action/scheduler/QZScheduler.h"

namespace qz {

/// A chain of asynchronous steps on the main thread. It starts at the next timer tick, so the chain can be completed
/// in the statement that makes it. It lives as long as its start is pending or a step holds one of its callbacks.
class Promise : public Object {
    QZ_TYPE(Promise, Object, "QZClient.Promise")

public:
    using ValueHandler = Delegate<void(const Value&)>;
    using ErrorHandler = Delegate<void(const std::string&)>;
    using RunHandler = Delegate<void(ValueHandler resolved, ErrorHandler rejected)>;
    using NextHandler = Delegate<void(const Value& data, ValueHandler next, ErrorHandler error)>;
    using Pointer = std::shared_ptr<Promise>;

    static Pointer Create(RunHandler run);
    /// Resolves with none.
    static Pointer Default();
    /// Runs the promises, at least one, one after another.
    static Pointer WhenAll(const std::vector<Pointer>& allPromises);

    Pointer Then(NextHandler next);
    /// A step that starts `p` and goes on when that has completed. If `p` fails, this chain ends silently.
    Pointer ThenWithPromise(const Pointer& p);
    /// For a failure of the step added last.
    Pointer Catch(ErrorHandler onError);
    /// Runs after the last step, and after a failure.
    Pointer Final(Action final);

    void Start();
    /// Cancels a start that is still pending.
    void Stop();

    int Id = ++lastId_;

private:
    struct Context {
        NextHandler OnNext;
        ErrorHandler OnError;
    };

    void OnResolved(const Value& data);
    void OnRejected(const std::string& err);
    void OnError(const std::string& err);
    void Fail(const std::string& err, bool dropsSteps);

    static inline int lastId_ = 0;

    std::vector<Context> contextList;
    int idx = 0;
    RunHandler runHandler;
    /// Its timer holds this promise, so it is let go when the timer has fired.
    QZScheduler::Handle selector;
    Action onFinal;
    /// Set only while this runs inside another promise, which it then keeps alive.
    Action onCompleted;
};

}  // namespace qz
