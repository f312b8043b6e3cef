/*
 * Pins spline and camera actions by setting their progress directly and reading back the node's
 * position or its camera's eye. The spline tests cover how time is shared among points, how
 * outside movement is mixed in, and what reverses and copies keep. The camera tests measure the
 * eye in units of its default distance, so expected values are small whole numbers.
 */
#include "frame/action/Actions.h"
#include "frame/action/math/CCSplineMath.h"
#include "tests/support/FrameworkTest.h"

namespace qz::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

constexpr float kZEye = CCCamera::GetZEye();

void Show(const std::shared_ptr<CCActionInterval>& action, const std::shared_ptr<CCNode>& node,
          std::initializer_list<float> progress) {
    // A spline or an orbit takes its start from the node here, so position and camera must be set
    // before the call.
    action->StartWithTarget(node);
    for (const float t : progress) action->Update(t);
}

std::vector<float> EyeOf(const CCNode& node) {
    float x = 0, y = 0, z = 0;
    node.Camera->GetEyeXyz(x, y, z);
    // Dividing by the default distance makes an untouched eye read (0, 0, 1). The node must have a
    // camera.
    return {x / kZEye, y / kZEye, z / kZEye};
}

TEST(SplineActions, GiveEachPointAnEqualShareOfTheTime) {
    const std::vector<CCPoint> points{{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    const auto node = New<CCNode>();
    const auto spline = New<CCCardinalSplineTo>(2, points, 0.3f);
    Show(spline, node, {0.3f});
    // Four points get a quarter of the time each, although there are only three spans between
    // them. Progress 0.3 is thus 0.3 / 0.25 = 1.2: span 1, from the second point to the third, at
    // 0.2 of its length.
    const CCPoint expected = CCSplineMath::CCCardinalSplineAt(points[0], points[1], points[2], points[3], 0.3f, 0.2f);
    EXPECT_NEAR(node->PositionX(), expected.X, 1e-4);
    EXPECT_NEAR(node->PositionY(), expected.Y, 1e-4);
    spline->Update(1);
    EXPECT_EQ(node->Position(), CCPoint(0, 40));

    // A single point has no neighbours to curve between, so the node must sit on it at each
    // progress.
    const std::vector<CCPoint> lone{{7, 9}};
    for (const float t : {0.f, 0.4f, 1.f}) {
        Show(New<CCCardinalSplineTo>(1, lone, 0), node, {t});
        EXPECT_EQ(node->Position(), CCPoint(7, 9)) << t;
    }
}

TEST(SplineActions, AddWhatOthersMoveOnlyInFramesWhereTheyMoved) {
    // Both points are zero, so whatever x the node shows comes from the other move.
    const std::vector<CCPoint> points{{0, 0}, {0, 0}};
    const auto node = New<CCNode>();
    const auto spline = New<CCCardinalSplineTo>(1, points, 0);
    const auto move = New<CCMoveBy>(1, CCPoint(10, 0));
    spline->StartWithTarget(node);
    move->StartWithTarget(node);
    std::vector<float> xs;
    for (const float t : {0.25f, 0.5f}) {
        move->Update(t);
        // The spline runs after the move and notices that the node is not where it left it: it
        // keeps the 2.5 points, then 5 in total.
        spline->Update(t);
        xs.push_back(node->PositionX());
    }
    // Without a move before it, the spline writes its bare curve, and x falls back to 0.
    spline->Update(0.75f);
    xs.push_back(node->PositionX());
    EXPECT_THAT(xs, ElementsAre(2.5f, 5, 0));
}

TEST(SplineActions, ReverseAndCopyKeepTheirKind) {
    const auto by = New<CCCardinalSplineBy>(1, std::vector<CCPoint>{{0, 0}, {10, 0}, {10, 10}}, 0.2f);
    const auto reversed = Cast<CCCardinalSplineBy>(by->Reverse());
    ASSERT_TRUE(reversed);
    // The list is turned round and made relative to its new first point: (10, 10), (10, 0), (0, 0)
    // each less (10, 10).
    EXPECT_THAT(*reversed->Points(), ElementsAre(CCPoint(0, 0), CCPoint(0, -10), CCPoint(-10, -10)));

    const CCCardinalSplineTo::PointList points(std::vector<CCPoint>{{0, 0}, {30, 10}, {60, 0}});
    const auto catmull = New<CCCatmullRomBy>(2, points);
    const auto copy = Cast<CCCatmullRomBy>(catmull->Copy());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Points(), points) << "copies share the list";
    const auto a = New<CCNode>();
    const auto b = New<CCNode>();
    a->SetPosition(5, 5);
    b->SetPosition(5, 5);
    Show(copy, a, {0.6f});
    // A Catmull-Rom spline is a cardinal spline of tension 0.5, so both must agree exactly from
    // equal starts.
    Show(New<CCCardinalSplineBy>(2, points, 0.5f), b, {0.6f});
    EXPECT_EQ(a->Position(), b->Position());
    // The reverse of the absolute Catmull-Rom spline is a plain cardinal spline; the type objects
    // are compared because a cast alone would also accept a subclass.
    EXPECT_EQ(&Cast<CCCardinalSplineTo>(New<CCCatmullRomTo>(1, points)->Reverse())->GetType(),
              &TypeOf<CCCardinalSplineTo>());
    EXPECT_THROW(catmull->Copy(New<CCMoveBy>(1, CCPoint())), InvalidCastException);
}

TEST(SplineActions, NeedTheirPoints) {
    // A null list is refused on construction, whereas an empty one is accepted and fails only when
    // the action is shown.
    EXPECT_THROW(New<CCCardinalSplineTo>(1, CCCardinalSplineTo::PointList(), 0), NullReferenceException);
    const auto empty = New<CCCardinalSplineTo>(1, std::vector<CCPoint>{}, 0);
    EXPECT_THROW(Show(empty, New<CCNode>(), {0.5f}), Exception);
}

TEST(CameraActions, OrbitTheEyeAroundTheCentre) {
    const auto node = New<CCNode>();
    node->Camera = New<CCCamera>();
    // The eye turns 180 degrees at an unchanged radius of 1, so it ends on the opposite side of
    // the centre.
    const auto orbit = New<CCOrbitCamera>(1, 1, 0, 0, 180, 0, 0);
    Show(orbit, node, {0});
    EXPECT_THAT(EyeOf(*node), Pointwise(FloatNear(1e-5f), {0.f, 0.f, 1.f}));
    orbit->Update(1);
    EXPECT_THAT(EyeOf(*node), Pointwise(FloatNear(1e-5f), {0.f, 0.f, -1.f}));

    // NaN starts from where the eye is: radius 1, zenith 0 and azimuth 0 on the restored camera.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    node->Camera->Restore();
    // The deltas are added to the values read: radius 1 + 1 = 2 and zenith 0 + 90, which puts the
    // eye at x = 2.
    Show(New<CCOrbitCamera>(1, nan, 1, nan, 90, nan, 0), node, {1});
    EXPECT_THAT(EyeOf(*node), Pointwise(FloatNear(1e-5f), {2.f, 0.f, 0.f}));

    node->Camera->SetCenterXyz(0, 0, 0);
    node->Camera->SetEyeXyz(-kZEye, kZEye, 0);
    // With zero deltas the eye must stay put. Taking the azimuth from y / x alone would lose the
    // quadrant and send the eye to (1, -1, 0).
    Show(New<CCOrbitCamera>(1, nan, 0, nan, 0, nan, 0), node, {0.5f});
    EXPECT_THAT(EyeOf(*node), Pointwise(FloatNear(1e-5f), {-1.f, 1.f, 0.f})) << "an azimuth past 90 degrees";
}

TEST(CameraActions, ReverseThemselvesAndNeedACamera) {
    const auto orbit = New<CCOrbitCamera>(1, 1, 0, 0, 90, 0, 0);
    const auto reversed = Cast<CCReverseTime>(orbit->Reverse());
    ASSERT_TRUE(reversed);
    const auto node = New<CCNode>();
    node->Camera = New<CCCamera>();
    // Progress 0 of the reverse is the orbit's end, a quarter turn away on the x axis, and
    // progress 1 is its beginning.
    Show(reversed, node, {0});
    EXPECT_THAT(EyeOf(*node), Pointwise(FloatNear(1e-5f), {1.f, 0.f, 0.f}));
    reversed->Update(1);
    EXPECT_THAT(EyeOf(*node), Pointwise(FloatNear(1e-5f), {0.f, 0.f, 1.f}));

    EXPECT_THROW(orbit->StartWithTarget(New<CCNode>()), NullReferenceException);
}

}  // namespace
}  // namespace qz::test
