/*
 * Evaluates cardinal splines for points and Bézier curves for one coordinate at a time, as
 * weighted sums whose weights add up to 1; t is not clamped.
 */
#pragma once

#include "frame/action/math/CCPoint.h"

namespace qz {

class CCSplineMath {
public:
    /// From `p1` at 0 to `p2` at 1. The tension is clamped to 0..1.
    static constexpr CCPoint CCCardinalSplineAt(CCPoint p0, CCPoint p1, CCPoint p2, CCPoint p3, float tension,
                                                float t) {
        // Tension 0 gives s = 0.5, the Catmull-Rom curve; tension 1 gives 0, which removes the
        // influence of p0 and p3.
        const float s = (1 - MathHelper::Clamp(tension, 0, 1)) / 2;
        const float t2 = t * t;
        const float t3 = t2 * t;
        return p0 * (s * (-t3 + 2 * t2 - t)) + p1 * (s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1)) +
               p2 * (s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2)) + p3 * (s * (t3 - t2));
    }

    static constexpr float CubicBezier(float a, float b, float c, float d, float t) {
        const float u = 1 - t;
        return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
    }

    // With 0, 10, 20 and t = 0.25 the terms are 0 + 3.75 + 1.25 = 5.
    static constexpr float QuadBezier(float a, float b, float c, float t) {
        const float u = 1 - t;
        return u * u * a + 2 * u * t * b + t * t * c;
    }
};

}  // namespace qz
