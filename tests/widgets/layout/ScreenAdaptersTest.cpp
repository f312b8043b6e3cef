/*
 * Checks how components fit a camera size, position, rotation, custom value or canvas content to
 * the shape of the screen. Each case sets the global Screen first, builds its object from JSON and
 * calls Step, then compares the result with numbers worked out by hand. That order matters because
 * a fit is made for the screen found during Step, and a later change of resolution does not by
 * itself move what was already fitted. Most cases blend presets by aspect; the others sample a
 * clip, scale against a canvas reference or shift an element by a screen inset.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "runtime/text/Format.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/TestContent.h"
#include "widgets/layout/screen/ScreenAdapterBase.h"
#include "widgets/layout/screen/ScreenAdapters.h"

namespace qz::test {
namespace {

using namespace engine;
using ScreenAdapters = EngineTest;

TEST_F(ScreenAdapters, TheValueLiesBetweenThePresetsThatTheAspectFalls) {
    struct Case {
        int width;
        int height;
        // Whether the 2:1 preset takes part. When it is off, the span from 4:3 to 16:9 also serves
        // wider screens: unclamped at 2.2, t = (2.2 - 1.3333) / 0.4444 = 1.95, which gives 10 +
        // 19.5 = 29.5.
        bool adapter2_1;
        // Whether t is held within 0..1, so that the size never leaves the presets of its span.
        bool clamped;
        float size;
    };
    // Presets 10 at 4:3, 20 at 16:9, 30 at 2:1.
    const Case cases[] = {
        {1920, 1080, true, true, 20},     // 16:9 takes the lower span, at its end
        {1440, 960, true, true, 13.75f},  // 3:2 is 0.375 of the way from 4:3
        {2200, 1000, true, true, 30},     // wider than 2:1, clamped
        {2200, 1000, true, false, 39},    // extrapolated: t = 1.9
        {2200, 1000, false, true, 20},    // without the third preset wide screens keep 16:9
        {2200, 1000, false, false, 29.5f}, {1440, 1080, true, true, 10},
        {1200, 1000, false, true, 10},     {1200, 1000, false, false, 7},  // t = -0.3
    };
    for (const Case& test : cases) {
        Screen::Get().SetResolution(test.width, test.height);
        // Doubled braces come out of Format as single JSON braces; {0} and {1} receive the two
        // flags as JSON booleans.
        const auto adapter = MakeObject(Format(R"({{"Camera": {{"orthographic": true}},
            "ScreenAdapterCameraSize": {{"size_4_3": 10, "size_16_9": 20, "size_2_1": 30,
                                         "adapter2_1": {0}, "clamped": {1}}}}})",
                                               test.adapter2_1 ? "true" : "false", test.clamped ? "true" : "false"))
                                 ->GetComponent<ScreenAdapterCameraSize>();
        Step();
        EXPECT_NEAR(adapter->myCamera()->orthographicSize, test.size, 1e-4)
            << test.width << "x" << test.height << " " << test.adapter2_1 << test.clamped;
    }
}

TEST_F(ScreenAdapters, PositionsRotationsAndCustomValuesAreFitted) {
    // 3:2 lies 0.375 of the way from 4:3 to 16:9, so x = 80 * 0.375 = 30 and the first custom
    // component is 1 + 4 * 0.375 = 2.5.
    Screen::Get().SetResolution(1440, 960);
    const auto object = MakeObject(R"({
        "ScreenAdapterPositionFix": {"position_4_3": [0, 0, 0], "position_16_9": [80, -40, 8]},
        "children": {"Turned": {"ScreenAdapterRotationFix": {"rotation_4_3": [0, -40, 0], "rotation_16_9": [0, 20, 0]}}}
    })");
    const auto custom = MakeObject(R"({"ScreenAdapterCustomVec2": {"value_4_3": [1, 2], "value_16_9": [5, 10]}})")
                            ->GetComponent<ScreenAdapterCustomVec2>();
    // Starts at a value no fit here produces, so a setter that was never called would show.
    Vector2 written{-1};
    custom->SetCustomGetter([] { return Vector2(0); });
    custom->SetCustomSetter([&](Vector2 value) { written = value; });
    // Without a getter and a setter it reads zero and writes nothing.
    const auto unbound = MakeObject(R"({"ScreenAdapterCustomVec4": {"value_4_3": [1, 1, 1, 1]}})")
                             ->GetComponent<ScreenAdapterCustomVec4>();
    Step();
    EXPECT_THAT(object->GetTransform()->LocalPosition(), IsNear(Vector3(30, -15, 3)));
    // Both presets turn the same way about y; the angle comes out in 0..360, not negative.
    const Vector3 angles = object->GetTransform()->Find("Turned")->LocalEulerAngles();
    // The expected angle is that of a normalised linear blend of the two quaternions, about -17.66
    // degrees. Blending the angles themselves, or a slerp, would give -17.5, that is 342.5, and
    // miss the tolerance.
    EXPECT_NEAR(angles.y, 342.33527f, 1e-3);
    EXPECT_NEAR(angles.x, 0, 1e-3);
    EXPECT_THAT(written, IsNear(Vector2(2.5f, 5)));
    EXPECT_EQ(unbound->Value(), Vector4(0));
    EXPECT_NO_THROW(unbound->ApplyPosition());

    // A later change of screen is followed only when asked.
    Screen::Get().SetResolution(1920, 1080);
    Step();
    EXPECT_THAT(written, IsNear(Vector2(2.5f, 5)));
    // At 16:9 t is 1, so the setter receives the 16:9 preset whole.
    custom->ApplyPosition();
    EXPECT_THAT(written, IsNear(Vector2(5, 10)));

    custom->SetValueByDefault();
    EXPECT_EQ(custom->MiniValue(), Vector2(0));
    EXPECT_EQ(custom->NormalValue(), Vector2(0));
    EXPECT_EQ(custom->LargeValue(), Vector2(0));
    // (25 - 10) / (20 - 10) = 1.5, cut to 1 while clamping is on, as it is here without being set.
    EXPECT_FLOAT_EQ(custom->floatValueRatio(10, 20, 25), 1);
    custom->clamped = false;
    EXPECT_FLOAT_EQ(custom->floatValueRatio(10, 20, 25), 1.5f);
}

TEST_F(ScreenAdapters, AClipIsSampledAtHeightOverWidth) {
    const auto clip = New<AnimationClip>();
    // The curve's time is height / width, so it runs from 2:1 at 0.5 to 4:3 at 0.75. For 1920x1080
    // the time is 0.5625, a quarter of the way, hence x = 25.
    clip->SetCurves({{"", "Transform", "localPosition.x", AnimationCurve::Linear(0.5f, 0, 0.75f, 100)}});
    for (const auto& [width, height, x] : {std::tuple{1920, 1080, 25.f}, {1440, 1080, 100.f}, {2000, 1000, 0.f}}) {
        Screen::Get().SetResolution(width, height);
        const auto special = MakeObject(R"({"ScreenAdapterSpecial": {}})")->GetComponent<ScreenAdapterSpecial>();
        // Must be assigned before Step, which is when the clip is sampled.
        special->clip = clip;
        Step();
        EXPECT_NEAR(special->GetTransform()->LocalPosition().x, x, 1e-3) << width << "x" << height;
    }
    // With no clip the authored position stays.
    const auto empty = MakeObject(R"({"Transform": {"localPosition": [7, 0, 0]}, "ScreenAdapterSpecial": {}})");
    Step();
    EXPECT_EQ(empty->GetTransform()->LocalPosition().x, 7);
}

TEST_F(ScreenAdapters, ScalersGrowContentOnlyOnScreensNarrowerThanTheReference) {
    struct Case {
        int width;
        float factor;
    };
    // The factor is the reference aspect over the screen's, never below 1: (1920 / 1080) / (1440 /
    // 1080) = 4 / 3.
    for (const Case test : {Case{1440, 4.f / 3}, {1920, 1}, {2340, 1}}) {
        Screen::Get().SetResolution(test.width, 1080);
        const auto canvas = MakeObject(R"({"RectTransform": {}, "Canvas": {},
            "CanvasScaler": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080]},
            "children": {
                "Background": {"RectTransform": {"sizeDelta": [1000, 500]}, "UIBackgroundScaler": {}},
                "Zoomed": {"RectTransform": {"localScale": [2, 2, 2]}, "UIZoomScaler": {}}}})");
        Step();
        const auto background = canvas->GetTransform()->Find("Background")->GetGameObject();
        EXPECT_NEAR(background->GetRectTransform()->GetRect().width, 1000 * test.factor, 1e-2) << test.width;
        EXPECT_NEAR(background->GetComponent<UIBackgroundScaler>()->_aspect, test.width / 1080.f, 1e-6);
        const Vector3 scale = canvas->GetTransform()->Find("Zoomed")->LocalScale();
        // The factor multiplies the authored scale of 2 instead of replacing it.
        EXPECT_THAT(scale, IsNear(Vector3(2 * test.factor))) << test.width;
        Destroy(canvas);
    }
    // Without a canvas scaler nothing changes.
    const auto alone = MakeObject(R"({"RectTransform": {"sizeDelta": [100, 100]}, "UIBackgroundScaler": {}})");
    Step();
    EXPECT_EQ(alone->GetRectTransform()->GetRect().width, 100);
}

TEST_F(ScreenAdapters, AnElementTakesTheInsetOnceHoweverOftenItAdapts) {
    // A landscape screen, whose notch is at its left.
    Screen::Get().SetResolution(1920, 1080);
    Screen::Get().insets.left = 60;
    const auto element = MakeObject(R"({"RectTransform": {"anchoredPosition": [0, 5]},
        "ScreenElementAdapter": {"adapteType": "AnchorOffset", "fullScreenAdapterUpdate": "Start"}})")
                             ->GetComponent<ScreenElementAdapter>();
    Step();
    for (const auto type : {SpecialScreenType::iPhone_X, SpecialScreenType::iPhone_XS}) {
        SpecialScreenAdapter::SetScreenType(type);
        element->AdaptScreen();
        // The left inset comes off y: 5 - 60 = -55. Taking it a second time would give -115.
        EXPECT_EQ(element->GetRectTransform()->AnchoredPosition(), Vector2(0, -55)) << ToText(type);
    }
}

}  // namespace
}  // namespace qz::test
