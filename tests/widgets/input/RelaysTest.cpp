/*
 * Checks components that pass pointer events on to other objects or turn them into reports of
 * their own: a trigger listener, layers that scroll a list beneath them, timed presses, and a
 * spotlight that lets just its target through. A simulated user acts on a small canvas, and
 * callbacks note what arrives. A relay can easily deliver an event twice, so the expectations
 * check exact counts and order, not only arrival. The last test renders the spotlight and reads
 * pixels.
 */
#include "engine/assets/Resources.h"
#include "engine/render/Shader.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/engine/ui/PointerFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestContent.h"
#include "tests/support/UiTest.h"
#include "widgets/input/pointer/EventPermeate.h"
#include "widgets/input/pointer/PressBehaviour.h"
#include "widgets/input/pointer/TouchScroll.h"
#include "widgets/input/pointer/XEventTriggerListener.h"

namespace qz {
namespace {

using namespace engine;
using test::AddAt;
using test::AddBeside;
using Relays = test::PointerFixture;

/// Notes the presses that reach its object.
class PressCounter : public Script, public IPointerDownHandler {
    QZ_TYPE(PressCounter, Script, "Test.PressCounter", IPointerDownHandler)

public:
    void OnPointerDown(PointerEventData&) override { ++presses; }
    // A count and not a flag, because overlapping layers deliver one press more than once.
    int presses = 0;
};

/// Notes, in order, the submits and clicks that reach its object.
class SubmitAndClick : public Script, public ISubmitHandler, public IPointerClickHandler {
    QZ_TYPE(SubmitAndClick, Script, "Test.SubmitAndClick", ISubmitHandler, IPointerClickHandler)

public:
    void OnSubmit(BaseEventData&) override { heard.push_back("submit"); }
    void OnPointerClick(PointerEventData&) override { heard.push_back("click"); }
    std::vector<std::string> heard;
};

TEST_F(Relays, AListenerThatIsNotInteractableDropsAClickButKeepsItsSubmitEntry) {
    // Authored entries come in two forms, the named click handler and the `triggers` list keyed by
    // event. Both targets start hidden, so a visible one proves that its entry ran.
    const auto object = test::MakeObject(R"({"RectTransform": {"sizeDelta": [100, 100]}, "Image": {},
        "XEventTriggerListener": {"doubleClickInterval": 0.3,
            "onPointerClickHandler": [{"target": "Clicked", "method": "SetActive", "argument": true}],
            "triggers": [{"eventID": "Submit",
                          "callback": [{"target": "Submitted", "method": "SetActive", "argument": true}]}]},
        "children": {"Clicked": {"active": false}, "Submitted": {"active": false}}})",
                                         canvas->GetTransform());
    const auto listener = object->GetComponent<XEventTriggerListener>();
    const auto clicked = object->GetTransform()->Find("Clicked")->GetGameObject();
    const auto submitted = object->GetTransform()->Find("Submitted")->GetGameObject();
    EXPECT_FLOAT_EQ(listener->doubleClickInterval, 0.3f);
    std::vector<std::string> heard;
    listener->onPointerDownHandler += [&](PointerEventData&) { heard.push_back("down"); };
    user.Tap(listener);
    EXPECT_TRUE(clicked->ActiveSelf());
    EXPECT_EQ(heard, std::vector<std::string>{"down"});

    clicked->SetActive(false);
    listener->interactable = false;
    user.Tap(listener);
    EXPECT_FALSE(clicked->ActiveSelf());
    // The press callback added in code is silenced along with the click, so the count stays at
    // one.
    EXPECT_EQ(heard.size(), 1u);
    // Submit reaches the selected object through the Return key, not the pointer, and
    // `interactable` does not hold it back.
    EventSystem::Current()->SetSelectedGameObject(object);
    user.HitKey(KeyCode::Return);
    EXPECT_TRUE(submitted->ActiveSelf());
}

/// A scroll view of 200 by 200 whose content holds two overlapping buttons, under a full-screen layer.
class TouchScrolls : public test::PointerFixture {
protected:
    TouchScrolls() {
        scroll = AddAt<ScrollRect>(canvas, {0, 0, 200, 200});
        // Gives the list a surface that the pointer can hit where no button lies.
        AddBeside<Image>(scroll)->SetColor(Color::Clear());
        scroll->content = AddAt<RectTransform>(scroll, {0, 0, 200, 200});
        scroll->horizontal = false;
        scroll->inertia = false;
        scroll->movementType = MovementType::Unrestricted;
        lower = AddBeside<Button>(AddBox(scroll->content, "white", {50, 50, 100, 100}));
        // Added after `lower` at the same place, so it covers it.
        upper = AddBeside<Button>(AddBox(scroll->content, "red", {50, 50, 100, 100}));
        lower->onClick += [this] { Note("lower"); };
        upper->onClick += [this] { Note("upper"); };
        layer = AddLayer();
        Step();
    }

    // Layers note the same word, so one click that reaches two of them reads `layer layer`.
    Ref<TouchScroll> AddLayer() {
        const auto image = AddBox(canvas, "white", {0, 0, 200, 200});
        image->SetColor(Color::Clear());
        const auto added = AddBeside<TouchScroll>(image);
        added->onPointerClickAction = [this](PointerEventData&) { Note("layer"); };
        return added;
    }

    Ref<ScrollRect> scroll;
    Ref<Button> lower;
    Ref<Button> upper;
    Ref<TouchScroll> layer;
};

TEST_F(TouchScrolls, ADragScrollsTheListAndAClickReachesOnlyTheTopMostOther) {
    const float before = scroll->content->AnchoredPosition().y;
    user.Drag({100, 20}, {0, 60}, 6);
    // From where the drag began, past the threshold of 10.
    EXPECT_NEAR(scroll->content->AnchoredPosition().y - before, 50, 1);
    // The layer took the press and the drag, and so the click; under it lies only the list.
    EXPECT_EQ(Heard(), "layer");
    // The layer reports its own click first and then passes it to `upper`; `lower`, covered at the
    // same place, gets none.
    user.Tap(upper);
    EXPECT_EQ(Heard(), "layer upper");
}

TEST_F(TouchScrolls, OverlappingLayersHandAnEventOnOnceEach) {
    const auto top = AddLayer();
    // Sits on the covered button, so the count also shows that a press, unlike a click, goes on
    // past `upper`.
    const auto counter = AddBeside<PressCounter>(lower);
    Step();
    user.Tap({100, 140});
    // The top layer hands the press to the one below and to the button; that one hands it to the button only, and
    // the click goes down one layer and stops where it came from.
    EXPECT_EQ(counter->presses, 2);
    EXPECT_EQ(Heard(), "layer layer");
    const float before = scroll->content->AnchoredPosition().y;
    // Four steps of 10, less the first for the threshold, give 30. If both layers moved the list
    // for the same drag, it would travel twice as far.
    user.Drag({100, 20}, {0, 40}, 4);
    EXPECT_NEAR(scroll->content->AnchoredPosition().y - before, 30, 1);
}

TEST_F(Relays, APressIsReportedOnceLongEnoughAndItsEndOnRelease) {
    const auto box = AddBox(canvas, "white");
    const auto press = PressBehaviour::Get(box->GetGameObject());
    EXPECT_EQ(PressBehaviour::Get(box->GetGameObject()), press);
    std::vector<std::string> heard;
    // Asks for half a second of pressing and a pressure of 0, which rules no press out.
    press->Init([&](const Ref<GameObject>&, bool ready) { heard.push_back(ready ? "ready" : "end"); }, 0.5f, 0);
    user.Press(box);
    StepFor(0.4);
    user.Release();
    // Released too early, the press yields no `end` either: an end is reported only for a press
    // that was ready.
    EXPECT_TRUE(heard.empty());

    user.Press(box);
    StepFor(0.45);
    EXPECT_TRUE(heard.empty());
    StepFor(0.1);
    EXPECT_EQ(heard, std::vector<std::string>{"ready"});
    EXPECT_TRUE(press->isPressConditionReady());
    user.Release();
    EXPECT_EQ(heard, (std::vector<std::string>{"ready", "end"}));

    // Hidden in mid-press, it forgets the press: shown again with no finger down, it reports nothing.
    user.Press(box);
    StepFor(0.6);
    box->GetGameObject()->SetActive(false);
    user.Release();
    box->GetGameObject()->SetActive(true);
    StepFor(1);
    EXPECT_FALSE(press->isPressConditionReady());
    // The third entry is the `ready` from before the hiding; no `end` follows it.
    EXPECT_EQ(heard.size(), 3u);

    // A pressure beyond any finger's keeps it from being ready.
    press->Init([&](const Ref<GameObject>&, bool ready) { heard.push_back(ready ? "ready" : "end"); }, 0.1f, 2);
    user.Press(box);
    // Three times the 0.1 seconds asked for, so only the pressure can hold the report back.
    StepFor(0.3);
    user.Release();
    EXPECT_EQ(heard.size(), 3u);
    PressBehaviour::Remove(box->GetGameObject());
    Step();
    EXPECT_FALSE(box->GetComponent<PressBehaviour>());
}

/// A spotlight over the whole screen on a target button at (80, 80), 40 wide, beside another button.
class Spotlights : public test::PointerFixture {
protected:
    Spotlights() {
        other = AddBeside<Button>(AddBox(canvas, "white", {0, 0, 40, 40}));
        other->onClick += [this] { Note("other"); };
        // Centred on the 200 by 200 canvas, which puts the hole's centre at (0, 0) in the canvas's
        // own coordinates.
        target = AddBeside<Button>(AddBox(canvas, "white", {80, 80, 40, 40}));
        target->onClick += [this] { Note("target"); };
        const auto shade = AddBox(canvas, "black", {0, 0, 200, 200});
        // A clone, because the spotlight writes its centre and radius into the material and the
        // default one is shared.
        shade->SetMaterial(Graphic::DefaultMaterial()->Clone());
        // Kept inactive until the target is set, so that the spotlight already has its target when
        // it wakes.
        shade->GetGameObject()->SetActive(false);
        spotlight = AddBeside<EventPermeate>(shade);
        spotlight->target = target->GetGameObject();
        shade->GetGameObject()->SetActive(true);
        Step();
    }

    Ref<Button> other;
    Ref<Button> target;
    Ref<EventPermeate> spotlight;
};

TEST_F(Spotlights, ShrinkTheHoleAndLetOnlyTheTargetActOnce) {
    // From the middle of the target to the canvas's corners, then to the circle through the target's corners.
    EXPECT_EQ(spotlight->material->GetVector("_Center"), Vector4(0, 0, 0, 0));
    const float start = spotlight->material->GetFloat("_Silder");
    // The distance from the centre to a canvas corner, about 141. The tolerance allows for the
    // shrinking done during the fixture's own step.
    EXPECT_NEAR(start, std::sqrt(2.f) * 100, 1);
    StepFor(0.3);
    const float midway = spotlight->material->GetFloat("_Silder");
    EXPECT_LT(midway, start);
    EXPECT_GT(midway, spotlight->diameter);
    StepFor(3);
    // Half the diagonal of the 40-wide target, about 28.3, so its corners just stay in view.
    EXPECT_NEAR(spotlight->material->GetFloat("_Silder"), std::sqrt(2.f) * 20, 0.1);
    EXPECT_FLOAT_EQ(spotlight->current, spotlight->material->GetFloat("_Silder"));

    // One tap on another button and one on bare shade; both are swallowed.
    user.Tap(other);
    user.Tap({10, 180});
    EXPECT_EQ(Heard(), "");
    user.Tap(target);
    EXPECT_EQ(Heard(), "target");

    // A toggle target flips once per click.
    const auto toggle = AddBeside<Toggle>(target);
    user.Tap(target);
    // The toggle starts off, so one flip leaves it on. Acting on both a submit and a click would
    // flip it back.
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(Spotlights, GiveATargetThatIsNoControlASubmitAndThenTheClick) {
    const auto plain = AddBeside<SubmitAndClick>(AddBox(canvas, "white", {140, 140, 40, 40}));
    // Under the spotlight's shade, as the buttons are.
    plain->GetTransform()->SetSiblingIndex(0);
    // The target is changed while the spotlight is active, and the next taps already follow it.
    spotlight->target = plain->GetGameObject();
    // Reached beside the target, the spotlight passes nothing on.
    user.Tap({10, 180});
    EXPECT_TRUE(plain->heard.empty());
    user.Tap(plain);
    EXPECT_EQ(plain->heard, (std::vector<std::string>{"submit", "click"}));
}

using SpotlightShader = test::UiTest;

TEST_F(SpotlightShader, DarkensAllButTheHoleAroundTheTarget) {
    const auto canvas = test::MakeObject(R"({"Canvas": {"sortingOrder": 100}, "children": {
        "Target": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [100, 100],
                   "sizeDelta": [40, 40]}, "Image": {"color": "red"}},
        "Shade": {"active": false, "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                  "Image": {"color": "black"}, "EventPermeate": {"target": "../Target"}}}})");
    const auto shade = canvas->GetTransform()->Find("Shade")->GetGameObject();
    // Set while the shade is inactive, so the spotlight finds this material when it wakes.
    shade->GetComponent<Image>()->SetMaterial(std::make_shared<Material>(Resources::Load<Shader>("QZFrame/Spotlight")));
    shade->SetActive(true);
    // Gives the hole time to finish shrinking; before that it would reach the pixels expected to
    // be black.
    StepFor(3);
    const auto shot = test::Screenshot();
    EXPECT_EQ(shot->GetPixel(100, 100).r, 255);
    EXPECT_EQ(shot->GetPixel(100, 100).g, 0);
    EXPECT_EQ(shot->GetPixel(10, 10), (Color32{0, 0, 0, 255}));
    // This pixel is 40 above the target's centre, beyond the final radius of about 28.3.
    EXPECT_EQ(shot->GetPixel(100, 140), (Color32{0, 0, 0, 255}));
}

}  // namespace
}  // namespace qz
