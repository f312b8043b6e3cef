#pragma once

#include <deque>

#include "frame/action/request/QZRequest.h"

namespace qz {

/// How much of a frame the request queues may take.
class TimeSlice {
public:
    bool enabled = true;
    /// In real time. With 0, the slice is spent as soon as the clock has moved.
    float seconds = 0;

    void Begin();
    bool IsSpent() const;

private:
    double _realtimeSinceStartup = 0;
};

/// The requests of one class, first come first served.
class RequestQueue {
public:
    static constexpr std::uint8_t kDefaultMaxRequests = 10;

    std::string key;
    /// How many may be in flight at a time; 0 for any number.
    std::uint8_t maxRequests = kDefaultMaxRequests;

    bool working() const { return !processing.empty() || !queue.empty(); }
    void Enqueue(std::shared_ptr<QZRequest> request) { queue.push_back(std::move(request)); }
    /// Starts waiting requests, then finishes or updates those in flight. False when it stopped because a start or a
    /// finish had spent the slice.
    bool Update(const TimeSlice& slice);

private:
    bool StartWaiting(const TimeSlice& slice);
    bool FinishDone(const TimeSlice& slice);

    std::vector<std::shared_ptr<QZRequest>> processing;
    std::deque<std::shared_ptr<QZRequest>> queue;
};

/// The queues of one scheduler, one for each short class name, served in the order of their first use.
class RequestQueues {
public:
    TimeSlice slice;
    /// The limit that new queues get.
    std::uint8_t maxRequests = RequestQueue::kDefaultMaxRequests;

    void Enqueue(std::shared_ptr<QZRequest> request);
    /// Does not see a queue before the pass that first serves it.
    bool Working() const;
    /// One frame's pass.
    void Update();

private:
    /// A deque, because a request that is being served may add a queue.
    std::deque<RequestQueue> queues_;
    /// Those after this many are new since the last pass began.
    int servedCount_ = 0;
};

}  // namespace qz
