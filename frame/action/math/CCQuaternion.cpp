/*
 * Builds rotations from angles or a matrix, multiplies them and blends between them. The yaw,
 * pitch and roll form is a product of three axis rotations, so it depends on the order of
 * operator*. The blends flip the sign of one input where needed, because q and -q are the same
 * rotation.
 */
#include "frame/action/math/CCQuaternion.h"

#include "frame/action/math/Matrix.h"

namespace qz {

CCQuaternion CCQuaternion::CreateFromAxisAngle(const CCVector3& axis, float angle) {
    // Half the angle is used because a quaternion acts on both sides of a vector: half a turn
    // about Y gives (0, 1, 0, 0).
    const MathHelper::SinCos half(angle * 0.5f);
    return {axis * half.sin, half.cos};
}

CCQuaternion CCQuaternion::CreateFromYawPitchRoll(float yaw, float pitch, float roll) {
    return CreateFromAxisAngle(CCVector3::UnitY, yaw) * CreateFromAxisAngle(CCVector3::UnitX, pitch) *
           CreateFromAxisAngle(CCVector3::UnitZ, roll);
}

CCQuaternion CCQuaternion::CreateFromRotationMatrix(const Matrix& m) {
    // Each case holds the quaternion times four times its largest component, and that component's entry.
    const auto scaled = [](float CCQuaternion::* largest, CCQuaternion q) {
        // For the identity matrix the entry is 3 + 1 = 4, so root is 2 and W becomes 1.
        const float root = std::sqrt(q.*largest);
        q = q * (0.5f / root);
        q.*largest = root / 2;
        return q;
    };
    // For a rotation matrix, each branch picks a component whose square is at least 1/4, which
    // keeps the root well away from zero in the division.
    if (const float trace = m.M11 + m.M22 + m.M33; trace > 0) {
        return scaled(&CCQuaternion::W, {m.M23 - m.M32, m.M31 - m.M13, m.M12 - m.M21, trace + 1});
    }
    if (m.M11 >= m.M22 && m.M11 >= m.M33) {
        return scaled(&CCQuaternion::X, {1 + m.M11 - m.M22 - m.M33, m.M12 + m.M21, m.M13 + m.M31, m.M23 - m.M32});
    }
    if (m.M22 > m.M33) {
        return scaled(&CCQuaternion::Y, {m.M21 + m.M12, 1 + m.M22 - m.M11 - m.M33, m.M32 + m.M23, m.M31 - m.M13});
    }
    return scaled(&CCQuaternion::Z, {m.M31 + m.M13, m.M32 + m.M23, 1 + m.M33 - m.M11 - m.M22, m.M12 - m.M21});
}

CCQuaternion operator*(const CCQuaternion& q1, const CCQuaternion& q2) {
    const CCVector3 v1(q1.X, q1.Y, q1.Z);
    const CCVector3 v2(q2.X, q2.Y, q2.Z);
    return {v1 * q2.W + v2 * q1.W + CCVector3::Cross(v1, v2), q1.W * q2.W - CCVector3::Dot(v1, v2)};
}

CCQuaternion CCQuaternion::Lerp(const CCQuaternion& q1, const CCQuaternion& q2, float t) {
    return Normalize(q1 * (1 - t) + q2 * (Dot(q1, q2) >= 0 ? t : -t));
}

CCQuaternion CCQuaternion::Slerp(const CCQuaternion& q1, const CCQuaternion& q2, float t) {
    const float dot = Dot(q1, q2);
    const auto weight = [cosine = std::abs(dot)](float share) {
        if (cosine > 0.999999f) return share;
        // Near a cosine of 1 the sine below would approach 0, and rounding above 1 would make acos
        // NaN; the plain share avoids both. At a right angle and t = 0.5, both weights are 0.7071.
        const double angle = std::acos(double{cosine});
        return static_cast<float>(std::sin(share * angle) / std::sin(angle));
    };
    return q1 * weight(1 - t) + q2 * (dot < 0 ? -weight(t) : weight(t));
}

}  // namespace qz
