/*
 * Works buttons, toggles, sliders and scroll views as a user would, then checks what they report,
 * where their parts stand and which colours show. Handlers write to a shared log through Note.
 * Heard returns the entries joined by spaces and empties the log, so an expected string covers
 * just what happened since the last call, in order.
 */
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/engine/ui/PointerFixture.h"
#include "tests/support/TestContent.h"

namespace qz::test {
namespace {

using namespace engine;
using Controls = PointerFixture;

TEST_F(Controls, AButtonShowsItsStateAndObeysGroups) {
    const auto button = AddBeside<Button>(AddBox(canvas, "white"));
    button->SetColors({.pressedColor = Color::Parse("red"), .disabledColor = Color::Parse("blue")});
    // Notes the selected object rather than a fixed word, so the press must have selected the
    // button before the click is reported.
    button->onClick += [&] { Note(EventSystem::Current()->CurrentSelectedGameObject()->Name()); };
    user.Press(button);
    // Gives the change to the pressed colour time to finish; the pixel is compared with the full
    // colour.
    StepFor(0.2);
    EXPECT_THAT(PixelAt(50, 50), IsColor("red"));
    user.Release();
    // The release gives the first entry. Return gives the second, since the button is still
    // selected.
    user.HitKey(KeyCode::Return);
    EXPECT_EQ(Heard(), "Image Image");

    // The group stands on the canvas, so the button is switched off from above with its own
    // settings unchanged.
    AddBeside<CanvasGroup>(canvas)->SetInteractable(false);
    user.Tap(button);
    StepFor(0.2);
    EXPECT_EQ(Heard(), "");
    EXPECT_THAT(PixelAt(50, 50), IsColor("blue"));
}

TEST_F(Controls, AuthoredCallsPointIntoTheCopyAndOutlastClear) {
    const auto original = MakeObject(R"({"RectTransform": {}, "Image": {}, "children": {"Panel": {"CanvasGroup": {}}},
        "Button": {"onClick": [{"target": "Panel", "method": "SetActive", "argument": false}]},
        "Slider": {"value": 0.5, "onValueChanged": [{"target": "Panel:CanvasGroup", "method": "alpha"}]}})");
    const auto copy = Instantiate(original, canvas->GetTransform());
    const auto panel = copy->GetComponentInChildren<CanvasGroup>();
    // The authored 0.5 must not be reported when the object is made, or the alpha would no longer
    // be 1.
    EXPECT_EQ(panel->Alpha(), 1);
    // Clear drops handlers added at run time; the authored call stays and turns the panel off
    // below.
    copy->GetComponent<Button>()->onClick.Clear();
    // The copy is 100 wide around the middle of the screen and so starts at 50. A tap at 75 is a
    // quarter of the way along, which sets the slider to 0.25, and the same tap clicks the button.
    user.Tap({75, 100});
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.25f);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    // The calls name their targets by path, which must lead to the copy's panel and leave this one
    // alone.
    EXPECT_TRUE(original->GetComponentInChildren<CanvasGroup>());
}

TEST_F(Controls, AGroupsOldToggleReportsOffBeforeTheNewOneReportsOn) {
    const auto group = AddBeside<ToggleGroup>(canvas);
    const auto add = [&](std::string name, float x) {
        const auto toggle = AddBeside<Toggle>(AddBox(canvas, "white", {x, 0, 50, 50}));
        toggle->SetCheckGraphic(AddBox(toggle, "red", {0, 0, 50, 50}));
        toggle->SetGroup(group);
        toggle->onValueChanged += [this, name](bool on) { Note(name + (on ? "+" : "-")); };
        return toggle;
    };
    const auto a = add("a", 0), b = add("b", 50);
    // No toggle was switched on, but the group wants one, so it picks the first, which gives the
    // "a+" in the log.
    Step();
    user.Tap(b);
    EXPECT_EQ(Heard(), "a+ a- b+");
    EXPECT_THAT(PixelAt(75, 25), IsColor("red"));
    EXPECT_EQ(CountPixels(*Screenshot(), {0, 0, 50, 50}, IsColor("red")), 0);
    // Tapping the toggle that is on changes nothing and reports nothing while the group insists on
    // one.
    user.Tap(b);
    EXPECT_TRUE(b->IsOn());
    group->allowSwitchOff = true;
    user.Tap(b);
    EXPECT_FALSE(group->AnyTogglesOn());
    // The last tap left b selected. The arrow moves the selection to a, and Return switches it on.
    user.HitKey(KeyCode::LeftArrow);
    user.HitKey(KeyCode::Return);
    EXPECT_EQ(Heard(), "b+ b- a+");
    // A destroyed toggle must leave its group, or it would still count as on.
    DestroyImmediate(a);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Controls, ASliderFollowsPressesDragsAndKeysInEitherDirection) {
    const auto slider = AddBeside<Slider>(AddBox(canvas, "white", {0, 0, 200, 20}));
    const auto handle = AddBox(slider, "red", {-10, 0, 20, 0})->GetRectTransform();
    slider->SetHandleRect(handle);
    slider->SetMaxValue(20);
    slider->SetWholeNumbers(true);
    slider->onValueChanged += [&](float value) { Note(Value(value).ToString()); };
    // The track of 200 carries 20 units, 10 pixels each. The 52 means 5.2 and is rounded to 5,
    // which puts the handle at 50.
    user.Tap({52, 10});
    EXPECT_THAT(ScreenPoint(handle).position, IsNear(Vector2(50, 10)));
    // The press lands 8 pixels right of the handle's centre, and that distance is kept: 108 - 8 =
    // 100 gives 10. Without it, 10.8 would round to 11.
    user.Drag({58, 10}, {50, 0}, 1);
    user.HitKey(KeyCode::RightArrow);
    // Values are held within the range, so 99 reports 20. The silent change to 0 adds nothing to
    // the log.
    slider->SetValue(99);
    slider->SetValueWithoutNotify(0);
    slider->SetDirection(TrackDirection::RightToLeft);
    // From the right end, 40 is 160 pixels along, or 16.
    user.Tap({40, 10});
    EXPECT_EQ(Heard(), "5 10 11 20 16");
    EXPECT_THAT(ScreenPoint(handle).position, IsNear(Vector2(40, 10)));
}

/// A view 100 high at the bottom of a content 1,000 high.
class ScrollViews : public PointerFixture {
protected:
    ScrollViews() {
        scroll->content = AddBox(scroll, "red", {0, 0, 100, 1000})->GetRectTransform();
        // With this axis off, the sideways part of a drag must be ignored.
        scroll->horizontal = false;
        Step();
    }

    // The content's lower edge sinks below the view as one scrolls up, so the sign is turned. The
    // result runs from 0 at the bottom to 1000 - 100 = 900 at the top.
    float Scrolled() const { return -scroll->content->OffsetMin().y; }

    Ref<ScrollRect> scroll = AddAt<ScrollRect>(canvas);
};

TEST_F(ScrollViews, FollowADragThenCoastUntilTouched) {
    user.Press({50, 90});
    // There are 31 moves of 10 pixels each. The first is spent on reaching the drag threshold,
    // which leaves 300.
    user.MoveBy({30, -310}, 31);
    EXPECT_NEAR(Scrolled(), 300, 0.01);
    EXPECT_NEAR(scroll->velocity.y, -500, 5);
    EXPECT_EQ(scroll->content->OffsetMin().x, 0);
    user.Release();
    StepFor(1);
    // The speed falls to 0.135 of itself in a second. The way covered meanwhile is 500 * (1 -
    // 0.135) / -ln(0.135), about 216, which added to 300 agrees with the 515 below.
    EXPECT_NEAR(scroll->velocity.y, -500 * 0.135, 5);
    EXPECT_NEAR(Scrolled(), 515, 10);
    user.Press({50, 50});
    EXPECT_EQ(scroll->velocity, Vector2());
}

TEST_F(ScrollViews, StretchPastAnEdgeAndSpringBackOrStopThere) {
    user.Press({50, 10});
    user.MoveBy({0, 110}, 11);
    // The pointer goes on for 100 pixels past the threshold, but beyond the edge the content gives
    // way less and less.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-60)));
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 0);
    user.Release();
    StepFor(1.5);
    EXPECT_NEAR(Scrolled(), 0, 0.01);
    EXPECT_EQ(scroll->velocity, Vector2());

    scroll->movementType = MovementType::Clamped;
    // Two steps at this speed would go far beyond the 900 units there are. Clamped, the content
    // must stop at the end and lose its speed there.
    scroll->velocity = {0, -30000};
    Step(2);
    EXPECT_NEAR(Scrolled(), 900, 0.01);
    EXPECT_EQ(scroll->velocity, Vector2());
}

TEST_F(ScrollViews, ReportMovesByCodeAndKeepInStepWithWheelAndBar) {
    const auto bar = AddBeside<Scrollbar>(AddBox(canvas, "white", {100, 0, 20, 100}));
    bar->SetHandleRect(AddBox(bar, "blue", {})->GetRectTransform());
    bar->SetDirection(TrackDirection::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    // Turns the position of 0 to 1 back into units scrolled, rounded so that the log holds whole
    // numbers.
    scroll->onValueChanged += [&](Vector2 position) { Note(Value(std::round(position.y * 900)).ToString()); };
    scroll->SetVerticalNormalizedPosition(0.5f);
    Step(3);
    EXPECT_THAT(ScreenPoint(bar->HandleRect()).position, IsNear(Vector2(110, 50)));
    // The handle takes the share of the content that shows, 100 of 1,000.
    EXPECT_FLOAT_EQ(bar->Size(), 0.1f);
    // The handle is 10 high and can travel 90, so 9 pixels are a tenth of the way: 450 + 90 = 540.
    // The notch of the wheel then takes off 30.
    user.Drag({110, 53}, {0, 9}, 1);
    user.TurnWheel({50, 50}, {0, -1});
    scroll->content->SetOffsets({0, -100}, {100, 900});
    Step();
    // Moving the view itself, here by fractions that invite rounding errors, is no scrolling and
    // must add no fifth entry.
    scroll->GetRectTransform()->SetAnchoredPosition({77.7f, 33.3f});
    Step();
    EXPECT_EQ(Heard(), "450 540 510 100");
}

TEST_F(ScrollViews, KeepShortContentWhereItsPivotPutsIt) {
    // The content is shorter than the view and its pivot is at the top, so it must settle with its
    // upper edge at 100 although it is put at the bottom.
    scroll->content->SetPivot({0, 1});
    scroll->content->SetOffsets({0, 0}, {100, 40});
    StepFor(1.5);
    EXPECT_NEAR(scroll->content->OffsetMax().y, 100, 0.01);
}

}  // namespace
}  // namespace qz::test
