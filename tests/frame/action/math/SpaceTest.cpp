/*
 * Compares the vector, quaternion, matrix and plane types with glm on random input, then pins
 * exact results, edge cases and refusals by hand. The types under test multiply row vectors from
 * the left while glm multiplies column vectors from the right, so products appear in opposite
 * order on the two sides. The ToGlm and FromGlm helpers carry values across, and the ExpectNear
 * overloads reduce each type to a flat list of floats. The random tests share a fixture with a
 * fixed seed.
 */
#include <gmock/gmock.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <source_location>

#include "frame/action/math/CCRandom.h"
#include "frame/action/math/Matrix.h"

namespace qz {
namespace {

using testing::FloatNear;
using testing::Pointwise;
using testing::ThrowsMessage;

using Where = std::source_location;

// Compares element by element with an absolute tolerance of 0.002. The default argument is
// evaluated at the call, so the trace names the line in the test; the other overloads have to pass
// their own `where` on, or the trace would name them instead.
void ExpectNear(const auto& actual, std::span<const float> expected, Where where = Where::current()) {
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "");
    EXPECT_THAT(actual.ToArray(), Pointwise(FloatNear(2e-3f), std::vector(expected.begin(), expected.end())));
}

/// Rows for row vectors lie in memory as the library's columns for column vectors do.
void ExpectNear(const Matrix& actual, const glm::mat4& expected, Where where = Where::current()) {
    ExpectNear(actual, {glm::value_ptr(expected), 16}, where);
}

// The components are listed by name because glm's constructor takes w first while ToArray ends
// with it. The temporary array lives until the whole call is over, so the span stays valid.
void ExpectNear(const CCQuaternion& actual, glm::quat q, Where where = Where::current()) {
    ExpectNear(actual, std::span<const float>(std::array{q.x, q.y, q.z, q.w}), where);
}

void ExpectNear(CCVector3 actual, glm::vec3 expected, Where where = Where::current()) {
    ExpectNear(actual, {glm::value_ptr(expected), 3}, where);
}

glm::vec3 ToGlm(CCVector3 v) {
    return {v.X, v.Y, v.Z};
}

glm::quat ToGlm(CCQuaternion q) {
    return {q.W, q.X, q.Y, q.Z};
}

Matrix FromGlm(const glm::mat4& m) {
    Matrix::Array entries;
    std::copy_n(glm::value_ptr(m), 16, entries.begin());
    return Matrix::FromArray(entries);
}

/// A rotation and its negation are one rotation.
glm::quat SameHemisphere(glm::quat q, CCQuaternion like) {
    // A negative dot product means that the two lie on opposite sides of the sphere; flipping one
    // lets them be compared component by component.
    return glm::dot(q, ToGlm(like)) < 0 ? -q : q;
}

// Each test gets a fresh fixture and so the same sequence from its start. Adding or moving a draw
// changes all the values after it.
class RandomSpace : public testing::Test {
protected:
    // Stretches a fraction over -3 to 3: 0.5 gives 0 and 0.75 gives 1.5.
    float Number() { return static_cast<float>(random_.NextDouble() * 6 - 3); }
    float Fraction() { return static_cast<float>(random_.NextDouble()); }
    // Braces evaluate their items from left to right, so X, Y and Z are drawn in a fixed order.
    CCVector3 Vector() { return {Number(), Number(), Number()}; }
    CCQuaternion Rotation() { return CCQuaternion::Normalize({Vector(), Number()}); }

private:
    CCFastRandom random_{7};
};

TEST_F(RandomSpace, QuaternionsAgreeWithGlm) {
    for (int round = 0; round < 200; ++round) {
        const CCQuaternion a = Rotation();
        const CCQuaternion b = Rotation();
        const CCVector3 v = Vector();
        // Concatenate applies a first and b second, which glm writes as b * a.
        ExpectNear(CCQuaternion::Concatenate(a, b), ToGlm(b) * ToGlm(a));
        // The doubled divisor shows whether division uses the true inverse: its squared length is
        // 4, so a bare conjugate would give a result four times too large.
        ExpectNear(a / (b * 2), ToGlm(a) * glm::inverse(ToGlm(b) * 2.f));
        ExpectNear(CCQuaternion::Slerp(a, b, 0.3f), glm::slerp(ToGlm(a), ToGlm(b), 0.3f));
        ExpectNear(CCVector3::Transform(v, a), ToGlm(a) * ToGlm(v));
        ExpectNear(Matrix::CreateFromQuaternion(a), glm::mat4_cast(ToGlm(a)));
        // The matrix cannot tell a quaternion from its negation, so the dot product may be 1 or
        // -1.
        EXPECT_NEAR(std::abs(CCQuaternion::Dot(Matrix::CreateFromQuaternion(a).Rotation(), a)), 1, 1e-4);
        ExpectNear(Matrix::CreateFromYawPitchRoll(v.X, v.Y, v.Z), glm::yawPitchRoll(v.X, v.Y, v.Z));
        const CCQuaternion yawPitchRoll = CCQuaternion::CreateFromYawPitchRoll(v.X, v.Y, v.Z);
        ExpectNear(yawPitchRoll, SameHemisphere(glm::quat_cast(glm::yawPitchRoll(v.X, v.Y, v.Z)), yawPitchRoll));

        const CCVector3 axis = CCVector3::Normalize(v);
        const float angle = Number();
        // No hemisphere is matched here: the sign must be the one that half the angle gives.
        ExpectNear(CCQuaternion::CreateFromAxisAngle(axis, angle), glm::angleAxis(angle, ToGlm(axis)));
        ExpectNear(Matrix::CreateFromAxisAngle(axis, angle), glm::rotate(glm::mat4(1), angle, ToGlm(axis)));

        // A rotation matrix of the library's own making gives back its quaternion.
        const glm::mat4 turn = glm::eulerAngleYXZ(v.X, v.Y, v.Z);
        const CCQuaternion fromMatrix = CCQuaternion::CreateFromRotationMatrix(FromGlm(turn));
        ExpectNear(fromMatrix, SameHemisphere(glm::quat_cast(turn), fromMatrix));

        const float t = Fraction();
        ExpectNear(CCQuaternion::Slerp(a, b, t), glm::slerp(ToGlm(a), ToGlm(b), t));
        // glm's lerp does not choose the shorter way round, so the second end is flipped by hand,
        // and its result is normalised because Lerp returns a unit quaternion.
        const glm::quat nearB = glm::dot(ToGlm(a), ToGlm(b)) < 0 ? -ToGlm(b) : ToGlm(b);
        ExpectNear(CCQuaternion::Lerp(a, b, t), glm::normalize(glm::lerp(ToGlm(a), nearB, t)));
        // For a unit quaternion times 3 the inverse is a third of the conjugate, so the length has
        // to be divided out.
        ExpectNear(CCQuaternion::Inverse(a * 3), glm::inverse(ToGlm(a) * 3.f));
    }
}

TEST_F(RandomSpace, MatricesAgreeWithGlm) {
    for (int round = 0; round < 200; ++round) {
        const CCVector3 a = Vector();
        const CCVector3 b = Vector();
        // Read from left to right in the order in which a point meets the steps: scale, turn about
        // X, Y and Z, then move. The glm product below lists the same steps from right to left.
        const Matrix ours = Matrix::CreateScale(a) * Matrix::CreateRotationX(b.X) * Matrix::CreateRotationY(b.Y) *
                            Matrix::CreateRotationZ(b.Z) * Matrix::CreateTranslation(b);
        const glm::mat4 theirs = glm::translate(glm::mat4(), ToGlm(b)) * glm::eulerAngleZYX(b.Z, b.Y, b.X) *
                                 glm::scale(glm::mat4(), ToGlm(a));
        ExpectNear(ours, theirs);
        ExpectNear(CCVector3::Transform(a, ours), glm::vec3(theirs * glm::vec4(ToGlm(a), 1)));
        ExpectNear(Matrix::CreateLookAt(a, b, CCVector3::Up), glm::lookAtRH(ToGlm(a), ToGlm(b), {0, 1, 0}));
        // CreateWorld takes a direction, not a target, hence b - a. It places an object where
        // CreateLookAt would place the eye, so it equals the inverse of that view.
        ExpectNear(Matrix::CreateWorld(a, b - a, CCVector3::Up),
                   glm::inverse(glm::lookAtRH(ToGlm(a), ToGlm(b), {0, 1, 0})));
        ExpectNear(Matrix::Invert(ours), glm::inverse(theirs));
        ExpectNear(Matrix::Transpose(ours), glm::transpose(theirs));
        // The determinant is the product of three scales and can reach 27 in size, so the
        // tolerance grows with it.
        EXPECT_NEAR(ours.Determinant(), glm::determinant(theirs), 1e-3 * std::abs(glm::determinant(theirs)));
        // Directions ignore the translation, so only the upper 3x3 part takes part.
        ExpectNear(CCVector3::TransformNormal(a, ours), glm::mat3(theirs) * ToGlm(a));
        ExpectNear(Matrix::CreateRotationX(b.X), glm::rotate(glm::mat4(1), b.X, {1, 0, 0}));
        ExpectNear(Matrix::CreateRotationY(b.Y), glm::rotate(glm::mat4(1), b.Y, {0, 1, 0}));
        ExpectNear(Matrix::CreateRotationZ(b.Z), glm::rotate(glm::mat4(1), b.Z, {0, 0, 1}));

        // A plane follows its points through the matrix.
        const Plane plane(a, b, CCVector3::Zero);
        // Planes go through the inverse transpose, so that a point on the plane before the move is
        // on it afterwards. The expected values start with w because the plane's array begins with
        // D.
        const glm::vec4 moved = glm::transpose(glm::inverse(theirs)) * glm::vec4(ToGlm(plane.Normal), plane.D);
        ExpectNear(Plane::Transform(plane, ours),
                   std::span<const float>(std::array{moved.w, moved.x, moved.y, moved.z}));

        // Half of these are mirrored.
        CCVector3 scale, translation;
        CCQuaternion rotation;
        // The parts are multiplied back together instead of being compared one by one, because a
        // mirrored matrix has several valid splits: two negative scales equal a half turn.
        ASSERT_TRUE(ours.Decompose(scale, rotation, translation));
        ExpectNear(Matrix::CreateScale(scale) * Matrix::CreateFromQuaternion(rotation) *
                       Matrix::CreateTranslation(translation),
                   theirs);
    }
    // Depth runs from 0 to 1 in these projections, hence the ZO variants.
    ExpectNear(Matrix::CreatePerspectiveFieldOfView(1, 1.5f, 1, 10), glm::perspectiveRH_ZO(1.f, 1.5f, 1.f, 10.f));
    // The rectangle is x, y, width, height: it spans 1 to 4 across and 2 to 6 down, so its bottom
    // is 6 and its top 2.
    ExpectNear(Matrix::CreatePerspectiveOffCenter({1, 2, 3, 4}, 1, 10),
               glm::frustumRH_ZO(1.f, 4.f, 6.f, 2.f, 1.f, 10.f));
    ExpectNear(Matrix::CreateOrthographicOffCenter(1, 4, 2, 6, 1, 10), glm::orthoRH_ZO(1.f, 4.f, 2.f, 6.f, 1.f, 10.f));
    // Width and height are centred on the axis: 4 by 2 becomes -2 to 2 and -1 to 1.
    ExpectNear(Matrix::CreatePerspective(4, 2, 1, 10), glm::frustumRH_ZO(-2.f, 2.f, -1.f, 1.f, 1.f, 10.f));
    ExpectNear(Matrix::CreateOrthographic(4, 2, 1, 10), glm::orthoRH_ZO(-2.f, 2.f, -1.f, 1.f, 1.f, 10.f));
}

TEST(CCQuaternion, DividesToIdentityAndBlendsNearlyEqualRotationsLinearly) {
    const CCQuaternion q(1, -2, 0.5f, 3);
    // The squared length of q is 14.25, so this comes to identity only if division takes the
    // length into account.
    ExpectNear(q / q, glm::quat(1, 0, 0, 0));
    const CCQuaternion r(0.5f, 0.5f, -0.5f, 0.5f);
    EXPECT_EQ(CCQuaternion::Concatenate(q, r), CCQuaternion::Multiply(r, q));
    EXPECT_NE(CCQuaternion::Concatenate(q, r), CCQuaternion::Multiply(q, r));

    // Their dot is 0.9999995: the weights are linear and nothing is normalised.
    const CCQuaternion a(0, 0, 0, 1);
    const CCQuaternion b(0.001f, 0, 0, 0.9999995f);
    EXPECT_EQ(CCQuaternion::Slerp(a, b, 0.5f), a * 0.5f + b * 0.5f);
    // The dot product is negative, so the far end is flipped and both ends become q. The weights
    // are exact in binary, which allows an exact comparison.
    for (float t : {0.f, 0.25f, 1.f}) EXPECT_EQ(CCQuaternion::Slerp(q, -q, t), q) << t;
}

TEST(Matrix, LooksDownMinusZAndKeepsTranslationInTheFourthRow) {
    Matrix view = Matrix::CreateLookAt({0, 0, 5}, CCVector3::Zero, CCVector3::Up);
    EXPECT_EQ(view.M43, -5);
    // With the translation cleared, identity must remain: an eye on the positive Z axis facing the
    // origin needs no turn.
    view.M43 = 0;
    EXPECT_EQ(view, Matrix::Identity);
    EXPECT_EQ(CCVector3::Transform(CCVector3::Zero, Matrix::CreateLookAt({0, 0, 5}, {}, CCVector3::Up)),
              CCVector3(0, 0, -5));
    ExpectNear(
        CCVector3::Transform(CCVector3::UnitX, Matrix::CreateFromAxisAngle(CCVector3::UnitZ, MathHelper::PiOver2)),
        glm::vec3(0, 1, 0));

    const Matrix counted(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    // The call operator counts row and column from 0 and the field names count from 1: row 1,
    // column 2 is entry 1 * 4 + 2 = 6, which is M23.
    EXPECT_EQ(counted(1, 2), counted.M23);
    EXPECT_EQ(counted[6], 6);
    // Forward is the third row negated, as the view looks along minus Z.
    EXPECT_EQ(counted.Forward(), CCVector3(-8, -9, -10));

    CCVector3 scale, translation;
    // Starts as something other than identity, to show that a failed Decompose still writes the
    // rotation.
    CCQuaternion rotation(1, 1, 1, 1);
    EXPECT_FALSE(Matrix::CreateScale(2, 0, 1).Decompose(scale, rotation, translation));
    EXPECT_EQ(rotation, CCQuaternion::Identity);
    EXPECT_TRUE(std::isnan(CCVector3::Normalize(CCVector3::Zero).X));
}

TEST(Plane, ReflectsCastsShadowsAndFollowsAMatrix) {
    // The order of the points sets the side: (0,0,1) x (1,0,0) is (0,1,0). The plane is y = 1, so
    // D is -1.
    const Plane floor({0, 1, 0}, {0, 1, 1}, {1, 1, 0});
    EXPECT_EQ(floor, Plane(0, 1, 0, -1));
    // A height of 4 is 3 above the floor and is mirrored to 3 below it, at -2. The shadow slides
    // the same point back along (1,1,0) by 3, to (-1,1,0).
    EXPECT_EQ(CCVector3::Transform({2, 4, 0}, Matrix::CreateReflection(floor)), CCVector3(2, -2, 0));
    EXPECT_EQ(CCVector4::Transform(CCVector3(2, 4, 0), Matrix::CreateShadow({1, 1, 0}, floor)), CCVector4(-1, 1, 0, 1));
    EXPECT_EQ(Plane::Transform(floor, Matrix::CreateTranslation(0, 2, 0)).D, -3);
}

TEST(Matrix, RefusesBadArgumentsBeforeItWritesAnything) {
    EXPECT_THAT([] { Matrix::CreatePerspectiveFieldOfView(MathHelper::Pi, 1, 1, 10); },
                ThrowsMessage<ArgumentException>("fieldOfView <= 0 or >= PI"));
    EXPECT_THAT([] { Matrix::CreatePerspectiveFieldOfView(1, 1, 1, 1); },
                ThrowsMessage<ArgumentException>("nearPlaneDistance >= farPlaneDistance"));
    // Both distances are bad here; the message shows that the near plane is checked first.
    EXPECT_THAT([] { Matrix::CreatePerspectiveOffCenter(0, 1, 0, 1, 0, -1); },
                ThrowsMessage<ArgumentException>("nearPlaneDistance <= 0"));
    EXPECT_THROW(Matrix::Identity[16], ArgumentOutOfRangeException);
    EXPECT_THROW(Point(1, 1) / Point(1, 0), DivideByZeroException);

    std::vector<CCVector2> points{{1, 2}, {3, 4}};
    const Matrix shift = Matrix::CreateTranslation(10, 0, 0);
    // Two points written from index 1 would need three places. Had the first been written before
    // the refusal, points[1] would be (11,2) and the next call would give 21 instead of 13.
    EXPECT_THROW(CCVector2::Transform(points, 0, shift, points, 1, 2), ArgumentException);
    CCVector2::Transform(points, shift, points);
    EXPECT_EQ(points[1].ToString(), "{X:13 Y:4}");
}

TEST(Rectangle, ExcludesItsRightAndBottomEdges) {
    const Rectangle box(0, 0, 10, 10);
    EXPECT_TRUE(box.Contains(0, 0));
    EXPECT_FALSE(box.Contains(10, 5));
    EXPECT_TRUE(Rectangle::Intersect(box, {10, 0, 5, 5}).IsEmpty());
    // The union spans -5 to 10 across and 0 to 25 down, hence a width of 15 and a height of 25.
    EXPECT_EQ(Rectangle::Union(box, {-5, 5, 2, 20}), Rectangle(-5, 0, 15, 25));
    EXPECT_FALSE(box.Intersects({10, 0, 5, 5}));
    EXPECT_EQ(Rectangle(0, 0, 3, 3).Center(), Point(1, 1));
    // Halving cuts toward zero, so -3 gives -1; a shift would give -2.
    EXPECT_EQ(Rectangle(0, 0, -3, -3).Center(), Point(-1, -1));
}

}  // namespace
}  // namespace qz
