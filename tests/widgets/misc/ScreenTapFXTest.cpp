/*
 * Follows a tap from the input event to the effect shown for it. A press makes ScreenTapFX place a
 * copy of its template in the container and list it in activatedFXList; when the lifetime ends,
 * the copy is switched off and moved to pool, from where the next tap takes it. The fixture builds
 * a screen on which positions are easy to work out, and the tests send raw touches or use a
 * simulated user.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/Time.h"
#include "runtime/text/Format.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/TestContent.h"
#include "tests/support/User.h"
#include "widgets/misc/ScreenTapFX.h"

namespace qz::test {
namespace {

using namespace engine;

/// An overlay canvas on a screen of 200 by 200, whose container's middle is the screen's.
class ScreenTaps : public EngineTest {
protected:
    // The container fills the canvas and anchored positions count from its middle, so an effect
    // belongs at the touch point minus (100, 100). The resolution is set before the canvas is
    // made, and the last step lets the component start.
    void SetUp() override {
        Screen::Get().SetResolution(200, 200);
        canvas = MakeObject(
            R"({"Canvas": {}, "ScreenTapFX": {"fxSample": "Fx", "fxLifeTime": 0.5, "fxContainer": "Container"},
            "children": {"Fx": {"RectTransform": {"sizeDelta": [10, 10]}, "Image": {}},
                         "Container": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}}})");
        taps = canvas->GetComponent<ScreenTapFX>();
        container = canvas->GetTransform()->Find("Container")->AsRect();
        Step();
    }

    // Sends only the press. Without a matching release the finger stays down, which the
    // held-finger check relies on.
    static void Touch(int finger, Vector2 at) {
        Window::Get().Send({.kind = InputEvent::Kind::TouchDown, .position = at, .finger = finger});
    }
    // The index follows the order in which the effects were shown.
    Vector2 PlaceOf(int shown) const {
        return taps->activatedFXList.at(shown)->GetTransform()->AsRect()->AnchoredPosition();
    }

    Ref<GameObject> canvas;
    Ref<ScreenTapFX> taps;
    Ref<RectTransform> container;
};

TEST_F(ScreenTaps, EachFingerThatComesDownShowsAnEffectWhereItTouches) {
    // The template itself is hidden, so only its copies can be seen.
    EXPECT_FALSE(canvas->GetTransform()->Find("Fx")->GetGameObject()->ActiveSelf());
    Touch(0, {50, 60});
    Touch(1, {150, 160});
    Step();
    ASSERT_EQ(taps->activatedFXList.size(), 2u);
    // (50, 60) - (100, 100) = (-50, -40), and likewise (150, 160) gives (50, 60).
    EXPECT_THAT(PlaceOf(0), IsNear(Vector2(-50, -40)));
    EXPECT_THAT(PlaceOf(1), IsNear(Vector2(50, 60)));
    for (const auto& copy : taps->activatedFXList) {
        EXPECT_TRUE(copy->ActiveSelf());
        EXPECT_EQ(copy->GetTransform()->Parent(), container);
        EXPECT_EQ(copy->GetTransform()->LocalScale(), Vector3(1, 1, 1));
        // A copy is named after the scaled time of its tap. This can be compared with the current
        // time only because no frame has passed since.
        EXPECT_EQ(copy->Name(), ToText(static_cast<float>(Time::Scaled())));
    }
    // Held fingers show nothing more.
    Step(3);
    EXPECT_EQ(taps->activatedFXList.size(), 2u);
}

TEST_F(ScreenTaps, ACopyGoesWhenItsTimeIsUpAndServesTheNextTap) {
    User user{*this};
    user.Tap({20, 20});
    ASSERT_EQ(taps->activatedFXList.size(), 1u);
    const auto copy = taps->activatedFXList[0];
    // 0.44 s is still within the lifetime of 0.5 s; the next 0.06 s complete it.
    StepFor(0.44);
    EXPECT_TRUE(copy->ActiveSelf());
    StepFor(0.06);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(taps->activatedFXList.empty());
    EXPECT_EQ(taps->pool.size(), 1u);

    user.Tap({180, 100});
    ASSERT_EQ(taps->activatedFXList.size(), 1u);
    // The very same object must come back, switched on and moved to the new place, with the pool
    // left empty.
    EXPECT_EQ(taps->activatedFXList[0], copy);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_THAT(PlaceOf(0), IsNear(Vector2(80, 0)));
    EXPECT_TRUE(taps->pool.empty());
}

TEST_F(ScreenTaps, OnADesktopAMousePressShowsOneEffect) {
    // The platform belongs to the shared Application, so it is set back at the end. The checks
    // between are EXPECTs, which let the test go on to that line even when one fails.
    Application::Get().platform = Platform::Linux;
    User mouse{*this, User::kMouse};
    mouse.Press({100, 150});
    // Neither dragging with the button held nor releasing it counts as another tap.
    mouse.MoveTo({110, 150}, 3);
    EXPECT_EQ(taps->activatedFXList.size(), 1u);
    EXPECT_THAT(PlaceOf(0), IsNear(Vector2(0, 50)));
    mouse.Release();
    EXPECT_EQ(taps->activatedFXList.size(), 1u);
    Application::Get().platform = Platform::Android;
}

TEST_F(ScreenTaps, WithoutATemplateItLogsOnceAndShowsNothing) {
    const auto bare = MakeObject(R"({"ScreenTapFX": {}})", canvas->GetTransform())->GetComponent<ScreenTapFX>();
    // No frame has passed yet, so the missing template is noticed while the object is being made.
    // The component then switches itself off, which is why the later tap logs nothing.
    EXPECT_EQ(TakeLogs("没有找到屏幕特效"), 1);
    EXPECT_FALSE(bare->Enabled());
    User user{*this};
    user.Tap({20, 20});
    EXPECT_TRUE(bare->activatedFXList.empty());
    EXPECT_EQ(TakeLogs("没有找到屏幕特效"), 0);
}

}  // namespace
}  // namespace qz::test
