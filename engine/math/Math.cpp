/*
 * Implements the rotation, matrix and rectangle helpers of the engine, and describes vectors and
 * quaternions to the reflection system. FromEuler and ToEuler must agree on one order of turns, or
 * a rotation would change when it is read and written back. The direction helpers depend on
 * Normalized returning an exact zero for vectors that are too short, which is why they compare
 * with Vector3().
 */
#include "engine/math/Math.h"

#include <glm/gtx/euler_angles.hpp>

#include "runtime/text/Format.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

constexpr const char* kAxisNames[] = {"x", "y", "z", "w"};

}  // namespace

template <glm::length_t N, class T>
void ForeignStruct<glm::vec<N, T>>::Describe(TypeBuilder<glm::vec<N, T>>& type) {
    // The accessors capture the axis by value, because they may be called after the loop variable
    // is gone.
    for (glm::length_t axis = 0; axis < N; ++axis) {
        type.Field(
            kAxisNames[axis], [axis](glm::vec<N, T>& vector) { return vector[axis]; },
            [axis](glm::vec<N, T>& vector, T value) { vector[axis] = value; });
    }
}

template <glm::length_t N, class T>
std::string ForeignStruct<glm::vec<N, T>>::ToString(const glm::vec<N, T>& vector) {
    std::vector<std::string> parts;
    for (glm::length_t axis = 0; axis < N; ++axis)
        parts.push_back(FormatValue(vector[axis], std::is_integral_v<T> ? "" : "F2"));
    return "(" + Join(", ", parts) + ")";
}

// The member templates are defined here and not in the header, so each vector type in use needs
// its own instantiation to link.
template struct ForeignStruct<engine::Vector2>;
template struct ForeignStruct<engine::Vector3>;
template struct ForeignStruct<engine::Vector4>;
template struct ForeignStruct<engine::Vector2Int>;

void ForeignStruct<engine::Quaternion>::Describe(TypeBuilder<engine::Quaternion>& type) {
    type.Field("x", &engine::Quaternion::x);
    type.Field("y", &engine::Quaternion::y);
    type.Field("z", &engine::Quaternion::z);
    type.Field("w", &engine::Quaternion::w);
}

namespace engine {

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 angles = glm::radians(degrees);
    // The product applies from right to left, so the z turn comes first although it is written
    // last.
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    // In double precision, so that whole angles read back whole.
    const glm::dmat4 matrix = glm::mat4_cast(glm::normalize(glm::dquat(rotation)));
    glm::dvec3 angles;
    // This element is the height of the turned forward axis, which equals minus the sine of x.
    // Near 1 or -1 the general extraction can no longer tell y from z. Euler angles (90, 30, 10)
    // then come back as (90, 20, 0), the same rotation.
    if (std::abs(matrix[2][1]) < 1 - 1e-12) {
        glm::extractEulerAngleYXZ(matrix, angles.y, angles.x, angles.z);
    } else {
        // Looking straight up or down, y and z turn about the same axis: y takes it all.
        angles = {std::copysign(glm::half_pi<double>(), -matrix[2][1]), std::atan2(-matrix[0][2], matrix[0][0]), 0};
    }
    // Rounding to four decimals comes before the sign test, so a tiny negative angle becomes 0 and
    // not almost 360. A real -90 becomes 270, and std::abs turns a negative zero into a plain one.
    const auto wrap = [](double radians) {
        const double degrees = std::round(glm::degrees(radians) * 1e4) / 1e4;
        return static_cast<float>(degrees < 0 ? degrees + 360 : std::abs(degrees));
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    // An axis without direction gives the identity; glm::angleAxis needs a unit axis to return a
    // unit quaternion.
    return axis == Vector3() ? Quaternion() : glm::angleAxis(glm::radians(degrees), axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3()) return {};
    // An `up` that is zero or parallel to `forward` leaves the roll open, so another one is
    // chosen. Looking straight up takes (0, 0, -1) and straight down (0, 0, 1), just as kUp would
    // end after pitching there from kForward.
    if (Normalized(glm::cross(up, forward)) == Vector3()) up = std::abs(forward.y) < 0.9f ? kUp : kForward * -forward.y;
    return glm::quatLookAtLH(forward, up);
}

Matrix4x4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation means that a point is scaled first, then turned, then
    // moved.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

bool Approximately(float a, float b) {
    // The tolerance grows with the values: about 0.001 at 1000. It shrinks to nothing at zero, so
    // only zero itself is approximately zero.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

void Rect::Describe(TypeBuilder<Rect>& type) {
    type.Field("x", &Rect::x);
    type.Field("y", &Rect::y);
    type.Field("width", &Rect::width);
    type.Field("height", &Rect::height);
}

bool Rect::Overlaps(const Rect& other) const {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    return other.Max().x > x && other.x < Max().x && other.Max().y > y && other.y < Max().y;
}

std::string Rect::ToString() const {
    return Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", x, y, width, height);
}

}  // namespace engine
}  // namespace qz
