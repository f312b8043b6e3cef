#pragma once

#include "frame/action/request/QZLVScheduler.h"

namespace qz::sdk {

/// Serves the SDK layer's requests, apart from the framework's. The AppsFlyer proxy adds it to the scene.
class Scheduler : public RequestScheduler<Scheduler> {
    QZ_TYPE(Scheduler, RequestScheduler<Scheduler>, "QZSDK.Scheduler")

public:
    Scheduler() { maxUpdateTimeSlice = 1.f / 60; }
};

/// A request that runs in the SDK layer's scheduler.
class Request : public QZRequest {
    QZ_TYPE(Request, QZRequest, "QZSDK.Request")

public:
    void SendRequest() override { Scheduler::Enqueue(Shared(this)); }
};

}  // namespace qz::sdk
