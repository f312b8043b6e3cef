#pragma once

// Engine space is left-handed: x right, y up, z forward. Angles are degrees. Matrices multiply column vectors.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "runtime/Numeric.h"
#include "runtime/Reflection.h"

namespace qz::engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
/// The identity by default. Its constructor takes w first.
using Quaternion = glm::quat;
/// The identity by default.
using Matrix4x4 = glm::mat4;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle in 0..360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The rotation that turns kForward to `forward`; the identity for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

Matrix4x4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);
/// For matrices without perspective.
inline Vector3 MultiplyPoint(const Matrix4x4& matrix, Vector3 point) {
    return Vector3(matrix[0] * point.x + matrix[1] * point.y + matrix[2] * point.z + matrix[3]);
}

/// Zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

/// Unlike std::clamp, defined for reversed bounds: `low` wins.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Equal but for rounding.
bool Approximately(float a, float b);

/// A rectangle from its lower left corner.
struct Rect {
    QZ_STRUCT(Rect, "Engine.Rect")
    static void Describe(TypeBuilder<Rect>& type);

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }
    /// The left and bottom edges are inside, the right and top ones are not.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& other) const;
    std::string ToString() const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }
    Vector3 Min() const { return center - size * 0.5f; }
    Vector3 Max() const { return center + size * 0.5f; }
    void Encapsulate(Vector3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vector3 origin;
    /// Of length 1.
    Vector3 direction = kForward;

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace qz::engine

/// Vectors are authored as [x, y, z] or by member name.
template <glm::length_t N, class T>
struct qz::ForeignStruct<glm::vec<N, T>> {
    static constexpr const char* kName = std::is_integral_v<T> ? "Engine.Vector2Int"
                                         : N == 2              ? "Engine.Vector2"
                                         : N == 3              ? "Engine.Vector3"
                                                               : "Engine.Vector4";
    static void Describe(TypeBuilder<glm::vec<N, T>>& type);
    static std::string ToString(const glm::vec<N, T>& vector);
};

template <>
struct qz::ForeignStruct<qz::engine::Quaternion> {
    static constexpr const char* kName = "Engine.Quaternion";
    static void Describe(TypeBuilder<engine::Quaternion>& type);
};
