#include "frame/core/routine/CoroutineQueue.h"

namespace qz {

CoroutineQueue::CoroutineQueue(const Ref<engine::Script>& monoBehaviour) {
    if (!monoBehaviour) throw Exception("monoBehaviour is null");
    engine::Script* host = &*monoBehaviour;
    coroutineStarter = {host, [host](Routine routine) { return host->StartCoroutine(std::move(routine)); }};
    coroutineStoper = {host, [host](const engine::RoutineHandle& handle) { host->StopCoroutine(handle); }};
}

void CoroutineQueue::Run(Routine coroutine) {
    if (numActive >= maxActive) {
        currentCoroutine.Expedite();
        queue.push_back(std::move(coroutine));
        return;
    }
    const auto self = Shared(this);
    currentCoroutine = coroutine;
    const engine::RoutineHandle runner = coroutineStarter(CoroutineRunner(coroutine));
    // It may be over already, with its successor running.
    if (currentCoroutine == coroutine) currentRuner = runner;
    if (!queue.empty()) currentCoroutine.Expedite();
}

void CoroutineQueue::Stop() {
    const auto self = Shared(this);
    if (numActive > 0) currentCoroutine.Stop();
    if (const auto runner = std::exchange(currentRuner, {}).lock()) coroutineStoper(runner);
    ++stops_;
    queue.clear();
    numActive = 0;
    currentCoroutine = {};
}

Routine CoroutineQueue::CoroutineRunner(Routine coroutine) {
    ++numActive;
    const unsigned stops = stops_;
    // Stepped here rather than yielded, so that a failure in it or in a nested routine comes by.
    RoutineStack steps(std::move(coroutine));
    try {
        while (steps.Advance() && stops == stops_) co_yield steps.Current();
    } catch (...) {
        if (stops == stops_) StartNext();
        throw;
    }
    if (stops == stops_) StartNext();
}

void CoroutineQueue::StartNext() {
    --numActive;
    currentRuner.reset();
    currentCoroutine = {};
    if (queue.empty() || coroutineStarter.IsExpired()) return;
    const Routine next = std::move(queue.front());
    queue.pop_front();
    Run(next);
}

}  // namespace qz
