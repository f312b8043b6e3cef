/*
 * Builds, combines and takes apart 4×4 transforms. Product, transpose, inverse and determinant go
 * through glm by way of ToLibrary and FromLibrary, while the factories mostly fill the entries
 * directly. Object, camera and billboard frames are assembled from axes by FromAxes, and the
 * perspective forms all end in Perspective, which checks the near and far planes. The off-center
 * projections start from the centered ones and then overwrite the offset entries.
 */
#include "frame/action/math/Matrix.h"

#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "runtime/text/Format.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

using Vector = CCVector3;

/// The library stores columns where this stores rows, so it sees the transpose; inverse and determinant do not mind.
glm::mat4 ToLibrary(const Matrix& matrix) {
    return glm::make_mat4(matrix.ToArray().data());
}

Matrix FromLibrary(const glm::mat4& matrix) {
    Matrix::Array entries;
    std::memcpy(entries.data(), glm::value_ptr(matrix), sizeof entries);
    return Matrix::FromArray(entries);
}

Matrix FromAxes(Vector x, Vector y, Vector z, Vector origin = {}) {
    return {{x, 0}, {y, 0}, {z, 0}, {origin, 1}};
}

Matrix Perspective(float xScale, float yScale, float near, float far) {
    if (near <= 0) throw ArgumentException("nearPlaneDistance <= 0");
    if (far <= 0) throw ArgumentException("farPlaneDistance <= 0");
    if (near >= far) throw ArgumentException("nearPlaneDistance >= farPlaneDistance");
    // W becomes -z, and the divide by it maps depth: z = -near gives 0 / near = 0, and z = -far
    // gives far / far = 1.
    return {{xScale, 0, 0, 0}, {0, yScale, 0, 0}, {0, 0, far / (near - far), -1}, {0, 0, near * far / (near - far), 0}};
}

Vector BillboardDirection(Vector object, Vector camera, std::optional<Vector> cameraForward) {
    const Vector away = object - camera;
    // Closer than 0.01 the difference is too short to give a dependable direction. The fallback is
    // not normalized here, so `cameraForward` should have unit length.
    if (away.LengthSquared() >= 0.0001f) return Vector::Normalize(away);
    return cameraForward ? -*cameraForward : Vector::Forward;
}

Matrix WithRectangle(Matrix (*create)(float, float, float, float, float, float), const Rectangle& view, float near,
                     float far) {
    const auto edge = [](int value) { return static_cast<float>(value); };
    return create(edge(view.Left()), edge(view.Right()), edge(view.Bottom()), edge(view.Top()), near, far);
}

}  // namespace

float& Matrix::operator[](int index) {
    static constexpr float Matrix::* kEntries[] = {
        &Matrix::M11, &Matrix::M12, &Matrix::M13, &Matrix::M14, &Matrix::M21, &Matrix::M22, &Matrix::M23, &Matrix::M24,
        &Matrix::M31, &Matrix::M32, &Matrix::M33, &Matrix::M34, &Matrix::M41, &Matrix::M42, &Matrix::M43, &Matrix::M44};
    return this->*At(kEntries, index);
}

// A stride of 1 fills the first three entries of a row and leaves its fourth; a stride of 5 steps
// down the diagonal through 0, 5 and 10.
void Matrix::SetThree(int first, int stride, CCVector3 values) {
    for (int i = 0; i < 3; ++i) (*this)[first + i * stride] = values.ToArray()[i];
}

Matrix operator*(const Matrix& a, const Matrix& b) {
    // The operands swap because the library holds transposes: transpose(b) · transpose(a) is the
    // transpose of a · b, which FromLibrary reads back as a · b.
    return FromLibrary(ToLibrary(b) * ToLibrary(a));
}

Matrix Matrix::Transpose(const Matrix& matrix) {
    return FromLibrary(glm::transpose(ToLibrary(matrix)));
}

Matrix Matrix::Invert(const Matrix& matrix) {
    return FromLibrary(glm::inverse(ToLibrary(matrix)));
}

float Matrix::Determinant() const {
    return glm::determinant(ToLibrary(*this));
}

bool Matrix::Decompose(CCVector3& scale, CCQuaternion& rotation, CCVector3& translation) const {
    // The triple product is the determinant of the upper 3×3; below 0 the axes are mirrored, which
    // no rotation can express. Putting the sign on X leaves proper axes: CreateScale(1, -2, 3)
    // gives scale (-1, 2, 3) and a half turn about Z.
    const bool isMirrored = Vector::Dot(Vector::Cross(Right(), Up()), Backward()) < 0;
    translation = Translation();
    scale = {isMirrored ? -Right().Length() : Right().Length(), Up().Length(), Backward().Length()};
    // Guards the divisions below; scale and translation are already set when this is false.
    const bool hasRotation = scale.X != 0 && scale.Y != 0 && scale.Z != 0;
    rotation = hasRotation ? FromAxes(Right() / scale.X, Up() / scale.Y, Backward() / scale.Z).Rotation()
                           : CCQuaternion::Identity;
    return hasRotation;
}

Matrix Matrix::CreateTranslation(CCVector3 position) {
    return FromAxes(Vector::UnitX, Vector::UnitY, Vector::UnitZ, position);
}

Matrix Matrix::CreateScale(CCVector3 scales) {
    Matrix matrix = Identity;
    matrix.SetScale(scales);
    return matrix;
}

// Row `from` becomes cos·from + sin·to, so a quarter turn from X to Y sends (1, 0, 0) to about (0,
// 1, 0). The two axes must differ.
Matrix Matrix::PlaneRotation(int from, int to, float radians) {
    const MathHelper::SinCos angle(radians);
    Matrix matrix = Identity;
    matrix(from, from) = matrix(to, to) = angle.cos;
    matrix(from, to) = angle.sin;
    matrix(to, from) = -angle.sin;
    return matrix;
}

// The rows are the rotated X, Y and Z axes. The formula takes `q` to have unit length; (0, 0, 1,
// 0), a half turn about Z, gives (-1, 0, 0), (0, -1, 0) and (0, 0, 1).
Matrix Matrix::CreateFromQuaternion(const CCQuaternion& q) {
    const float xx = q.X * q.X, yy = q.Y * q.Y, zz = q.Z * q.Z;
    const float xy = q.X * q.Y, xz = q.X * q.Z, yz = q.Y * q.Z;
    const float xw = q.X * q.W, yw = q.Y * q.W, zw = q.Z * q.W;
    return FromAxes({1 - 2 * (yy + zz), 2 * (xy + zw), 2 * (xz - yw)},
                    {2 * (xy - zw), 1 - 2 * (xx + zz), 2 * (yz + xw)},
                    {2 * (xz + yw), 2 * (yz - xw), 1 - 2 * (xx + yy)});
}

Matrix Matrix::CreateLookAt(CCVector3 eye, CCVector3 target, CCVector3 up) {
    const Vector z = Vector::Normalize(eye - target);
    const Vector x = Vector::Normalize(Vector::Cross(up, z));
    const Vector y = Vector::Cross(z, x);
    // The axes are orthonormal, so transposing inverts the rotation. The translation must be set
    // afterwards, or the transpose would move it to the fourth column. An eye at (0, 0, 5) facing
    // the origin with Y up gets translation (0, 0, -5).
    Matrix view = Transpose(FromAxes(x, y, z));
    view.SetTranslation({-Vector::Dot(x, eye), -Vector::Dot(y, eye), -Vector::Dot(z, eye)});
    return view;
}

Matrix Matrix::CreateWorld(CCVector3 position, CCVector3 forward, CCVector3 up) {
    const Vector x = Vector::Cross(forward, up);
    return FromAxes(Vector::Normalize(x), Vector::Normalize(Vector::Cross(x, forward)), -Vector::Normalize(forward),
                    position);
}

Matrix Matrix::CreateBillboard(CCVector3 object, CCVector3 camera, CCVector3 cameraUp,
                               std::optional<CCVector3> cameraForward) {
    const Vector z = BillboardDirection(object, camera, cameraForward);
    const Vector x = Vector::Normalize(Vector::Cross(cameraUp, z));
    return FromAxes(x, Vector::Cross(z, x), z, object);
}

Matrix Matrix::CreateConstrainedBillboard(CCVector3 object, CCVector3 camera, CCVector3 rotateAxis,
                                          std::optional<CCVector3> cameraForward,
                                          std::optional<CCVector3> objectForward) {
    const auto isAlongAxis = [&](Vector direction) {
        return std::abs(Vector::Dot(rotateAxis, direction)) > 0.9982547f;
    };
    Vector direction = BillboardDirection(object, camera, cameraForward);
    // A fallback replaces a direction that still lies along the axis, where the cross product
    // below would nearly vanish; the first one off the axis stays. With no `objectForward` and an
    // axis along Vector::Forward, a rejected direction ends as Vector::Right.
    for (Vector fallback : {objectForward.value_or(Vector::Forward), Vector::Forward, Vector::Right}) {
        if (isAlongAxis(direction)) direction = fallback;
    }
    const Vector x = Vector::Normalize(Vector::Cross(rotateAxis, direction));
    return FromAxes(x, rotateAxis, Vector::Normalize(Vector::Cross(x, rotateAxis)), object);
}

Matrix Matrix::CreateShadow(CCVector3 lightDirection, const Plane& plane) {
    const CCVector4 light(-lightDirection, 0);
    const Vector& normal = plane.Normal;
    // With N the normal and L the light, a point p maps to p(N·L) - L(N·p + D) with W = N·L, and
    // the divide by W puts it on the plane. For the plane y = 0 and light (1, -1, 0), (2, 3, 0)
    // becomes (-5, 0, 0) with W = -1, which is (5, 0, 0). Light parallel to the plane gives W = 0.
    return Identity * plane.DotNormal(lightDirection) +
           Matrix(light * normal.X, light * normal.Y, light * normal.Z, light * plane.D);
}

Matrix Matrix::CreateReflection(const Plane& plane) {
    const Plane unit = Plane::Normalize(plane);
    // This encodes p - 2N(N·p + D), which needs a unit normal. With the plane y = 1, a point at
    // height 3 goes to 3 - 2·2 = -1.
    const CCVector4 back(-2 * unit.Normal, 0);
    return Identity + Matrix(back * unit.Normal.X, back * unit.Normal.Y, back * unit.Normal.Z, back * unit.D);
}

Matrix Matrix::CreatePerspective(float width, float height, float near, float far) {
    return Perspective(2 * near / width, 2 * near / height, near, far);
}

Matrix Matrix::CreatePerspectiveFieldOfView(float fieldOfView, float aspect, float near, float far) {
    if (fieldOfView <= 0 || fieldOfView >= MathHelper::Pi) throw ArgumentException("fieldOfView <= 0 or >= PI");
    const float yScale = 1 / std::tan(fieldOfView / 2);
    return Perspective(yScale / aspect, yScale, near, far);
}

Matrix Matrix::CreatePerspectiveOffCenter(float left, float right, float bottom, float top, float near, float far) {
    Matrix matrix = CreatePerspective(right - left, top - bottom, near, far);
    // Shifts x in proportion to z, so that after the divide by W `left` on the near plane lands at
    // -1 and `right` at 1.
    matrix.M31 = (left + right) / (right - left);
    matrix.M32 = (top + bottom) / (top - bottom);
    return matrix;
}

Matrix Matrix::CreatePerspectiveOffCenter(const Rectangle& view, float near, float far) {
    return WithRectangle(CreatePerspectiveOffCenter, view, near, far);
}

Matrix Matrix::CreateOrthographic(float width, float height, float near, float far) {
    Matrix matrix = CreateScale(2 / width, 2 / height, 1 / (near - far));
    // Depth becomes (z + near) / (near - far): 0 at z = -near and 1 at z = -far.
    matrix.M43 = near / (near - far);
    return matrix;
}

Matrix Matrix::CreateOrthographicOffCenter(float left, float right, float bottom, float top, float near, float far) {
    Matrix matrix = CreateOrthographic(right - left, top - bottom, near, far);
    // For edges 0 and 800 the X scale is 0.0025 and this is -1, so 0 maps to -1 and 800 to 1.
    matrix.M41 = (left + right) / (left - right);
    matrix.M42 = (top + bottom) / (bottom - top);
    return matrix;
}

Matrix Matrix::CreateOrthographicOffCenter(const Rectangle& view, float near, float far) {
    return WithRectangle(CreateOrthographicOffCenter, view, near, far);
}

std::string Matrix::ToString() const {
    std::vector<std::string> rows;
    for (int row = 0; row < 4; ++row) {
        const CCVector4 v = Row(row);
        rows.push_back(Format("{{M{0}1:{1} M{0}2:{2} M{0}3:{3} M{0}4:{4}}}", row + 1, v.X, v.Y, v.Z, v.W));
    }
    return Join(" ", rows);
}

std::string Matrix::DebugDisplayString() const {
    if (*this == Identity) return "Identity";
    std::vector<std::string> rows;
    for (int row = 0; row < 4; ++row) rows.push_back("( " + Row(row).DebugDisplayString() + " )");
    return Join("  ", rows);
}

}  // namespace qz
