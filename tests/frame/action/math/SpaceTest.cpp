#include <gmock/gmock.h>

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "frame/action/math/CCRandom.h"
#include "frame/action/math/Matrix.h"

namespace qz {
namespace {

using testing::FloatNear;
using testing::Pointwise;
using testing::ThrowsMessage;

void ExpectNear(const auto& actual, std::span<const float> expected) {
    EXPECT_THAT(actual.ToArray(), Pointwise(FloatNear(2e-3f), std::vector(expected.begin(), expected.end())));
}

/// Rows for row vectors lie in memory as the library's columns for column vectors do.
void ExpectNear(const Matrix& actual, const glm::mat4& expected) {
    ExpectNear(actual, {glm::value_ptr(expected), 16});
}

void ExpectNear(const CCQuaternion& actual, glm::quat q) {
    ExpectNear(actual, std::span<const float>(std::array{q.x, q.y, q.z, q.w}));
}

void ExpectNear(CCVector3 actual, glm::vec3 expected) {
    ExpectNear(actual, {glm::value_ptr(expected), 3});
}

glm::vec3 ToGlm(CCVector3 v) {
    return {v.X, v.Y, v.Z};
}

glm::quat ToGlm(CCQuaternion q) {
    return {q.W, q.X, q.Y, q.Z};
}

class RandomSpace : public testing::Test {
protected:
    float Number() { return static_cast<float>(random_.NextDouble() * 6 - 3); }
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
        ExpectNear(CCQuaternion::Concatenate(a, b), ToGlm(b) * ToGlm(a));
        ExpectNear(a / (b * 2), ToGlm(a) * glm::inverse(ToGlm(b) * 2.f));
        ExpectNear(CCQuaternion::Slerp(a, b, 0.3f), glm::slerp(ToGlm(a), ToGlm(b), 0.3f));
        ExpectNear(CCVector3::Transform(v, a), ToGlm(a) * ToGlm(v));
        ExpectNear(Matrix::CreateFromQuaternion(a), glm::mat4_cast(ToGlm(a)));
        EXPECT_NEAR(std::abs(CCQuaternion::Dot(Matrix::CreateFromQuaternion(a).Rotation(), a)), 1, 1e-4);
        ExpectNear(Matrix::CreateFromYawPitchRoll(v.X, v.Y, v.Z), glm::yawPitchRoll(v.X, v.Y, v.Z));
    }
}

TEST_F(RandomSpace, MatricesAgreeWithGlm) {
    for (int round = 0; round < 200; ++round) {
        const CCVector3 a = Vector();
        const CCVector3 b = Vector();
        const Matrix ours = Matrix::CreateScale(a) * Matrix::CreateRotationX(b.X) * Matrix::CreateRotationY(b.Y) *
                            Matrix::CreateRotationZ(b.Z) * Matrix::CreateTranslation(b);
        const glm::mat4 theirs = glm::translate(glm::mat4(), ToGlm(b)) * glm::eulerAngleZYX(b.Z, b.Y, b.X) *
                                 glm::scale(glm::mat4(), ToGlm(a));
        ExpectNear(ours, theirs);
        ExpectNear(CCVector3::Transform(a, ours), glm::vec3(theirs * glm::vec4(ToGlm(a), 1)));
        ExpectNear(Matrix::CreateLookAt(a, b, CCVector3::Up), glm::lookAtRH(ToGlm(a), ToGlm(b), {0, 1, 0}));
        ExpectNear(Matrix::CreateWorld(a, b - a, CCVector3::Up),
                   glm::inverse(glm::lookAtRH(ToGlm(a), ToGlm(b), {0, 1, 0})));

        // Half of these are mirrored.
        CCVector3 scale, translation;
        CCQuaternion rotation;
        ASSERT_TRUE(ours.Decompose(scale, rotation, translation));
        ExpectNear(Matrix::CreateScale(scale) * Matrix::CreateFromQuaternion(rotation) *
                       Matrix::CreateTranslation(translation),
                   theirs);
    }
    ExpectNear(Matrix::CreatePerspectiveFieldOfView(1, 1.5f, 1, 10), glm::perspectiveRH_ZO(1.f, 1.5f, 1.f, 10.f));
    ExpectNear(Matrix::CreatePerspectiveOffCenter({1, 2, 3, 4}, 1, 10),
               glm::frustumRH_ZO(1.f, 4.f, 6.f, 2.f, 1.f, 10.f));
    ExpectNear(Matrix::CreateOrthographicOffCenter(1, 4, 2, 6, 1, 10), glm::orthoRH_ZO(1.f, 4.f, 2.f, 6.f, 1.f, 10.f));
}

TEST(Plane, ReflectsCastsShadowsAndFollowsAMatrix) {
    const Plane floor({0, 1, 0}, {0, 1, 1}, {1, 1, 0});
    EXPECT_EQ(floor, Plane(0, 1, 0, -1));
    EXPECT_EQ(CCVector3::Transform({2, 4, 0}, Matrix::CreateReflection(floor)), CCVector3(2, -2, 0));
    EXPECT_EQ(CCVector4::Transform(CCVector3(2, 4, 0), Matrix::CreateShadow({1, 1, 0}, floor)), CCVector4(-1, 1, 0, 1));
    EXPECT_EQ(Plane::Transform(floor, Matrix::CreateTranslation(0, 2, 0)).D, -3);
}

TEST(Matrix, RefusesBadArgumentsBeforeItWritesAnything) {
    EXPECT_THAT([] { Matrix::CreatePerspectiveFieldOfView(MathHelper::Pi, 1, 1, 10); },
                ThrowsMessage<ArgumentException>("fieldOfView <= 0 or >= PI"));
    EXPECT_THROW(Matrix::Identity[16], ArgumentOutOfRangeException);
    EXPECT_THROW(Point(1, 1) / Point(1, 0), DivideByZeroException);

    std::vector<CCVector2> points{{1, 2}, {3, 4}};
    const Matrix shift = Matrix::CreateTranslation(10, 0, 0);
    EXPECT_THROW(CCVector2::Transform(points, 0, shift, points, 1, 2), ArgumentException);
    CCVector2::Transform(points, shift, points);
    EXPECT_EQ(points[1].ToString(), "{X:13 Y:4}");
}

TEST(Rectangle, ExcludesItsRightAndBottomEdges) {
    const Rectangle box(0, 0, 10, 10);
    EXPECT_TRUE(box.Contains(0, 0));
    EXPECT_FALSE(box.Contains(10, 5));
    EXPECT_TRUE(Rectangle::Intersect(box, {10, 0, 5, 5}).IsEmpty());
    EXPECT_EQ(Rectangle::Union(box, {-5, 5, 2, 20}), Rectangle(-5, 0, 15, 25));
}

}  // namespace
}  // namespace qz
