#pragma once

#include "engine/math/Math.h"

namespace qz::engine {

/// The device's motion sensor. This machine has none: a test or the player sets `supported` and `gravity` to stand in
/// for one. Main thread only.
class Gyroscope {
public:
    static Gyroscope& Get();

    /// Whether the device has one.
    bool supported = false;
    /// Switched on by whoever reads it.
    bool enabled = false;
    /// In units of g, in the device's frame: y is -1 for a phone held upright.
    Vector3 gravity{0, -1, 0};
};

}  // namespace qz::engine
