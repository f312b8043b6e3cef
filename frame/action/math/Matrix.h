/*
 * Stores sixteen floats row by row and exposes them by name, by index, as rows and as axes. The
 * setters write through one strided helper, and the const indexers copy the matrix to reuse the
 * mutable ones. Sum, scaling by a number, equality and hashing come from the component bases,
 * while the matrix product is defined separately because it does not work entry by entry. The
 * factories return new matrices and share no mutable state.
 */
#pragma once

#include <optional>

#include "frame/action/math/CCQuaternion.h"
#include "frame/action/math/Plane.h"
#include "frame/action/math/Rectangle.h"

namespace qz {

/// A 4×4 matrix for row vectors: the translation is its fourth row, and `a * b` applies `a` first.
/// Projections look down -Z and map depth to 0..1. Angles are radians.
struct Matrix : FloatComponents<Matrix, 16> {
    // The base casts the bits of the whole struct to a float array, so the fields must stay in
    // this order with no others beside them.
    float M11 = 0, M12 = 0, M13 = 0, M14 = 0;
    float M21 = 0, M22 = 0, M23 = 0, M24 = 0;
    float M31 = 0, M32 = 0, M33 = 0, M34 = 0;
    float M41 = 0, M42 = 0, M43 = 0, M44 = 0;

    // Only declared here, since the type is incomplete inside its own body; the definition follows
    // the struct.
    static const Matrix Identity;

    // Gives all zeros, not Identity.
    constexpr Matrix() = default;
    constexpr Matrix(CCVector4 row1, CCVector4 row2, CCVector4 row3, CCVector4 row4) {
        *this = std::bit_cast<Matrix>(std::array{row1, row2, row3, row4});
    }
    /// Row by row.
    template <std::convertible_to<float>... Values>
        requires(sizeof...(Values) == 16)
    constexpr Matrix(Values... values) {
        *this = FromArray({static_cast<float>(values)...});
    }

    /// Entry 4·row + column. An index outside 0..15 throws ArgumentOutOfRangeException.
    float& operator[](int index);
    float operator[](int index) const { return Matrix(*this)[index]; }
    // Only the combined index is checked, so (2, 3) is entry 11, and (0, 5) is entry 5, the same
    // as (1, 1).
    float& operator()(int row, int column) { return (*this)[WrappingAdd(WrappingMultiply(row, 4), column)]; }
    float operator()(int row, int column) const { return Matrix(*this)(row, column); }
    // A row outside 0..3 throws std::out_of_range, not the exception of the indexers.
    CCVector4 Row(int row) const { return std::bit_cast<std::array<CCVector4, 4>>(*this).at(row); }
    static Array ToFloatArray(const Matrix& matrix) { return matrix.ToArray(); }

    CCVector3 Right() const { return {M11, M12, M13}; }
    CCVector3 Up() const { return {M21, M22, M23}; }
    CCVector3 Backward() const { return {M31, M32, M33}; }
    CCVector3 Left() const { return -Right(); }
    CCVector3 Down() const { return -Up(); }
    CCVector3 Forward() const { return -Backward(); }
    CCVector3 Translation() const { return {M41, M42, M43}; }
    /// The diagonal.
    CCVector3 Scale() const { return {M11, M22, M33}; }
    // Reads the matrix as it stands; Decompose first divides the scale out of the rows.
    CCQuaternion Rotation() const { return CCQuaternion::CreateFromRotationMatrix(*this); }
    void SetRight(CCVector3 v) { SetThree(0, 1, v); }
    void SetUp(CCVector3 v) { SetThree(4, 1, v); }
    void SetBackward(CCVector3 v) { SetThree(8, 1, v); }
    void SetLeft(CCVector3 v) { SetRight(-v); }
    void SetDown(CCVector3 v) { SetUp(-v); }
    void SetForward(CCVector3 v) { SetBackward(-v); }
    void SetTranslation(CCVector3 v) { SetThree(12, 1, v); }
    // Writes the diagonal alone, so on a rotated matrix it does not set the lengths of the axes.
    void SetScale(CCVector3 v) { SetThree(0, 5, v); }

    friend Matrix operator*(const Matrix& a, const Matrix& b);
    /// Entry by entry.
    friend Matrix operator/(const Matrix& a, const Matrix& b) { return Map(std::divides(), a, b); }
    // Blends entries, so a mix of rotations is generally no rotation: halfway from Identity to a
    // half turn about Z, the X and Y rows are 0.
    static Matrix Lerp(const Matrix& a, const Matrix& b, float t) { return a + (b - a) * t; }
    static Matrix Transpose(const Matrix& matrix);
    /// A singular matrix gives infinities or NaN.
    static Matrix Invert(const Matrix& matrix);
    float Determinant() const;
    /// A mirrored matrix gets a negative X scale. False, with no rotation, when a scale is 0.
    bool Decompose(CCVector3& scale, CCQuaternion& rotation, CCVector3& translation) const;

    static Matrix CreateTranslation(CCVector3 position);
    static Matrix CreateTranslation(float x, float y, float z) { return CreateTranslation({x, y, z}); }
    static Matrix CreateScale(CCVector3 scales);
    static Matrix CreateScale(float x, float y, float z) { return CreateScale({x, y, z}); }
    static Matrix CreateScale(float scale) { return CreateScale(CCVector3(scale)); }
    // The index pairs of these three fix the sense of the turn: Y toward Z, Z toward X, X toward
    // Y.
    static Matrix CreateRotationX(float radians) { return PlaneRotation(1, 2, radians); }
    static Matrix CreateRotationY(float radians) { return PlaneRotation(2, 0, radians); }
    static Matrix CreateRotationZ(float radians) { return PlaneRotation(0, 1, radians); }
    static Matrix CreateFromQuaternion(const CCQuaternion& q);
    static Matrix CreateFromAxisAngle(CCVector3 axis, float angle) {
        return CreateFromQuaternion(CCQuaternion::CreateFromAxisAngle(axis, angle));
    }
    static Matrix CreateFromYawPitchRoll(float yaw, float pitch, float roll) {
        return CreateFromQuaternion(CCQuaternion::CreateFromYawPitchRoll(yaw, pitch, roll));
    }

    // Maps world space to view space, with the eye at the origin looking down -Z; `up` must not be
    // parallel to the line of sight.
    static Matrix CreateLookAt(CCVector3 eye, CCVector3 target, CCVector3 up);
    // Places an object so that its -Z axis points along `forward`; `up` is only a hint, squared
    // off against `forward` but not allowed to be parallel to it.
    static Matrix CreateWorld(CCVector3 position, CCVector3 forward, CCVector3 up);
    static Matrix CreateBillboard(CCVector3 object, CCVector3 camera, CCVector3 cameraUp,
                                  std::optional<CCVector3> cameraForward = {});
    /// A billboard that turns only about `rotateAxis`.
    static Matrix CreateConstrainedBillboard(CCVector3 object, CCVector3 camera, CCVector3 rotateAxis,
                                             std::optional<CCVector3> cameraForward = {},
                                             std::optional<CCVector3> objectForward = {});
    /// Flattens onto the plane along the light.
    static Matrix CreateShadow(CCVector3 lightDirection, const Plane& plane);
    // Normalizes the plane itself, so the normal need not have unit length.
    static Matrix CreateReflection(const Plane& plane);

    /// The perspective forms throw ArgumentException unless 0 < near < far, and 0 < fieldOfView < π.
    static Matrix CreatePerspective(float width, float height, float near, float far);
    // The angle is the vertical one, so π/2 gives a Y scale of 1; `aspect` is width over height.
    static Matrix CreatePerspectiveFieldOfView(float fieldOfView, float aspect, float near, float far);
    static Matrix CreatePerspectiveOffCenter(float left, float right, float bottom, float top, float near, float far);
    static Matrix CreatePerspectiveOffCenter(const Rectangle& view, float near, float far);
    // `near` and `far` must differ, since their difference is a divisor, but either may be 0 or
    // negative.
    static Matrix CreateOrthographic(float width, float height, float near, float far);
    static Matrix CreateOrthographicOffCenter(float left, float right, float bottom, float top, float near, float far);
    static Matrix CreateOrthographicOffCenter(const Rectangle& view, float near, float far);

    std::string ToString() const;
    std::string DebugDisplayString() const;

private:
    void SetThree(int first, int stride, CCVector3 values);
    /// Turns the axis `from` toward the axis `to`.
    static Matrix PlaneRotation(int from, int to, float radians);
};

inline constexpr Matrix Matrix::Identity{CCVector4::UnitX, CCVector4::UnitY, CCVector4::UnitZ, CCVector4::UnitW};

}  // namespace qz
