/*
 * Provides vectors of two, three and four floats whose shared operations are written once, in
 * templates that receive the concrete type as a parameter. Euclidean adds length and direction to
 * the component arithmetic and also serves the quaternion; CCVector adds interpolation and
 * transforms on top. Most operations hand a scalar function to Map, which applies it component by
 * component. The array transforms go through Convert, which checks the ranges and then calls the
 * transform for one vector at a time. The matrix and rotation code itself is compiled in the
 * source file.
 */
#pragma once

// The action system's vectors. Its space is right-handed, and a vector is a row that matrices multiply from the right.

#include "frame/action/math/Components.h"
#include "frame/action/math/MathHelper.h"
#include "runtime/Exception.h"

namespace qz {

// Declarations are enough, since these types appear here only in references and return types. The
// quaternion's header includes this one, so it could not be included in turn.
struct CCQuaternion;
struct Matrix;
struct Point;

/// Length and direction of a vector or quaternion.
template <class Self, int N>
struct Euclidean : FloatComponents<Self, N> {
    // Multiplies by component and adds up: (1, 2, 3) and (4, 5, 6) give 4 + 10 + 18 = 32. For a
    // quaternion the sum covers all four components.
    static constexpr float Dot(const Self& a, const Self& b) {
        float sum = 0;
        for (float product : Euclidean::Map(std::multiplies(), a, b).ToArray()) sum += product;
        return sum;
    }
    constexpr float LengthSquared() const {
        // The casts are valid only if the deriving type passes itself as Self.
        return Dot(static_cast<const Self&>(*this), static_cast<const Self&>(*this));
    }
    // The squares are floats, so a component beyond about 1.8e19 makes the length infinite.
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero becomes NaN.
    static Self Normalize(const Self& value) { return value / value.Length(); }
    // Changes the object in place, unlike the static overload, which leaves its argument alone and
    // returns the result.
    void Normalize() { static_cast<Self&>(*this) = Normalize(static_cast<Self&>(*this)); }
    std::string ToString() const { return LabelAxes(this->ToArray()); }
};

/// What the three vector types share. Products and quotients of two vectors go component by component.
template <class V, int N>
struct CCVector : Euclidean<V, N> {
    using Euclidean<V, N>::Map;

    friend constexpr V operator*(const V& a, const V& b) { return Map(std::multiplies(), a, b); }
    friend constexpr V operator/(const V& a, const V& b) { return Map(std::divides(), a, b); }

    static float Distance(const V& a, const V& b) { return (a - b).Length(); }
    // Saves the square root, which is enough for comparing distances or testing against a squared
    // radius.
    static constexpr float DistanceSquared(const V& a, const V& b) { return (a - b).LengthSquared(); }
    // The result may equal neither input: (1, 5) and (3, 2) give (1, 2). That is how
    // CCRect::Around finds the corner of a set of points.
    static constexpr V Min(const V& a, const V& b) { return Map(MathHelper::Min<float>, a, b); }
    static constexpr V Max(const V& a, const V& b) { return Map(MathHelper::Max<float>, a, b); }
    static constexpr V Clamp(const V& v, const V& min, const V& max) {
        return Map(MathHelper::Clamp<float>, v, min, max);
    }
    static constexpr V Reflect(const V& v, const V& normal)
        requires(N < 4)
    {
        // The normal must have length 1, or the result is scaled wrongly. For (1, -1) and the
        // normal (0, 1) the dot product is -1, so the result is (1, -1) + (0, 2) = (1, 1).
        return v - normal * (2 * V::Dot(v, normal));
    }

    // Map takes whole vectors, so V(t) spreads the scalar over all components. Each vector type
    // therefore needs a constructor from a single float.
    static constexpr V Lerp(const V& a, const V& b, float t) { return Map(MathHelper::Lerp, a, b, V(t)); }
    static constexpr V LerpPrecise(const V& a, const V& b, float t) { return Map(MathHelper::LerpPrecise, a, b, V(t)); }
    static V SmoothStep(const V& a, const V& b, float t) { return Map(MathHelper::SmoothStep, a, b, V(t)); }
    static constexpr V Barycentric(const V& v1, const V& v2, const V& v3, float a1, float a2) {
        return Map(MathHelper::Barycentric, v1, v2, v3, V(a1), V(a2));
    }
    static V CatmullRom(const V& v1, const V& v2, const V& v3, const V& v4, float t) {
        return Map(MathHelper::CatmullRom, v1, v2, v3, v4, V(t));
    }
    static V Hermite(const V& v1, const V& t1, const V& v2, const V& t2, float t) {
        return Map(MathHelper::Hermite, v1, t1, v2, t2, V(t));
    }

    /// A missing z is 0 and a missing w is 1. A rotation leaves w as it is.
    static V Transform(const V& v, const Matrix& matrix);
    static V Transform(const V& v, const CCQuaternion& rotation);
    /// Without the translation.
    static V TransformNormal(const V& normal, const Matrix& matrix)
        requires(N < 4);

    /// The same for arrays, by a matrix or a rotation. Source and destination may be one array.
    static void Transform(std::span<const V> sourceArray, int sourceIndex, const auto& by,
                          std::span<V> destinationArray, int destinationIndex, int length) {
        Convert(sourceArray, sourceIndex, destinationArray, destinationIndex, length,
                [&](const V& v) { return Transform(v, by); });
    }
    static void Transform(std::span<const V> sourceArray, const auto& by, std::span<V> destinationArray) {
        // WholeLength throws if the destination is shorter than the source. A longer destination
        // keeps its remaining elements unchanged.
        Transform(sourceArray, 0, by, destinationArray, 0, WholeLength(sourceArray, destinationArray));
    }
    static void TransformNormal(std::span<const V> sourceArray, int sourceIndex, const Matrix& matrix,
                                std::span<V> destinationArray, int destinationIndex, int length)
        requires(N < 4)
    {
        Convert(sourceArray, sourceIndex, destinationArray, destinationIndex, length,
                [&](const V& v) { return TransformNormal(v, matrix); });
    }
    static void TransformNormal(std::span<const V> sourceArray, const Matrix& matrix, std::span<V> destinationArray)
        requires(N < 4)
    {
        TransformNormal(sourceArray, 0, matrix, destinationArray, 0, WholeLength(sourceArray, destinationArray));
    }

    std::string DebugDisplayString() const { return JoinNumbers(this->ToArray(), "  "); }

private:
    // The checks do not depend on the conversion, so they are compiled once per vector type in the
    // source file. Convert takes an arbitrary callable and has to stay in the header.
    static int WholeLength(std::span<const V> source, std::span<V> destination);
    static void CheckRanges(std::span<const V> source, int sourceIndex, std::span<V> destination, int destinationIndex,
                            int length);
    static void Convert(std::span<const V> source, int sourceIndex, std::span<V> destination, int destinationIndex,
                        int length, auto convert) {
        // All checks come before the first write, so a rejected call leaves the destination
        // unchanged. A length of 0 or less converts nothing.
        CheckRanges(source, sourceIndex, destination, destinationIndex, length);
        // Runs upward and finishes each result before storing it, so converting in place works.
        // Within one array, a destination that starts later than the source but overlaps it would
        // read elements already converted.
        for (int i = 0; i < length; ++i) destination[destinationIndex + i] = convert(source[sourceIndex + i]);
    }
};

struct CCVector2 : CCVector<CCVector2, 2> {
    float X = 0;
    float Y = 0;

    static const CCVector2 Zero, One, UnitX, UnitY;

    constexpr CCVector2() = default;
    constexpr CCVector2(float x, float y) : X(x), Y(y) {}
    // Explicit, so that a lone number does not silently pass as a vector.
    constexpr explicit CCVector2(float value) : CCVector2(value, value) {}

    /// Toward zero.
    Point ToPoint() const;
};

struct CCVector3 : CCVector<CCVector3, 3> {
    float X = 0;
    float Y = 0;
    float Z = 0;

    // The named directions repeat the axes, with y up. Forward is negative z, as the right-handed
    // space requires: Cross(Right, Up) gives Backward.
    static const CCVector3 Zero, One, UnitX, UnitY, UnitZ, Up, Down, Right, Left, Forward, Backward;

    constexpr CCVector3() = default;
    constexpr CCVector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
    constexpr CCVector3(CCVector2 xy, float z) : CCVector3(xy.X, xy.Y, z) {}
    constexpr explicit CCVector3(float value) : CCVector3(value, value, value) {}

    static constexpr CCVector3 Cross(const CCVector3& a, const CCVector3& b) {
        // Swapping the arguments flips the sign, and parallel vectors give zero. The negated
        // middle term can come out as -0, which compares equal to 0 but may matter where the sign
        // bit is read.
        return {a.Y * b.Z - a.Z * b.Y, -(a.X * b.Z - a.Z * b.X), a.X * b.Y - a.Y * b.X};
    }
};

struct CCVector4 : CCVector<CCVector4, 4> {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 0;

    static const CCVector4 Zero, One, UnitX, UnitY, UnitZ, UnitW;

    constexpr CCVector4() = default;
    constexpr CCVector4(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
    constexpr CCVector4(CCVector2 xy, float z, float w) : CCVector4(xy.X, xy.Y, z, w) {}
    constexpr CCVector4(CCVector3 xyz, float w) : CCVector4(xyz.X, xyz.Y, xyz.Z, w) {}
    constexpr explicit CCVector4(float value) : CCVector4(value, value, value, value) {}

    using CCVector::Transform;
    // Unlike the transforms of the shorter types, these keep all four components of the result, so
    // a caller can still divide by W after a projection. Declaring them here would hide the
    // inherited overloads, which the inner calls need; the using-declaration above keeps those
    // visible.
    static CCVector4 Transform(const CCVector2& v, const auto& by) { return Transform(CCVector4(v, 0, 1), by); }
    static CCVector4 Transform(const CCVector3& v, const auto& by) { return Transform(CCVector4(v, 1), by); }
};

// The constants are defined once their types are complete, and inline lets many sources include
// them. One{1} goes through the single-value constructor and so sets each component to 1.
inline constexpr CCVector2 CCVector2::Zero, CCVector2::One{1}, CCVector2::UnitX{1, 0}, CCVector2::UnitY{0, 1};
inline constexpr CCVector3 CCVector3::Zero, CCVector3::One{1}, CCVector3::UnitX{1, 0, 0}, CCVector3::UnitY{0, 1, 0},
    CCVector3::UnitZ{0, 0, 1};
inline constexpr CCVector3 CCVector3::Up{0, 1, 0}, CCVector3::Down{0, -1, 0}, CCVector3::Right{1, 0, 0},
    CCVector3::Left{-1, 0, 0}, CCVector3::Forward{0, 0, -1}, CCVector3::Backward{0, 0, 1};
inline constexpr CCVector4 CCVector4::Zero, CCVector4::One{1}, CCVector4::UnitX{1, 0, 0, 0},
    CCVector4::UnitY{0, 1, 0, 0}, CCVector4::UnitZ{0, 0, 1, 0}, CCVector4::UnitW{0, 0, 0, 1};

}  // namespace qz
