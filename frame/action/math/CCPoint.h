#pragma once

#include "frame/action/math/Rectangle.h"

namespace qz {

struct CCSize;

/// A point or vector of the plane, with y pointing up. Angles are radians, counter-clockwise.
struct CCPoint : Components<CCPoint, float, 2> {
    using ComputationOperationDelegate = float(float);

    float X = 0;
    float Y = 0;

    static const CCPoint Zero;
    /// Fractions of a node's size.
    static const CCPoint AnchorMiddle, AnchorLowerLeft, AnchorUpperLeft, AnchorLowerRight, AnchorUpperRight,
        AnchorMiddleRight, AnchorMiddleLeft, AnchorMiddleTop, AnchorMiddleBottom;

    constexpr CCPoint() = default;
    constexpr CCPoint(float x, float y) : X(x), Y(y) {}
    constexpr CCPoint(CCVector2 v) : CCPoint(v.X, v.Y) {}
    constexpr explicit CCPoint(Point point) : CCPoint(point.ToVector2()) {}
    constexpr operator CCVector2() const { return {X, Y}; }
    constexpr operator CCVector3() const { return {X, Y, 0}; }
    static CCPoint FromSize(const CCSize& size);
    /// "{x, y}", the braces being optional.
    static CCPoint Parse(std::string_view text);
    std::string ToString() const;

    friend constexpr CCPoint operator+(CCPoint a, CCPoint b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr CCPoint operator-(CCPoint a, CCPoint b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr CCPoint operator*(CCPoint a, CCPoint b) { return {a.X * b.X, a.Y * b.Y}; }
    friend constexpr CCPoint operator*(CCPoint p, float factor) { return {p.X * factor, p.Y * factor}; }
    friend constexpr CCPoint operator/(CCPoint p, float divisor) { return {p.X / divisor, p.Y / divisor}; }
    constexpr CCPoint operator-() const { return {-X, -Y}; }
    constexpr CCPoint operator+() const { return *this; }

    constexpr CCPoint Offset(float dx, float dy) const { return {X + dx, Y + dy}; }
    constexpr CCPoint Sub(CCPoint p) const { return *this - p; }
    constexpr CCPoint Reverse() const { return -*this; }
    constexpr CCPoint InvertY() const { return {X, -Y}; }
    constexpr float LengthSQ() const { return Dot(*this, *this); }
    constexpr float LengthSquare() const { return LengthSQ(); }
    float Length() const { return std::sqrt(LengthSQ()); }
    constexpr float DistanceSQ(CCPoint p) const { return Sub(p).LengthSQ(); }
    static float Distance(CCPoint v1, CCPoint v2) { return (v1 - v2).Length(); }

    /// Returns the former length; a point too short to have a direction stays, and gives 0.
    float Normalize();
    /// Unguarded: zero becomes NaN.
    static CCPoint Normalize(CCPoint p) { return p * (1 / p.Length()); }

    static constexpr float Dot(CCPoint p1, CCPoint p2) { return p1.X * p2.X + p1.Y * p2.Y; }
    static constexpr float DotProduct(CCPoint p1, CCPoint p2) { return Dot(p1, p2); }
    static constexpr float CrossProduct(CCPoint v1, CCPoint v2) { return v1.X * v2.Y - v1.Y * v2.X; }
    static constexpr CCPoint MultiplyComponents(CCPoint a, CCPoint b) { return a * b; }
    static constexpr CCPoint Lerp(CCPoint a, CCPoint b, float alpha) { return b * alpha + a * (1 - alpha); }
    static constexpr CCPoint Midpoint(CCPoint p1, CCPoint p2) { return (p1 + p2) * 0.5f; }
    static constexpr CCPoint Project(CCPoint v1, CCPoint v2) { return v2 * (Dot(v1, v2) / Dot(v2, v2)); }
    static constexpr CCPoint Perp(CCPoint p) { return {-p.Y, p.X}; }
    static constexpr CCPoint PerpendicularCounterClockwise(CCPoint p) { return Perp(p); }
    static constexpr CCPoint PerpendicularClockwise(CCPoint p) { return -Perp(p); }
    static CCPoint ComputationOperation(CCPoint p, auto&& operation) { return {operation(p.X), operation(p.Y)}; }
    static bool FuzzyEqual(CCPoint a, CCPoint b, float variance);

    /// The bounds may come in either order.
    static constexpr float Clamp(float value, float min, float max) {
        return MathHelper::Clamp(value, MathHelper::Min(min, max), MathHelper::Max(min, max));
    }
    static constexpr CCPoint Clamp(CCPoint p, CCPoint from, CCPoint to) {
        return {Clamp(p.X, from.X, to.X), Clamp(p.Y, from.Y, to.Y)};
    }

    static CCPoint ForAngle(float angle);
    static float ToAngle(CCPoint v) { return std::atan2(v.Y, v.X); }
    /// Positive when `b` lies counter-clockwise of `a`.
    static float AngleSigned(CCPoint a, CCPoint b);
    /// The complex product: `v1` turned by the angle of `v2` and scaled by its length. Unrotate turns the other way.
    static constexpr CCPoint Rotate(CCPoint v1, CCPoint v2) {
        return {v1.X * v2.X - v1.Y * v2.Y, v1.X * v2.Y + v1.Y * v2.X};
    }
    static constexpr CCPoint Unrotate(CCPoint v1, CCPoint v2) { return Rotate(v1, v2.InvertY()); }
    static CCPoint RotateByAngle(CCPoint v, CCPoint pivot, float angle) {
        // Summed from the pivot on, term by term, so that the last bits come out as every other port's do.
        const CCPoint turn = ForAngle(angle);
        const float dx = v.X - pivot.X;
        const float dy = v.Y - pivot.Y;
        return {pivot.X + dx * turn.X - dy * turn.Y, pivot.Y + dx * turn.Y + dy * turn.X};
    }

    /// Where A + S·(B - A) meets C + T·(D - C). Lines that coincide also give true, with S and T unscaled.
    static bool LineIntersect(CCPoint A, CCPoint B, CCPoint C, CCPoint D, float& S, float& T);
    /// Segments on one line intersect when they overlap or touch.
    static bool SegmentIntersect(CCPoint A, CCPoint B, CCPoint C, CCPoint D);
    /// Zero when the lines do not meet.
    static CCPoint IntersectPoint(CCPoint A, CCPoint B, CCPoint C, CCPoint D);
};

inline constexpr CCPoint CCPoint::Zero, CCPoint::AnchorMiddle{0.5f, 0.5f}, CCPoint::AnchorLowerLeft{0, 0},
    CCPoint::AnchorUpperLeft{0, 1}, CCPoint::AnchorLowerRight{1, 0}, CCPoint::AnchorUpperRight{1, 1},
    CCPoint::AnchorMiddleRight{1, 0.5f}, CCPoint::AnchorMiddleLeft{0, 0.5f}, CCPoint::AnchorMiddleTop{0.5f, 1},
    CCPoint::AnchorMiddleBottom{0.5f, 0};

}  // namespace qz
