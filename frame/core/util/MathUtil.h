#pragma once

#include "engine/math/Math.h"

namespace qz {

/// Angles, easing curves and line geometry on the engine's vectors.
class MathUtil {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    static constexpr float DegToRad = 0.017453292f;
    static constexpr float RadToDeg = 57.29578f;
    static constexpr float HalfPi = 1.5707964f;

    /// In degrees.
    static float Angle(float x, float y) { return std::atan2(y, x) * RadToDeg; }
    static float SquaredDistance(float aX, float aY, float bX, float bY) {
        return (bX - aX) * (bX - aX) + (bY - aY) * (bY - aY);
    }
    static float Distance(float aX, float aY, float bX, float bY) { return std::sqrt(SquaredDistance(aX, aY, bX, bY)); }

    static float EaseLinear(float t) { return t; }
    /// Ends just short of 1: its half turn is 3.14.
    static float EaseInSine(float t) { return static_cast<float>(1 - std::cos(t * 3.14 * 0.5)); }
    static float EaseOutSine(float t) { return std::sin(t * HalfPi); }
    static float EaseInCubic(float t) { return t * t * t; }
    static float EaseOutCubic(float t) { return EaseInCubic(t - 1) + 1; }
    static float EaseInOutCubic(float t) {
        return t < 0.5f ? 0.5f * EaseInCubic(2 * t) : 1 - 0.5f * EaseInCubic(2 - 2 * t);
    }
    static float EaseInExpo(float t) { return std::exp2(10 * (t - 1)); }
    static float EaseOutExpo(float t) { return 1 - std::exp2(-10 * t); }
    /// `friction` is the period.
    static float EaseOutElastic(float t, float friction);
    static float EaseOutBack(float t);

    /// None for parallels.
    static std::optional<Vector3> LinePlaneIntersection(Vector3 linePoint, Vector3 lineVec, Vector3 planeNormal,
                                                        Vector3 planePoint);
    static std::optional<Vector2> LineLineIntersection(Vector2 line1A, Vector2 line1B, Vector2 line2A, Vector2 line2B);

    /// Positive to the left of the line, and scaled by the distance from A to B.
    static float PointToLineSignedDistance(Vector2 point, Vector2 lineA, Vector2 lineB);
    /// Each gives A when A and B are the same point.
    static Vector2 ClosestPointFromLine(Vector2 point, Vector2 lineA, Vector2 lineB);
    static Vector2 ClosestPointFromLineSegment(Vector2 point, Vector2 segmentA, Vector2 segmentB);
    static Vector2 ClosestPointFromRay(Vector2 point, Vector2 segmentA, Vector2 segmentB);
    /// Counter-clockwise, in radians.
    static Vector2 RotatePoint(Vector2 point, Vector2 pivot, float angle);
};

}  // namespace qz
