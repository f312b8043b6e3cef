#pragma once

#include "engine/scene/Script.h"
#include "frame/action/request/RequestQueue.h"
#include "runtime/Immortal.h"

namespace qz {

/// A component that serves request queues once a frame. Queues and settings are static, and each `Self` has its own.
template <class Self>
class RequestScheduler : public engine::Script {
    QZ_TYPE(RequestScheduler, engine::Script, Self::DeclaredName() + "Base")

public:
    static void Describe(TypeBuilder<RequestScheduler>& type) {
        type.Field("maxRequests", &RequestScheduler::maxRequests);
        type.Field("maxUpdateTimeSlice", &RequestScheduler::maxUpdateTimeSlice);
        type.Field("autoSlicingEnabled", &RequestScheduler::autoSlicingEnabled);
    }

    static void Enqueue(std::shared_ptr<QZRequest> request) { Queues().Enqueue(std::move(request)); }
    /// Whether this frame's budget is spent.
    static bool Busy() { return Queues().slice.IsSpent(); }
    static bool Working() { return Queues().Working(); }

    static bool AutoSlicingEnabled() { return Queues().slice.enabled; }
    static void SetAutoSlicingEnabled(bool enabled) { Queues().slice.enabled = enabled; }
    /// The budget of a frame, in seconds.
    static float MaxUpdateTimeSlice() { return Queues().slice.seconds; }
    static void SetMaxUpdateTimeSlice(float seconds) { Queues().slice.seconds = seconds; }
    /// A queue keeps the limit with which it was made.
    static std::uint8_t MaxRequests() { return Queues().maxRequests; }
    static void SetMaxRequests(std::uint8_t limit) { Queues().maxRequests = limit; }

    // These become the static settings when the component starts.
    std::uint8_t maxRequests = RequestQueue::kDefaultMaxRequests;
    float maxUpdateTimeSlice = 0;
    bool autoSlicingEnabled = true;

protected:
    RequestScheduler() = default;

    void Start() override {
        SetAutoSlicingEnabled(autoSlicingEnabled);
        SetMaxUpdateTimeSlice(maxUpdateTimeSlice);
        SetMaxRequests(maxRequests);
    }
    void Update() override { Queues().Update(); }

private:
    static RequestQueues& Queues() {
        static Immortal<RequestQueues> queues;
        return *queues;
    }
};

/// The scheduler of QZRequest. With its default budget of 0 it starts or finishes about one request a frame.
class QZLVScheduler : public RequestScheduler<QZLVScheduler> {
    QZ_TYPE(QZLVScheduler, RequestScheduler<QZLVScheduler>, "QZAction.QZLVScheduler")
};

}  // namespace qz
