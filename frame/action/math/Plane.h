/*
 * Describes a plane by a normal and an offset and measures points against it. The dot products use
 * the normal at whatever length it has, so they are true distances only once it is normalized;
 * PerpendicularDistance divides by the length itself.
 */
#pragma once

#include "frame/action/math/CCVector.h"

namespace qz {

/// The points p with Normal·p + D = 0.
struct Plane : Components<Plane, float, 4> {
    // Stored before Normal, so ToArray and FromArray run D, X, Y, Z although the constructors take
    // D last.
    float D = 0;
    CCVector3 Normal;

    constexpr Plane() = default;
    constexpr Plane(CCVector3 normal, float d) : D(d), Normal(normal) {}
    constexpr Plane(float a, float b, float c, float d) : Plane(CCVector3(a, b, c), d) {}
    constexpr explicit Plane(CCVector4 value) : Plane(value.X, value.Y, value.Z, value.W) {}
    /// Through three points, which run counter-clockwise as seen from its front.
    Plane(const CCVector3& a, const CCVector3& b, const CCVector3& c);

    // W weighs D: 1 treats `v` as a point, 0 as a direction.
    float Dot(const CCVector4& v) const { return CCVector4::Dot({Normal, D}, v); }
    float DotCoordinate(const CCVector3& point) const { return DotNormal(point) + D; }
    float DotNormal(const CCVector3& v) const { return CCVector3::Dot(Normal, v); }

    static Plane Normalize(const Plane& plane) {
        // Dividing D as well keeps the same points on the plane.
        return Plane(CCVector4(plane.Normal, plane.D) / plane.Normal.Length());
    }
    void Normalize() { *this = Normalize(*this); }
    static Plane Transform(const Plane& plane, const Matrix& matrix);
    static Plane Transform(const Plane& plane, const CCQuaternion& rotation) {
        // Turning about the origin keeps the plane's distance from it, and so D.
        return {CCVector3::Transform(plane.Normal, rotation), plane.D};
    }

    std::string ToString() const;
    std::string DebugDisplayString() const { return CCVector4(Normal, D).DebugDisplayString(); }
};

class PlaneHelper {
public:
    /// Positive in front of the plane.
    static float ClassifyPoint(const CCVector3& point, const Plane& plane) { return plane.DotCoordinate(point); }
    // Normal (0, 2, 0) with D = -4 is the plane y = 2; a point at y = 5 gives |10 - 4| / 2 = 3.
    static float PerpendicularDistance(const CCVector3& point, const Plane& plane) {
        return static_cast<float>(std::abs(plane.DotCoordinate(point)) /
                                  std::sqrt(double{plane.Normal.LengthSquared()}));
    }
};

}  // namespace qz
