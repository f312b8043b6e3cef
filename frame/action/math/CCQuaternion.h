#pragma once

#include "frame/action/math/CCVector.h"

namespace qz {

/// A rotation, with W the scalar part. Angles are radians.
struct CCQuaternion : Euclidean<CCQuaternion, 4> {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 0;

    static const CCQuaternion Identity;

    constexpr CCQuaternion() = default;
    constexpr CCQuaternion(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
    constexpr CCQuaternion(CCVector3 xyz, float w) : CCQuaternion(xyz.X, xyz.Y, xyz.Z, w) {}
    constexpr explicit CCQuaternion(CCVector4 v) : CCQuaternion(v.X, v.Y, v.Z, v.W) {}

    /// The axis is taken to be of length 1.
    static CCQuaternion CreateFromAxisAngle(const CCVector3& axis, float angle);
    /// About Y, X and Z; the roll is applied first.
    static CCQuaternion CreateFromYawPitchRoll(float yaw, float pitch, float roll);
    static CCQuaternion CreateFromRotationMatrix(const Matrix& matrix);

    /// The Hamilton product.
    friend CCQuaternion operator*(const CCQuaternion& q1, const CCQuaternion& q2);
    friend CCQuaternion operator/(const CCQuaternion& q1, const CCQuaternion& q2) { return q1 * Inverse(q2); }
    /// Rotates by `a` first, then by `b`.
    static CCQuaternion Concatenate(const CCQuaternion& a, const CCQuaternion& b) { return b * a; }
    static constexpr CCQuaternion Conjugate(const CCQuaternion& q) { return {-q.X, -q.Y, -q.Z, q.W}; }
    void Conjugate() { *this = Conjugate(*this); }
    static CCQuaternion Inverse(const CCQuaternion& q) { return Conjugate(q) / q.LengthSquared(); }

    /// Both go the short way round. Only Lerp normalises its result.
    static CCQuaternion Lerp(const CCQuaternion& q1, const CCQuaternion& q2, float t);
    static CCQuaternion Slerp(const CCQuaternion& q1, const CCQuaternion& q2, float t);

    constexpr CCVector4 ToVector4() const { return {X, Y, Z, W}; }
    std::string DebugDisplayString() const { return *this == Identity ? "Identity" : JoinNumbers(ToArray(), " "); }
};

inline constexpr CCQuaternion CCQuaternion::Identity{0, 0, 0, 1};

}  // namespace qz
