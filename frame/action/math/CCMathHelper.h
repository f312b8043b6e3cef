/*
 * Keeps one angle and its result for sine and another pair for cosine in static fields that all
 * callers share, so alternating between two angles computes each time.
 */
#pragma once

#include "frame/action/math/MathHelper.h"
#include "frame/action/math/Wrapping.h"
#include "runtime/Numeric.h"

namespace qz {

/// Sine and cosine that remember their last answer, and integer interpolation. Main thread only.
class CCMathHelper {
public:
    static float Sin(float radian) {
        // The angle is stored inside the call, so the pair changes together; NaN equals nothing
        // and is computed anew.
        if (radian != _lastSinAngle) _lastSinValue = static_cast<float>(std::sin(double{_lastSinAngle = radian}));
        return _lastSinValue;
    }
    static float Cos(float radian) {
        if (radian != _lastCosAngle) _lastCosValue = static_cast<float>(std::cos(double{_lastCosAngle = radian}));
        return _lastCosValue;
    }

    static constexpr float ToDegrees(float radians) { return MathHelper::ToDegrees(radians); }
    static constexpr float ToRadians(float degrees) { return MathHelper::ToRadians(degrees); }
    static constexpr int Lerp(int a, int b, float t) {
        // Lerp(10, 20, 0.25f) gives 2.5 + 10 = 12.5, which is cut to 12.
        return Truncate(static_cast<float>(WrappingSubtract(b, a)) * t + static_cast<float>(a));
    }

private:
    // The starting pairs already hold for an angle of 0.
    static inline float _lastSinAngle = 0;
    static inline float _lastSinValue = 0;
    static inline float _lastCosAngle = 0;
    static inline float _lastCosValue = 1;
};

}  // namespace qz
