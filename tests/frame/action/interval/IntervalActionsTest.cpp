/*
 * Sets the progress of interval actions directly, without stepping time, and checks the node or
 * the reported values against numbers worked out by hand. Most cases go through Show, which starts
 * the action from whatever state the previous case left, so the order of cases on one node
 * matters. The blink is the exception and is stepped through time.
 */
#include "frame/action/Actions.h"
#include "tests/support/FrameworkTest.h"

namespace qz::test {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::Pointwise;

/// Starts the action on the node and shows each progress in turn, as a composite would.
void Show(const std::shared_ptr<CCActionInterval>& action, const std::shared_ptr<CCNode>& node,
          std::initializer_list<float> progress) {
    // Starting is what captures the node's present state; with an empty progress list this is the
    // only thing that happens.
    action->StartWithTarget(node);
    for (const float t : progress) action->Update(t);
}

std::vector<float> Angles(const CCNode& node) {
    return {node.RotationX(), node.RotationY(), node.RotationZ()};
}

TEST(IntervalActions, FollowTheirFormulas) {
    const auto node = New<CCNodeRGBA>();
    // Two jumps share the way, so a quarter of it is the top of the first: x 25, height 50. The
    // next case starts up there, and at half way it has landed at that height again.
    Show(New<CCJumpBy>(1, CCPoint(100, 0), 50, 2), node, {0.25f});
    EXPECT_EQ(node->Position(), CCPoint(25, 50));
    Show(New<CCJumpBy>(1, CCPoint(100, 0), 50, 2), node, {0.5f});
    EXPECT_EQ(node->Position(), CCPoint(25 + 50, 50)) << "back on the ground it started from";

    node->SetRotation(0, 0, 30);
    Show(New<CCRotateTo>(1, 90), node, {1});
    EXPECT_THAT(Angles(*node), Pointwise(FloatEq(), {90.f, 90.f, 0.f}));
    // X goes from 350 down to 10 and passes 180, not 0. Y first loses its whole turn, -370
    // becoming -10, so its middle is 0.
    node->SetRotation(350, -370, 0);
    Show(New<CCRotateTo>(1, 10, 10, 0), node, {0.5f});
    EXPECT_THAT(Angles(*node), Pointwise(FloatEq(), {180.f, 0.f, 0.f})) << "no shorter way round, signs kept";

    node->SetSkewX(200);
    node->SetSkewY(200);
    // Progress 0 reveals the start value in use: X loses a half turn, 200 - 180 = 20, while Y
    // keeps its 200.
    Show(New<CCSkewTo>(1, 20, 200), node, {0});
    EXPECT_EQ(node->SkewX(), 20);
    EXPECT_EQ(node->SkewY(), 200);

    node->SetScale(1.5f);
    Show(New<CCScaleBy>(1, 2), node, {1});
    EXPECT_EQ(node->ScaleX(), 3);
    EXPECT_EQ(node->ScaleY(), 3);

    node->SetColor({250, 0, 0});
    // 250 + 10 = 260, which wraps to 4 in a byte.
    Show(New<CCTintBy>(1, 10, 0, 0), node, {1});
    EXPECT_EQ(node->Color().R, 4) << "a channel wraps";

    node->SetOpacity(255);
    // Half way from 255 to 128 is 191.5, and the fraction is cut off.
    Show(New<CCFadeTo>(0.5f, 128), node, {0.5f});
    EXPECT_EQ(node->Opacity(), 191);
}

TEST(IntervalActions, StackingMovesAddUpAndAMoveToWinsWhereItWritesLast) {
    const auto node = New<CCNode>();
    const auto first = New<CCMoveBy>(1, CCPoint(100, 0));
    const auto second = New<CCMoveBy>(1, CCPoint(100, 0));
    first->StartWithTarget(node);
    second->StartWithTarget(node);
    // Updates alternate, so a move that wrote its start plus its offset would erase the other's
    // share and end at 100 instead of 200.
    for (const float t : {0.3f, 0.6f, 1.f}) {
        first->Update(t);
        second->Update(t);
    }
    EXPECT_EQ(node->Position(), CCPoint(200, 0));

    const auto to = New<CCMoveTo>(1, CCPoint(0, 0));
    // Only started here, at (200, 0). Its later update writes an absolute position, which wipes
    // out the 25 points the other move added to y.
    Show(to, node, {});
    Show(New<CCMoveBy>(1, CCPoint(0, 50)), node, {0.5f});
    to->Update(0.5f);
    EXPECT_EQ(node->Position(), CCPoint(100, 0));
}

TEST(IntervalActions, ValueActionsReportTheirNumbers) {
    const auto node = New<CCNode>();
    std::vector<float> floats;
    Show(New<CCActionFloat>(1, 10, 20, [&](float value) { floats.push_back(value); }), node, {0, 0.5f, 1, 1.5f});
    EXPECT_THAT(floats, ElementsAre(10, 15, 20, 20));

    std::vector<std::pair<float, std::string>> tweened;
    const auto tween = New<CCActionTween>(
        1, "width", 4, 8, [&](float value, const std::string& key) { tweened.emplace_back(value, key); });
    Show(tween, node, {0, 1});
    // The reverse runs from 8 to 4, so a quarter of the way is 7.
    Show(Cast<CCActionInterval>(tween->Reverse()), node, {0.25f});
    EXPECT_THAT(tweened, ElementsAre(std::pair(4.f, "width"), std::pair(8.f, "width"), std::pair(7.f, "width")));
}

TEST(IntervalActions, ABlinkTogglesAsOftenAsAskedAndLeavesTheNodeAsItWas) {
    const auto node = New<CCNode>();
    const auto blink = New<CCBlink>(1, 5);
    blink->StartWithTarget(node);
    blink->Step(0);
    int toggles = 0;
    for (bool was = node->Visible(); !blink->IsDone(); was = node->Visible()) {
        blink->Step(0.01f);
        // Five blinks make ten changes, but rounding decides whether the last one still shows
        // before the action is done, so nine are accepted too.
        toggles += node->Visible() != was;
    }
    blink->Stop();
    EXPECT_GE(toggles, 9);
    EXPECT_LE(toggles, 10);
    EXPECT_TRUE(node->Visible());
}

}  // namespace
}  // namespace qz::test
