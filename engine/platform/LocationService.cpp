/*
 * Keeps the state of the position service and leaves the measuring to a delegate.
 */
#include "engine/platform/LocationService.h"

#include "runtime/Immortal.h"

namespace qz::engine {

LocationService& LocationService::Get() {
    static Immortal<LocationService> service;
    return *service;
}

void LocationService::Start(float accuracyInMeters, float updateDistanceInMeters) {
    if (status == Status::Initializing || status == Status::Running) return;
    // Set before the sensor is called, which may already change the status during that call.
    status = sensor ? Status::Initializing : Status::Failed;
    if (sensor) sensor(accuracyInMeters, updateDistanceInMeters);
}

}  // namespace qz::engine
