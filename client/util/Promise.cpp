/*
 * Steps wait in `contextList`, and `idx` marks the one under way. Each step receives callbacks
 * bound to a shared pointer to the promise: calling `next` advances `idx` and runs the following
 * step, while calling `error` ends the chain. A nested promise returns control to the outer chain
 * through `onCompleted`.
 */
#include "client/util/Promise.h"

namespace qz {

Promise::Pointer Promise::Create(RunHandler run) {
    const Pointer promise = New<Promise>();
    promise->runHandler = std::move(run);
    // This empty entry stands for the run handler at index 0, so a Catch right after Create
    // applies to it and the first Then lands at index 1.
    promise->contextList.emplace_back();
    promise->Start();
    return promise;
}

Promise::Pointer Promise::Default() {
    return Create([](const ValueHandler& resolved, const ErrorHandler&) { resolved({}); });
}

Promise::Pointer Promise::WhenAll(const std::vector<Pointer>& allPromises) {
    const Pointer all = New<Promise>();
    for (const Pointer& promise : allPromises) all->ThenWithPromise(promise);
    // Its start stands for its first step, so that it can itself be a step of another chain.
    all->runHandler = [first = At(all->contextList, 0).OnNext](const ValueHandler& resolved,
                                                               const ErrorHandler& rejected) {
        first({}, resolved, rejected);
    };
    all->Start();
    return all;
}

Promise::Pointer Promise::Then(NextHandler next) {
    contextList.push_back({std::move(next)});
    return Shared(this);
}

Promise::Pointer Promise::ThenWithPromise(const Pointer& p) {
    if (!p) throw ArgumentNullException("p");
    // Create has already scheduled `p`, which would otherwise run before its turn.
    p->Stop();
    // Linked only once it runs, so that a chain which ends earlier leaves no cycle.
    return Then([p](const Value&, const ValueHandler& next, const ErrorHandler&) {
        p->onCompleted = [next] { next({}); };
        p->Start();
    });
}

Promise::Pointer Promise::Catch(ErrorHandler onError) {
    if (!contextList.empty()) contextList.back().OnError = std::move(onError);
    return Shared(this);
}

Promise::Pointer Promise::Final(Action final) {
    onFinal = std::move(final);
    return Shared(this);
}

void Promise::Start() {
    // The action's pointer keeps the promise alive until the tick, even if the caller drops it.
    selector = QZScheduler::delay(nullptr, 0, Action([self = Shared(this)] {
                                      self->selector = nullptr;
                                      if (self->runHandler)
                                          self->runHandler({self, &Promise::OnResolved}, {self, &Promise::OnRejected});
                                  }));
}

void Promise::Stop() {
    // Cancelling may release the timer's pointer to this promise, perhaps the last one, so a local
    // one outlasts the call.
    const Pointer self = Shared(this);
    QZScheduler::unschedule(std::exchange(selector, nullptr));
}

void Promise::OnResolved(const Value& data) {
    // With two steps after Create the list has three entries: `idx` goes 0, 1, 2, and at 3 the
    // chain is finished.
    if (++idx < CountOf(contextList)) {
        if (const NextHandler& step = contextList[idx].OnNext) {
            step(data, {Shared(this), &Promise::OnResolved}, {Shared(this), &Promise::OnError});
        } else {
            onCompleted = nullptr;
        }
        return;
    }
    // Taken out of the member first, which frees this promise from its link to the outer chain.
    // Final runs before that chain goes on.
    const Action completed = std::exchange(onCompleted, nullptr);
    if (onFinal) onFinal();
    if (completed) completed();
}

void Promise::OnRejected(const std::string& err) {
    Fail(err, false);
}

void Promise::OnError(const std::string& err) {
    Fail(err, true);
}

void Promise::Fail(const std::string& err, bool dropsSteps) {
    onCompleted = nullptr;
    // A failure does not advance `idx`, so it still points at the step that failed. Its handler
    // lives in the list and must run before the list is cleared.
    if (idx < CountOf(contextList) && contextList[idx].OnError) contextList[idx].OnError(err);
    if (dropsSteps) contextList.clear();
    if (onFinal) onFinal();
}

}  // namespace qz
