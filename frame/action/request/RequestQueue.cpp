/*
 * Spreads requests over frames within one time budget that the queues share. A pass stamps the
 * clock, then takes the queues in turn, starting what their limits allow before finishing or
 * updating what is in flight. Time is checked only after a start or a finish, so one slow call can
 * overrun the budget.
 */
#include "frame/action/request/RequestQueue.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "runtime/Numeric.h"

namespace qz {

void TimeSlice::Begin() {
    _realtimeSinceStartup = engine::Time::Real();
}

bool TimeSlice::IsSpent() const {
    return enabled && engine::Time::Real() - _realtimeSinceStartup > seconds;
}

bool RequestQueue::Update(const TimeSlice& slice) {
    return StartWaiting(slice) && FinishDone(slice);
}

bool RequestQueue::StartWaiting(const TimeSlice& slice) {
    // With a limit of 10 and 12 waiting, at most ten start; the others need a later pass, since
    // finishing comes after starting.
    while (!queue.empty() && (maxRequests == 0 || processing.size() < maxRequests)) {
        processing.push_back(std::move(queue.front()));
        queue.pop_front();
        processing.back()->Start();
        if (slice.IsSpent()) return false;
    }
    return true;
}

bool RequestQueue::FinishDone(const TimeSlice& slice) {
    for (int i = 0; i < CountOf(processing);) {
        const auto request = processing[i];
        if (request->Update()) {
            ++i;
            continue;
        }
        // The next request slides into index i, so i stays. The local copy keeps this one alive
        // for Complete.
        processing.erase(processing.begin() + i);
        request->Complete();
        if (slice.IsSpent()) return false;
    }
    return true;
}

void RequestQueues::Enqueue(std::shared_ptr<QZRequest> request) {
    if (!request) throw NullReferenceException("Enqueue needs a request");
    const std::string& key = request->GetType().Name();
    auto queue = std::ranges::find(queues_, key, &RequestQueue::key);
    if (queue == queues_.end()) {
        queue = queues_.emplace(queues_.end());
        queue->key = key;
        queue->maxRequests = maxRequests;
    }
    queue->Enqueue(std::move(request));
}

bool RequestQueues::Working() const {
    return std::any_of(queues_.begin(), queues_.begin() + servedCount_, std::mem_fn(&RequestQueue::working));
}

void RequestQueues::Update() {
    slice.Begin();
    servedCount_ = CountOf(queues_);
    for (int i = 0; i < servedCount_; ++i) {
        if (!queues_[i].Update(slice)) return;
    }
}

}  // namespace qz
