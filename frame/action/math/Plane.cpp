/*
 * Builds planes from points, moves them by matrices and prints them.
 */
#include "frame/action/math/Plane.h"

#include "frame/action/math/Matrix.h"
#include "runtime/text/Format.h"

namespace qz {

Plane::Plane(const CCVector3& a, const CCVector3& b, const CCVector3& c)
    : Normal(CCVector3::Normalize(CCVector3::Cross(b - a, c - a))) {
    D = -DotNormal(a);
}

Plane Plane::Transform(const Plane& plane, const Matrix& matrix) {
    // The inverse transpose keeps transformed points on the transformed plane, so the matrix must
    // be invertible.
    return Plane(CCVector4::Transform(CCVector4(plane.Normal, plane.D), Matrix::Transpose(Matrix::Invert(matrix))));
}

std::string Plane::ToString() const {
    return Format("{{Normal:{0} D:{1}}}", Normal, D);
}

}  // namespace qz
