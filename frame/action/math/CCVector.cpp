/*
 * Holds the transforms and range checks that the vector template only declares, and instantiates
 * them for the three vector types. A matrix transform widens the vector to four components,
 * multiplies it as a row and narrows the result back. This lets one body serve all sizes.
 */
#include "frame/action/math/CCVector.h"

#include <algorithm>

#include "frame/action/math/Matrix.h"
#include "runtime/Numeric.h"

namespace qz {
namespace {

CCVector4 Widen(const auto& vector, float w) {
    // Components the vector lacks stay 0, except the last, which takes w; a four-component vector
    // overwrites w with its own.
    std::array<float, 4> wide{0, 0, 0, w};
    std::ranges::copy(vector.ToArray(), wide.begin());
    return CCVector4::FromArray(wide);
}

template <class V>
V Narrow(const CCVector4& wide) {
    typename V::Array narrow;
    std::copy_n(wide.ToArray().begin(), narrow.size(), narrow.begin());
    return V::FromArray(narrow);
}

CCVector4 TimesMatrix(const CCVector4& v, const Matrix& m) {
    return m.Row(0) * v.X + m.Row(1) * v.Y + m.Row(2) * v.Z + m.Row(3) * v.W;
}

}  // namespace

template <class V, int N>
V CCVector<V, N>::Transform(const V& v, const Matrix& matrix) {
    // The result is cut to size without dividing by its fourth component, so a perspective matrix
    // needs that done elsewhere.
    return Narrow<V>(TimesMatrix(Widen(v, 1), matrix));
}

template <class V, int N>
V CCVector<V, N>::TransformNormal(const V& normal, const Matrix& matrix)
    requires(N < 4)
{
    // A fourth component of 0 cancels the last row, which holds the translation.
    return Narrow<V>(TimesMatrix(Widen(normal, 0), matrix));
}

template <class V, int N>
V CCVector<V, N>::Transform(const V& v, const CCQuaternion& rotation) {
    const CCVector4 wide = Widen(v, 1);
    const CCVector3 point = Narrow<CCVector3>(wide);
    const CCVector3 axis(rotation.X, rotation.Y, rotation.Z);
    // Rotates without building a matrix; the quaternion must have length 1. A quarter turn about Z
    // takes (1, 0, 0) to (1, 0, 0) + (0, 1, 0) + (-1, 0, 0) = (0, 1, 0).
    const CCVector3 twist = 2 * CCVector3::Cross(axis, point);
    return Narrow<V>({point + twist * rotation.W + CCVector3::Cross(axis, twist), wide.W});
}

template <class V, int N>
int CCVector<V, N>::WholeLength(std::span<const V> source, std::span<V> destination) {
    if (destination.size() < source.size())
        throw ArgumentException("Destination array length is lesser than source array length");
    return CountOf(source);
}

template <class V, int N>
void CCVector<V, N>::CheckRanges(std::span<const V> source, int sourceIndex, std::span<V> destination,
                                 int destinationIndex, int length) {
    // The signed size keeps an index past the end from wrapping to a huge remainder. A negative
    // index passes this test and is caught by the last one.
    if (std::ssize(source) - sourceIndex < length)
        throw ArgumentException("Source array length is lesser than sourceIndex + length");
    if (std::ssize(destination) - destinationIndex < length)
        throw ArgumentException("Destination array length is lesser than destinationIndex + length");
    if (sourceIndex < 0 || destinationIndex < 0) throw ArgumentOutOfRangeException("An array index is negative");
}

// Other sources see only the declarations, so linking depends on these lines. CCVector4 gets no
// TransformNormal, because its constraint fails.
template struct CCVector<CCVector2, 2>;
template struct CCVector<CCVector3, 3>;
template struct CCVector<CCVector4, 4>;

Point CCVector2::ToPoint() const {
    return {Truncate(X), Truncate(Y)};
}

}  // namespace qz
