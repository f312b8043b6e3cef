/*
 * Computes easing values and 2D and 3D line geometry without keeping state. The three
 * closest-point queries share one projection helper and differ only in the range they allow along
 * the line. The intersections test for parallels by exact comparison with zero, so nearly parallel
 * input still yields a point, possibly very far away.
 */
#include "frame/core/util/MathUtil.h"

#include <glm/gtx/rotate_vector.hpp>

namespace qz {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// The point of the line through A and B that is closest to `point`, from `low` to `high` times the way from A to B.
Vector2 ClosestPoint(Vector2 point, Vector2 a, Vector2 b, float low, float high) {
    const Vector2 way = b - a;
    const float squaredLength = glm::dot(way, way);
    // The quotient is 0 at A and 1 at B. For A (0,0), B (4,0) and point (6,3) it is 24 / 16 = 1.5:
    // line and ray give (6,0), while the segment clamps to 1 and gives (4,0). The zero test keeps
    // coinciding ends from dividing by zero.
    return squaredLength == 0 ? a : a + way * engine::Clamp(glm::dot(point - a, way) / squaredLength, low, high);
}

}  // namespace

float MathUtil::EaseOutElastic(float t, float friction) {
    // Pins both ends: at t = 1 the wave still has an amplitude of 2^-10, so the formula alone
    // could miss 1.
    if (t <= 0 || t >= 1) return engine::Clamp01(t);
    return std::exp2(-10 * t) * std::sin((t - friction / 4) * glm::two_pi<float>() / friction) + 1;
}

float MathUtil::EaseOutBack(float t) {
    const float u = t - 1;
    // Overshoots before settling: t = 0.5 gives about 1.088.
    return u * u * (2.70158f * u + 1.70158f) + 1;
}

std::optional<Vector3> MathUtil::LinePlaneIntersection(Vector3 linePoint, Vector3 lineVec, Vector3 planeNormal,
                                                       Vector3 planePoint) {
    const float approach = glm::dot(lineVec, planeNormal);
    if (approach == 0) return std::nullopt;
    // The quotient counts lengths of `lineVec`, so neither it nor the normal has to be a unit
    // vector.
    return linePoint + glm::dot(planePoint - linePoint, planeNormal) / approach * lineVec;
}

std::optional<Vector2> MathUtil::LineLineIntersection(Vector2 line1A, Vector2 line1B, Vector2 line2A, Vector2 line2B) {
    // Each line as (a, b, c) of ax + by = c.
    const auto equation = [](Vector2 from, Vector2 to) {
        const Vector2 normal(to.y - from.y, from.x - to.x);
        return std::array{normal.x, normal.y, glm::dot(normal, from)};
    };
    const auto [a1, b1, c1] = equation(line1A, line1B);
    const auto [a2, b2, c2] = equation(line2A, line2B);
    // Cramer's rule. (0,0)-(2,2) gives (2, -2, 0) and (0,2)-(2,0) gives (-2, -2, -4), so the
    // determinant is -8 and the result (-8, -8) / -8 = (1, 1).
    const float determinant = a1 * b2 - a2 * b1;
    if (determinant == 0) return std::nullopt;
    return Vector2(b2 * c1 - b1 * c2, a1 * c2 - a2 * c1) / determinant;
}

float MathUtil::PointToLineSignedDistance(Vector2 point, Vector2 lineA, Vector2 lineB) {
    return (point.y - lineA.y) * (lineB.x - lineA.x) - (point.x - lineA.x) * (lineB.y - lineA.y);
}

Vector2 MathUtil::ClosestPointFromLine(Vector2 point, Vector2 lineA, Vector2 lineB) {
    return ClosestPoint(point, lineA, lineB, -kUnbounded, kUnbounded);
}

Vector2 MathUtil::ClosestPointFromLineSegment(Vector2 point, Vector2 segmentA, Vector2 segmentB) {
    return ClosestPoint(point, segmentA, segmentB, 0, 1);
}

Vector2 MathUtil::ClosestPointFromRay(Vector2 point, Vector2 segmentA, Vector2 segmentB) {
    return ClosestPoint(point, segmentA, segmentB, 0, kUnbounded);
}

Vector2 MathUtil::RotatePoint(Vector2 point, Vector2 pivot, float angle) {
    return pivot + glm::rotate(point - pivot, angle);
}

}  // namespace qz
