#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace qz::engine {

/// The game's random numbers, from one generator that a seed makes repeatable. Main thread only.
class Random {
public:
    static void InitState(std::uint32_t seed);

    /// From 0 to 1, both included.
    static float Value();
    /// From `min` to `max`, both included.
    static float Range(float min, float max);
    /// From `min` up to but not including `max`; `min` when they meet.
    static int Range(int min, int max);
    /// A point of the disc or ball of radius 1, evenly spread.
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
};

}  // namespace qz::engine
