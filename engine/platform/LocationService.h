#pragma once

#include "runtime/Delegate.h"

namespace qz::engine {

struct LocationInfo {
    /// Degrees.
    float latitude = 0;
    float longitude = 0;
    /// Metres.
    float altitude = 0;
    float horizontalAccuracy = 0;
    float verticalAccuracy = 0;
    /// Seconds since 1970.
    double timestamp = 0;

    bool operator==(const LocationInfo&) const = default;
};

/// The phone's position sensor. This machine has none, so starting fails unless a `sensor` has been set.
class LocationService {
public:
    enum class Status { Stopped, Initializing, Running, Failed };

    static LocationService& Get();

    /// Does nothing while the service is initialising or running.
    void Start(float accuracyInMeters = 10, float updateDistanceInMeters = 10);
    void Stop() { status = Status::Stopped; }

    /// Called by Start with its arguments; then, or later, it sets `status` and `lastData`.
    Delegate<void(float accuracyInMeters, float updateDistanceInMeters)> sensor;
    Status status = Status::Stopped;
    LocationInfo lastData;
};

}  // namespace qz::engine
