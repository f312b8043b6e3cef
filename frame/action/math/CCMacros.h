#pragma once

#include <limits>
#include <utility>

#include "frame/action/math/CCRect.h"

namespace qz {

/// Constants and small helpers of the action system.
class CCMacros {
public:
    /// FLT_EPSILON of the action system: the smallest normal float, not the machine epsilon.
    static constexpr float kFltEpsilon = std::numeric_limits<float>::min();
    static constexpr std::string_view CCHiResDisplayFilenameSuffix = "-hd";
    static constexpr float CCDirectorStatsUpdateIntervalInSeconds = 0.5f;
    static constexpr int CCSpriteIndexNotInitialized = 320000000;

    /// Always below 1. Main thread only.
    static float CCRandomBetween0And1();
    static float CCRandomBetweenNegative1And1() { return CCRandomBetween0And1() * 2 - 1; }

    static constexpr float CCDegreesToRadians(float angle) { return angle * 0.017453292f; }
    static constexpr float CCRadiansToDegrees(float angle) { return angle * 57.29578f; }
    static constexpr CCPoint CCPointMake(float x, float y) { return {x, y}; }
    static constexpr CCSize CCSizeMake(float width, float height) { return {width, height}; }
    /// A negative width or height fails an assertion of a debug build.
    static CCRect CCRectMake(float x, float y, float width, float height);
    template <class T>
    static void CCSwap(T& x, T& y) {
        std::swap(x, y);
    }
};

}  // namespace qz
