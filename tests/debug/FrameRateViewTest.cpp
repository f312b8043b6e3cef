/*
 * Checks the number formatting, the element builders and the frame-rate view without opening the
 * overlay. The view gets its frame times by hand through CountFrame, so rates and overruns follow
 * from the chosen durations and not from the speed of the machine. Both texts start as "-", which
 * lets a test tell "not written yet" from a written value.
 */
#include "debug/gui/DebugGUI.h"
#include "debug/gui/FrameRateView.h"
#include "engine/platform/Application.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "tests/support/EngineTest.h"

namespace qz::test {
namespace {

using namespace engine;

// A unit is kept until its number would reach 10000, and each step divides by 1024: 9999 stays as
// it is, 10000 / 1024 gives 9.766K, and 10240000, which would be 10000K, becomes 9.766M.
TEST(DebugGUI, WritesLargeCountsCompactly) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"}, {9999, "9999"}, {10000, "9.766K"}, {10239999, "9,999.999K"}, {10240000, "9.766M"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(DebugGUI::NumberToString(n), text) << n;
}

/// A frame-rate view whose texts are made by the element builders, at a target of 30 frames per second.
class FrameRate : public EngineTest {
protected:
    FrameRate() {
        // This sets the frame budget to 1000 / 30 = 33.3 ms, against which the expected overruns
        // below are worked out.
        Application::Get().targetFrameRate = 30;
        const Ref<GameObject> object = GameObject::Create("FrameRate");
        object->AddComponent<RectTransform>();
        fps = DebugGUI::createUI<Text>(object->GetTransform(), "Fps", 0, 100);
        over = DebugGUI::createUI<Text>(object->GetTransform(), "Over", {0, 30, 100, 25});
        fps->SetText("-");
        over->SetText("-");
        view = object->AddComponent<FrameRateView>();
        view->txt_fps = fps;
        view->txt_over = over;
        // The component stays off, since the tests call CountFrame themselves and need exact
        // counts.
        view->SetEnabled(false);
    }

    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) view->CountFrame(seconds);
    }

    Ref<Text> fps;
    Ref<Text> over;
    Ref<FrameRateView> view;
};

TEST_F(FrameRate, ShowsTheRateAndTheOverrunOfSlowFrames) {
    // Four frames add up to 0.28 s, which is too short for a refresh; the fifth brings 0.35 s and
    // the rate 5 / 0.35 = 14.3. The overrun of 36.7 ms is cut to 36, not rounded.
    Frames(4, 0.07f);
    EXPECT_EQ(fps->GetText(), "-");
    Frames(1, 0.07f);
    EXPECT_EQ(fps->GetText(), "14.3");
    // 70 ms against a budget of 33.3 ms.
    EXPECT_EQ(over->GetText(), "36/36(ms)");
    // The refresh restarts the count behind the rate, while the count of slow frames runs on.
    EXPECT_EQ(view->deltaFrameCounter, 0);
    EXPECT_EQ(view->overFrameCounter, 5);
}

TEST_F(FrameRate, RefreshesTheRateOfASmoothGameToo) {
    // Frames of 20 ms stay within the budget, so after 0.32 s the rate is written but the overrun
    // text is left alone. Frames of 40 ms exceed it by 6.7 ms, shown as 6.
    Frames(16, 0.02f);
    EXPECT_EQ(fps->GetText(), "50.0");
    EXPECT_EQ(over->GetText(), "-");
    Frames(15, 0.04f);
    EXPECT_EQ(fps->GetText(), "25.0");
    EXPECT_EQ(over->GetText(), "6/6(ms)");
}

TEST_F(FrameRate, StartsCountingAgainAfter200FramesOrAReset) {
    Frames(200, 0.001f);
    EXPECT_EQ(view->FrameCounter, 200);
    // The 201st call resets the counter and is not counted itself, hence 0 and not 1.
    Frames(1, 0.001f);
    EXPECT_EQ(view->FrameCounter, 0);
    Frames(3, 0.05f);
    view->resetOverInfo();
    EXPECT_EQ(view->overFrameCounter, 0);
    EXPECT_EQ(view->maxOverTime, 0);
}

TEST_F(FrameRate, ItemTogglesHaveAMarkAndABlackLabel) {
    const Ref<Toggle> toggle = DebugGUI::createItemToggle("Overdraw");
    EXPECT_EQ(toggle->GetGameObject()->Name(), "Overdraw");
    // The builder returns the toggle without a parent, so placing it is up to the caller.
    EXPECT_FALSE(toggle->GetTransform()->Parent());
    EXPECT_EQ(toggle->CheckGraphic()->GetGameObject()->Name(), "mak");
    EXPECT_EQ(toggle->TargetGraphic(), toggle->GetGameObject()->GetComponent<Image>());
    const Ref<Text> label = toggle->GetTransform()->Find("txt")->GetGameObject()->GetComponent<Text>();
    EXPECT_EQ(label->GetText(), "Overdraw");
    EXPECT_EQ(label->GetColor(), Color::Black());
    EXPECT_EQ(label->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(toggle->GetRectTransform()->SizeDelta(), Vector2(100, 25));
}

}  // namespace
}  // namespace qz::test
