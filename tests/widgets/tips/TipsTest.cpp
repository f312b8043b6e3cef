/*
 * Checks text tips and image tips on a live canvas: where they land for a screen point and an
 * anchor, how they take their size, and how they hide and time out. The fixture rebuilds the stage
 * before each test and leaves the tip hidden; a test shows it through SetTooltip, lets time pass
 * with the step calls, then reads positions, child counts or callbacks. Expected positions are
 * plain arithmetic, because canvas and screen share one scale. The last test reaches the tip
 * through a held press instead of a direct call.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "frame/action/Actions.h"
#include "runtime/text/Format.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/TestContent.h"
#include "tests/support/User.h"
#include "widgets/tips/ImageTips.h"
#include "widgets/tips/ToolTipsBehaviour.h"

namespace qz {
namespace {

using namespace engine;
using test::MakeObject;

/// A camera canvas of 720 by 1280 units on a screen of as many pixels, so that a screen point lies at the same offset
/// from the middle on the canvas.
class Tips : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The panel stretches over the tip and so follows its size. The label's 300 exceeds the
        // tip's 200, which lets the resizing test tell which of the two widths is the limit.
        ui = MakeObject(R"({"Camera": {"orthographic": true}, "children": {"Ui": {
            "Canvas": {"renderMode": "ScreenSpaceCamera", "worldCamera": "..", "planeDistance": 10},
            "CanvasScaler": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [720, 1280]},
            "GraphicRaycaster": {},
            "children": {"Tip": {"RectTransform": {"sizeDelta": [200, 100]}, "ToolTip": {}, "children": {
                "Panel": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "Image": {}, "children": {
                    "Label": {"RectTransform": {"sizeDelta": [300, 40]}, "Text": {"fontSize": 20}}}}}}}}}})")
                 ->GetTransform()
                 ->Find("Ui");
        // Inactive objects are searched too, since the tip may already be hidden. The step gives
        // it a first frame, after which the tests count on it being inactive.
        tip = ui->GetComponentInChildren<ToolTip>(true);
        Step();
    }

    // Measured from the middle of the canvas: screen point (360, 640) is (0, 0) here, and (370,
    // 660) is (10, 20).
    Vector2 Middle() const { return Vector2(tip->GetTransform()->LocalPosition()); }
    // The gaps are fixed at 10 across and 20 up or down, and resizing is off, so the tip keeps its
    // 200 by 100.
    void Show(TipsAnchor anchor, Vector2 at, bool autoClose = false, float lifeTime = 2) {
        tip->SetTooltip("tip", {at, 0}, anchor, autoClose, 10, 20, false, lifeTime);
    }
    /// The fading copies that hiding leaves behind.
    int Copies() const { return ui->ChildCount() - 1; }

    Ref<Transform> ui;
    Ref<ToolTip> tip;
};

// MiddleCenter puts the tip over the point, while Center and the bare number 4 place it up and to
// the right. The tip is not hidden between cases, so the later ones also show that a visible tip
// can be moved.
TEST_F(Tips, BubbleLiesOnTheAnchorsSideAndStaysAboveTheBottom) {
    EXPECT_FALSE(tip->GetGameObject()->ActiveSelf());
    struct Case {
        TipsAnchor anchor;
        Vector2 at;
        Vector2 middle;
    };
    // The middle moves from the point by half the tip plus the gap: 100 + 10 across, 50 + 20 up or
    // down. Point (360, 30) is -610 high on the canvas, and 70 lower would be -680; the tip stops
    // at -640 + 50 = -590, its lower edge on the screen's. AutoAnchor turns away from a near
    // corner: (700, 1260) is (340, 620) on the canvas, giving (340 - 110, 620 - 70).
    const Case cases[] = {
        {TipsAnchor::MiddleCenter, {360, 640}, {0, 0}},      {TipsAnchor::UpperLeft, {360, 640}, {-110, 70}},
        {TipsAnchor::MiddleRight, {360, 640}, {110, 0}},     {TipsAnchor::Center, {360, 640}, {110, 70}},
        {static_cast<TipsAnchor>(4), {360, 640}, {110, 70}}, {TipsAnchor::LowerCenter, {360, 640}, {0, -70}},
        {TipsAnchor::LowerCenter, {360, 30}, {0, -590}},     {TipsAnchor::AutoAnchor, {360, 640}, {110, 70}},
        {TipsAnchor::AutoAnchor, {700, 1260}, {230, 550}},   {TipsAnchor::AutoAnchor, {20, 20}, {-230, -550}},
    };
    for (const Case& step : cases) {
        Show(step.anchor, step.at);
        EXPECT_EQ(Middle(), step.middle) << ToText(step.anchor) << " at " << step.at.x << ", " << step.at.y;
        EXPECT_TRUE(tip->GetGameObject()->ActiveSelf());
    }
    EXPECT_EQ(tip->width, 200);
    EXPECT_EQ(tip->height, 100);
}

TEST_F(Tips, ResizedBubbleFitsItsTextUpToTheAuthoredWidth) {
    const auto label = tip->GetComponentInChildren<Text>(true);
    const auto bubble = tip->GetRectTransform();
    tip->SetTooltip("ok", {360, 640, 0}, TipsAnchor::MiddleCenter, false, 0, 0, true, 2);
    EXPECT_LT(bubble->GetRect().width, 100);
    EXPECT_FLOAT_EQ(bubble->GetRect().width, label->GetRect().width + 16);
    const float lineHeight = label->GetRect().height;

    // Sixty letters do not fit into 300 units, so the label stops there, wraps and grows in
    // height, and the bubble is 300 + 16 wide. The label was just shrunk by the short text, so the
    // limit must come from its authored width, not its current one.
    tip->SetTooltip(std::string(60, 'w'), {360, 640, 0}, TipsAnchor::MiddleCenter, false, 0, 0, true, 2);
    EXPECT_EQ(label->GetRect().width, 300);
    EXPECT_EQ(bubble->GetRect().width, 316);
    EXPECT_GT(label->GetRect().height, 2 * lineHeight);
    EXPECT_FLOAT_EQ(bubble->GetRect().height, label->GetRect().height + 16);
}

// Hiding deactivates the tip at once; the fade plays on a clone of its panel, placed next to it
// under the canvas. Hiding a tip that is not shown makes no clone, so two calls in a row leave
// one.
TEST_F(Tips, HidingLeavesACopyThatFloatsAwayAndGoes) {
    tip->HideTooltip();
    EXPECT_EQ(Copies(), 0);
    Show(TipsAnchor::MiddleCenter, {360, 640});
    tip->HideTooltip();
    tip->HideTooltip();
    EXPECT_FALSE(tip->GetGameObject()->ActiveSelf());
    ASSERT_EQ(Copies(), 1);
    const auto copy = ui->GetChild(1);
    EXPECT_EQ(copy->Name(), "Panel(Clone)");
    // The panel's anchors stretch over its parent, so under the canvas the clone would become 720
    // by 1280 if it did not keep the bubble's size.
    EXPECT_EQ(copy->GetRectTransform()->GetRect().Size(), Vector2(200, 100));
    StepFor(0.25);
    EXPECT_NEAR(copy->LocalPosition().y, 5, 1);
    EXPECT_NEAR(copy->GetComponent<CanvasGroup>()->Alpha(), 0.5, 0.1);
    // After 0.55 seconds in all the clone is destroyed, and a reference to a destroyed object
    // reads as false.
    StepFor(0.3);
    EXPECT_FALSE(copy);

    bool ran = false;
    Show(TipsAnchor::MiddleCenter, {360, 640});
    // The last argument is an action for hiding, which takes the place of the floating copy; the
    // nullptr before it is the slot of the in-animation.
    tip->SetTooltip("tip", {360, 640, 0}, TipsAnchor::MiddleCenter, false, 0, 0, false, 2, nullptr,
                    New<CCCallFunc>([&] { ran = true; }));
    tip->HideTooltip();
    Step();
    EXPECT_TRUE(ran);
    EXPECT_EQ(Copies(), 0);
}

// An early hide neither cancels the countdown nor brings its end forward: hidden at 0.3 seconds,
// the tip has not reported at 0.8 but has at 1.1.
TEST_F(Tips, LifeTimeEndsOnceAlsoAfterAnEarlyHide) {
    int finished = 0;
    tip->OnTipFinish = [&] { ++finished; };
    Show(TipsAnchor::MiddleCenter, {360, 640}, true, 1);
    StepFor(0.9);
    EXPECT_TRUE(tip->GetGameObject()->ActiveSelf());
    StepFor(0.2);
    EXPECT_FALSE(tip->GetGameObject()->ActiveSelf());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tip->OnTipFinish);

    // The callback is cleared once it has been called, so a second showing needs it set again.
    tip->OnTipFinish = [&] { ++finished; };
    Show(TipsAnchor::MiddleCenter, {360, 640}, true, 1);
    StepFor(0.3);
    tip->HideTooltip();
    StepFor(0.5);
    EXPECT_EQ(finished, 1);
    StepFor(0.3);
    EXPECT_EQ(finished, 2);
    StepFor(2);
    EXPECT_EQ(finished, 2);
}

// Here SetTooltip leaves the tip hidden but still runs the in-animation, so a caller waiting for
// that action is not left hanging. Hiding afterwards makes no copy, as the tip was never shown.
TEST_F(Tips, CanvasWithoutACameraShowsNothingButTheInAnimation) {
    const auto overlay = MakeObject(R"({"Canvas": {}, "children": {"Tip": {"RectTransform": {}, "ToolTip": {},
        "children": {"Panel": {"RectTransform": {}, "children": {"Label": {"RectTransform": {}, "Text": {}}}}}}}})");
    const auto bare = overlay->GetComponentInChildren<ToolTip>(true);
    Step();
    bool ran = false;
    bare->SetTooltip("tip", {360, 640, 0}, TipsAnchor::MiddleCenter, false, 0, 0, true, 2,
                     New<CCCallFunc>([&] { ran = true; }));
    Step();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(bare->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bare->GetComponentInChildren<Text>(true)->GetText(), "");
    bare->HideTooltip();
    EXPECT_EQ(overlay->GetTransform()->ChildCount(), 1);
}

TEST_F(Tips, ImageTipSitsBesideThePointAtTheSpritesSize) {
    const auto image = ImageTips::CreateImageTips(ui);
    EXPECT_FALSE(image->GetGameObject()->ActiveSelf());
    EXPECT_EQ(image->GetTransform()->LocalPosition(), Vector3(0));
    image->Init();
    const auto sprite = Sprite::Create(std::make_shared<Texture2D>(100, 40), {0, 0, 100, 40});
    // Half the sprite plus the gap of 64 gives 50 + 64 = 114 across and 20 + 64 = 84 up or down.
    // Center and MiddleCenter trade places compared with the text tip: here Center covers the
    // point, and MiddleCenter goes up and to the right.
    const std::pair<TipsAnchor, Vector2> cases[] = {
        {TipsAnchor::UpperRight, {114, 84}}, {TipsAnchor::MiddleCenter, {114, 84}}, {TipsAnchor::AutoAnchor, {114, 84}},
        {TipsAnchor::Center, {0, 0}},        {TipsAnchor::LowerLeft, {-114, -84}},  {TipsAnchor::MiddleLeft, {-114, 0}},
    };
    for (const auto& [anchor, offset] : cases) {
        image->SetTooltip(sprite, {370, 660, 0}, anchor, 64, 64);
        EXPECT_THAT(Vector2(image->GetTransform()->LocalPosition()), test::IsNear(Vector2(10, 20) + offset))
            << ToText(anchor);
    }
    EXPECT_TRUE(image->GetGameObject()->ActiveSelf());
    EXPECT_EQ(image->GetRectTransform()->GetRect().Size(), Vector2(100, 40));
    image->HideTooltip();
    EXPECT_FALSE(image->GetGameObject()->ActiveSelf());

    // An overlay canvas lies in screen pixels, and has no camera, even when one is set on it.
    const auto overlay = MakeObject(R"({"Canvas": {}})");
    const auto flat = ImageTips::CreateImageTips(overlay->GetTransform());
    // Center leaves out size and gaps, so the result is the converted point alone: (370 - 360, 660
    // - 640).
    flat->SetTooltip(sprite, {370, 660, 0}, TipsAnchor::Center, 0, 0);
    EXPECT_THAT(Vector2(flat->GetTransform()->LocalPosition()), test::IsNear(Vector2(10, 20)));
    const auto cameraSet = MakeObject(R"({"children": {"Eye": {"Camera": {"orthographic": true}},
        "Overlay": {"Canvas": {"renderMode": "ScreenSpaceOverlay", "worldCamera": "../Eye"}}}})");
    const auto overlaid = ImageTips::CreateImageTips(cameraSet->GetTransform()->Find("Overlay"));
    overlaid->SetTooltip(sprite, {370, 660, 0}, TipsAnchor::Center, 0, 0);
    EXPECT_THAT(Vector2(overlaid->GetTransform()->LocalPosition()), test::IsNear(Vector2(10, 20)));

    // So does a world-space canvas without a camera of its own, whatever the main camera sees.
    MakeObject(R"({"tag": "MainCamera", "Camera": {}})");
    const auto world = MakeObject(R"({"Canvas": {"renderMode": "WorldSpace"}})");
    const auto placed = ImageTips::CreateImageTips(world->GetTransform());
    // With no camera to convert through, the screen point serves as a world position unchanged,
    // hence 370 and 660 instead of 10 and 20.
    placed->SetTooltip(sprite, {370, 660, 0}, TipsAnchor::Center, 0, 0);
    EXPECT_THAT(placed->GetTransform()->LocalPosition(), test::IsNear(Vector3(370, 660, 0)));
}

// The hold time lies between the two presses: 0.3 seconds shows nothing, even a second after
// release, and 0.6 seconds shows the tip.
TEST_F(Tips, HeldPressShowsTheTextTipOnceUntilReleased) {
    // The holder becomes another child of the canvas, so Copies() does not count correctly in this
    // test.
    const auto holder = MakeObject(R"({"RectTransform": {"sizeDelta": [100, 100]}, "Image": {},
        "CommonTipsContent": {"TipsContent": "Gold", "tipsAnchor": "MiddleCenter"}, "ToolTipsBehaviour": {}})",
                                   ui);
    holder->GetComponent<ToolTipsBehaviour>()->ToolTip = tip;
    const auto label = tip->GetComponentInChildren<Text>(true);
    Step();
    test::User user{*this};
    user.Press(holder);
    StepFor(0.3);
    user.Release();
    StepFor(1);
    EXPECT_FALSE(tip->GetGameObject()->ActiveSelf());

    user.Press(holder);
    StepFor(0.6);
    EXPECT_TRUE(tip->GetGameObject()->ActiveSelf());
    EXPECT_EQ(label->GetText(), "Gold");
    // Overwriting the label exposes a repeated showing, which would put the content's text back
    // during the long hold.
    label->SetText("");
    // The object is 100 wide, so a move of 300 ends outside it wherever the press began.
    user.MoveBy({300, 0});
    StepFor(3);
    EXPECT_TRUE(tip->GetGameObject()->ActiveSelf()) << "it stays while held, even off the object";
    EXPECT_EQ(label->GetText(), "");
    user.Release();
    EXPECT_FALSE(tip->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace qz
