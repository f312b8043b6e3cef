/*
 * Simulates taps, presses and drags and checks what the input widgets report, in which order, and
 * how they affect the button and scroll view around them. Many tests share the fixture's one
 * button, attach callbacks that append words to `heard`, and compare the drained list after
 * acting. The raycaster tests query the hits at a screen point with the fixture's canvas switched
 * off. Pauses are chosen to lie on either side of a widget's time limit.
 */
#include "engine/physics/Collider.h"
#include "engine/platform/Window.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "frame/core/binding/ExtendsUtils.h"
#include "frame/core/component/QZBehaviour.h"
#include "runtime/text/Format.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestContent.h"
#include "tests/support/User.h"
#include "tests/support/Widgets.h"
#include "widgets/input/HitAreas.h"
#include "widgets/input/PerspectiveRaycaster.h"
#include "widgets/input/QZRaycasters.h"
#include "widgets/input/buttons/ButtonAids.h"
#include "widgets/input/buttons/ClickBehaviour.h"
#include "widgets/input/buttons/ScrollButtonDrag.h"
#include "widgets/input/buttons/SwitchButton.h"
#include "widgets/input/buttons/UIButtonScale.h"
#include "widgets/input/pointer/NoBlockPointerHandler.h"
#include "widgets/input/pointer/PressListeners.h"

namespace qz {
namespace {

using namespace engine;
using test::AddAt;
using test::AddBeside;
using test::MakeObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Pointer : public test::FrameworkTest {
protected:
    /// A button in the middle of the screen, inside a scroll view.
    void SetUp() override {
        FrameworkTest::SetUp();
        // Without inertia or movement limits the content stays exactly where a drag leaves it, so
        // its position can be compared with the drag distance. The button takes the default size
        // of 100 by 100.
        canvas = MakeObject(R"({"Canvas": {}, "QZGraphicRaycaster": {}, "children": {"View": {
            "RectTransform": {"sizeDelta": [400, 400]},
            "ScrollRect": {"content": "Content", "inertia": false, "movementType": "Unrestricted"},
            "children": {"Content": {"RectTransform": {}, "children": {
                "Button": {"RectTransform": {}, "Image": {}, "Button": {}}}}}}}})")
                     ->GetTransform();
        scroll = canvas->GetComponentInChildren<ScrollRect>();
        button = canvas->GetComponentInChildren<Button>();
        object = button->GetGameObject();
        Step();
    }

    // Accepts and ignores any arguments, so one helper serves events of differing signatures.
    auto Note(std::string text) {
        return [this, text](auto&&...) { heard.push_back(text); };
    }
    template <class T>
    void Listen(std::string text) {
        UIEventListenerMgr::RegisterEventListener<T>(object, Note(std::move(text)));
    }
    // Empties the log as it hands it over, so each expectation sees only what came since the
    // previous call.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    float PressTint() const { return button->Colors().pressedColor.r; }
    // The position is checked afterwards because a raycaster that shifts it for its own test has
    // to put it back, or the ones after it would look in the wrong place.
    std::vector<RaycastResult> HitsAt(Vector2 position) {
        const auto event = New<PointerEventData>();
        event->position = position;
        std::vector<RaycastResult> hits;
        EventSystem::Current()->RaycastAll(*event, hits);
        EXPECT_EQ(event->position, position);
        return hits;
    }

    test::User user{*this};
    Ref<Transform> canvas;
    Ref<ScrollRect> scroll;
    Ref<Button> button;
    Ref<GameObject> object;
    std::vector<std::string> heard;
};

// The order is part of what is checked: selection precedes the press, the single 30-pixel move
// both begins the drag and delivers its first drag event, and the release comes before the drag's
// end.
TEST_F(Pointer, EachListenerReportsItsEvent) {
    Listen<PointerEnterListener>("enter");
    Listen<SelectListener>("select");
    Listen<PointerDownListener>("down");
    Listen<BeginDragListener>("begin");
    Listen<DragListener>("drag");
    Listen<PointerUpListener>("up");
    Listen<EndDragListener>("end");
    Listen<PointerExitListener>("exit");
    user.Drag(button, {30, 0}, 1);
    EXPECT_THAT(Heard(), ElementsAre("enter", "select", "down", "begin", "drag", "up", "end", "exit"));

    UIEventListenerMgr::ClearAllEventListener(object);
    EXPECT_FALSE(object->GetComponent<PointerEventListener>());
    UIEventListenerMgr::RegisterEventListener<DragListener>(nullptr, Note("none"));
}

TEST_F(Pointer, CallbackListIsLiveAndTakesTheListenerWithItsLastEntry) {
    const auto listener = UIEventListenerMgr::AddEventListener<PointerDownListener>(object);
    const EventListenerDeleg twice = Note("twice");
    listener->AddEventCBFunc(twice);
    // Appends to the list while the list is being called. The addition is heard within the same
    // tap, so the calling loop has to cope with growth, and equal entries are kept side by side.
    listener->AddEventCBFunc([&](auto&&...) { listener->AddEventCBFunc(twice); });
    user.Tap(button);
    EXPECT_THAT(Heard(), ElementsAre("twice", "twice"));

    UIEventListenerMgr::SetEnableEventListener<PointerDownListener>(object, false);
    user.Tap(button);
    EXPECT_THAT(Heard(), IsEmpty());
    UIEventListenerMgr::SetEnableEventListener<PointerDownListener>(object, true);

    UIEventListenerMgr::ClearEventCallBack<PointerDownListener>(object);
    // Captures itself by reference, so it has to outlive its use. Removing the last entry from
    // inside its own call destroys the listener, which turns the reference below false.
    const EventListenerDeleg leave = [&](auto&&...) { listener->RemoveEventCBFunc(leave); };
    listener->AddEventCBFunc(leave);
    user.Tap(button);
    EXPECT_FALSE(listener);
}

TEST_F(Pointer, ClickToleratesSmallDragsButNotLongPresses) {
    UIEventListenerMgr::RegisterEventListener<PointerClickListener>(object, Note("click"), scroll);
    user.Tap(button);
    EXPECT_THAT(Heard(), ElementsAre("click"));

    user.Press(button);
    StepFor(1.2);
    // After 1.2 seconds the press is too long for a click, and the pressed colour's red has gone
    // from 0.78 to 1. The release must restore it, or later presses would keep the altered colour.
    EXPECT_EQ(PressTint(), 1);
    user.Release();
    EXPECT_EQ(PressTint(), 0.78f);
    EXPECT_THAT(Heard(), IsEmpty());

    // Steps are 12 pixels long. The first passes the drag threshold and scrolling counts from
    // there, so 24 pixels move the content by 12 and 60 pixels by 48. The two scrolls add up in
    // the last check.
    user.Drag(button, {0, 24}, 2);
    EXPECT_THAT(Heard(), ElementsAre("click"));
    user.Drag(button, {0, 60}, 5);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_NEAR(scroll->content->AnchoredPosition().y, 12 + 48, 0.01);
}

TEST_F(Pointer, LongPressIsReportedOnce) {
    Listen<PointerLongDownListener>("held");
    const auto listener = object->AddComponent<PointerDownUpListener>();
    listener->pointerDownAction = Note("down");
    listener->pointerLongAction = Note("long");
    listener->pointerUpAction = Note("up");
    user.Tap(button);
    // Waiting after the tap shows that the release cancelled the pending long press.
    StepFor(2);
    EXPECT_THAT(Heard(), ElementsAre("down", "up"));
    user.Press(button);
    StepFor(3);
    user.Release();
    EXPECT_THAT(Heard(), ElementsAre("down", "held", "long", "up"));
}

TEST_F(Pointer, HidingAnObjectEndsItsPressAndDrag) {
    Listen<PointerLongDownListener>("held");
    Listen<PointerClickListener>("click");
    object->AddComponent<PointerDownUpListener>()->pointerLongAction = Note("long");
    object->AddComponent<ScrollButtonDrag>()->onClick += Note("button");
    Step();
    user.Press(button);
    user.MoveBy({40, 0}, 2);
    // Hidden before the finger lifts, the object gets no release, so each widget has to drop its
    // press by itself. Otherwise the wait below could bring a late long press.
    object->SetActive(false);
    user.Release();
    object->SetActive(true);
    StepFor(2);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(PressTint(), 0.78f);
    user.Tap(button);
    EXPECT_THAT(Heard(), ElementsAre("button", "click"));
}

TEST_F(Pointer, NoBlockHandlerCountsReleasesAboveAndBelowOtherObjects) {
    const auto over = AddBeside<NoBlockClickHandler>(AddAt<Image>(canvas, {300, 600, 200, 200}));
    const auto under = AddBeside<NoBlockClickHandler>(AddAt<Image>(canvas, {300, 600, 200, 200}));
    // `under` now lies below the scroll view, while `over` covers the button. That the button
    // still clicks shows that `over` lets input through.
    under->GetTransform()->SetAsFirstSibling();
    under->clickTimes = 3;
    over->AddClickListener(Note("over"));
    under->AddClickListener(Note("under"));
    button->onClick += Note("button");
    Step();
    user.Tap({10, 10});
    user.Tap(button);
    EXPECT_THAT(Heard(), ElementsAre("button", "over"));

    test::User mouse{*this, test::User::kMouse};
    over->SetEnabled(false);
    button->onClick.Clear();
    // `under` needs three taps in a row. The pause of 0.9 seconds breaks the series, so that tap
    // counts as the first again; those after 0.5 and 0.7 seconds make two and three and give the
    // click. The last tap finds the count started over.
    for (const auto& [pause, clicks] : {std::pair{0.5, 0u}, {0.9, 0u}, {0.5, 0u}, {0.7, 1u}, {0.1, 0u}}) {
        StepFor(pause);
        mouse.Tap(button);
        EXPECT_EQ(Heard().size(), clicks);
    }
}

TEST_F(Pointer, NoBlockHandlerClicksForAPressAndAReleaseThatCameInOneFrame) {
    const auto handler = AddBeside<NoBlockClickHandler>(AddAt<Image>(canvas, {300, 600, 200, 200}));
    handler->AddClickListener(Note("click"));
    Step();
    const Vector2 at = test::ScreenPoint(handler).position;
    // Both events are sent before a step, so they fall into one frame. Comparing the button's
    // state from frame to frame would show it up throughout and miss the click.
    for (const auto kind : {InputEvent::Kind::MouseDown, InputEvent::Kind::MouseUp})
        Window::Get().Send({.kind = kind, .position = at, .button = 0});
    Step(3);
    EXPECT_THAT(Heard(), ElementsAre("click"));
}

TEST_F(Pointer, SwitchButtonCyclesItsGraphics) {
    const auto switcher = MakeObject(R"({"RectTransform": {}, "SwitchButton": {"_switchGraphics": ["A", "B", "C"]},
        "children": {"A": {"Image": {}}, "B": {"Image": {}}, "C": {"Image": {}}}})",
                                     canvas)
                              ->GetComponent<SwitchButton>();
    switcher->onClickInt += [&](int index) { heard.push_back(ToText(index)); };
    switcher->onClickBool += [&](bool selected) { heard.push_back(ToText(selected)); };
    Step();
    // From index 0, three taps lead to 1, 2 and back to 0. The bool event says True for index 1
    // and False for 2 and 0.
    for (int i = 0; i < 3; ++i) user.Tap(switcher);
    // The muted change raises no event, and setting the index it already has raises none either,
    // so the log ends with the third tap.
    switcher->SetIndexMute(2);
    switcher->SetIndex(2);
    EXPECT_THAT(Heard(), ElementsAre("1", "True", "2", "False", "0", "False"));
    EXPECT_EQ(switcher->TargetGraphic()->Name(), "C");
    EXPECT_EQ(switcher->GetComponentsInChildren<Image>().size(), 1u);
}

TEST_F(Pointer, AuthoredAidsFollowInteractableAndToggleStates) {
    const auto root = MakeObject(R"({"children": {"On": {}, "Off": {}, "Unchecked": {},
        "Toggle": {"Toggle": {}, "InvertedToggleEvent": {
            "onValueChangedInverse": [{"target": "../Unchecked", "method": "SetActive"}]}},
        "Button": {"SetButtonInteractable": {"target": ".", "delayTime": 1}, "CustomButton": {
            "onInteractableChanged": [{"target": "../On", "method": "SetActive"}],
            "onInteractableChangedInverse": [{"target": "../Off", "method": "SetActive"}]}}}})");
    const auto shown = [&](const char* name) {
        return root->GetTransform()->Find(name)->GetGameObject()->ActiveSelf();
    };
    // The delay is one second, so 0.9 and then 1.1 seconds lie on either side of it.
    StepFor(0.9);
    EXPECT_TRUE(!shown("On") && shown("Off"));
    StepFor(0.2);
    EXPECT_TRUE(shown("On") && !shown("Off"));
    root->GetComponentInChildren<Toggle>()->SetIsOn(true);
    EXPECT_FALSE(shown("Unchecked"));
}

TEST_F(Pointer, DraggingAScrollButtonScrollsWithoutAClick) {
    object->AddComponent<ScrollButtonDrag>()->onClick += Note("click");
    Step();
    user.Drag(button, {0, 60}, 5);
    EXPECT_NEAR(scroll->content->AnchoredPosition().y, 48, 0.01);
    EXPECT_THAT(Heard(), IsEmpty());
    user.Tap(button);
    EXPECT_THAT(Heard(), ElementsAre("click"));
}

TEST_F(Pointer, ClickBehaviourLastsAsLongAsItsCallbacks) {
    const EventListenerDeleg a = Note("a"), b = Note("b");
    for (const auto& callback : {a, b}) ClickBehaviour::RegisterEventListener(object, callback);
    user.Tap(button);
    for (const auto& callback : {a, b}) ClickBehaviour::UnRegisterEventListener(object, callback);
    // Registered again before a frame has passed since the list ran empty: `b` must not be lost
    // with the old component, and is heard once.
    ClickBehaviour::RegisterEventListener(object, b);
    user.Tap(button);
    EXPECT_THAT(Heard(), ElementsAre("a", "b", "b"));
    ClickBehaviour::UnRegisterEventListener(object, b);
    Step();
    EXPECT_FALSE(object->GetComponent<ClickBehaviour>());
}

TEST_F(Pointer, PressSwellsAButtonFromItsScaleAtTheFirstPress) {
    EXPECT_FALSE(ExtendsUtils::AddSoundUIClick(button, nullptr, false));
    ASSERT_TRUE(ExtendsUtils::AddSoundUIClick(button, Note("click")));
    Step();
    // Set after the effect was attached, because the resting scale is taken at the first press:
    // here 2, with a full swell of a tenth more, 2.2.
    button->GetTransform()->SetLocalScale({2, 2, 1});
    user.Press(button);
    StepFor(0.1);
    EXPECT_GT(button->GetTransform()->LocalScale().x, 2);
    user.Release();
    // Pressed again while still shrinking. Taking the resting scale anew here would pick up a
    // value above 2 and let quick presses grow the button beyond 2.2.
    user.Press(button);
    StepFor(0.3);
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 2.2f);
    user.Release();
    StepFor(0.3);
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().y, 2);
    EXPECT_THAT(Heard(), ElementsAre("click", "click"));

    // Hidden while pressed, it shows up at rest and swells again at the next press.
    user.Press(button);
    StepFor(0.3);
    object->SetActive(false);
    user.Release();
    object->SetActive(true);
    StepFor(0.3);
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 2);
    user.Press(button);
    StepFor(0.3);
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 2.2f);
}

TEST_F(Pointer, AntiFrequentButtonRestsAfterAClickUntilItsViewGoes) {
    const auto view = AddBeside<QZBehaviour>(canvas);
    ExtendsUtils::AddAntiFrequentClick(button, Note("click"), view);
    user.Tap(button);
    // The button still rests at 1.8 seconds. The lost tap does not prolong the rest, as a tap 0.3
    // seconds later is heard.
    StepFor(1.8);
    user.Tap(button);
    EXPECT_THAT(Heard(), ElementsAre("click"));
    StepFor(0.3);
    user.Tap(button);
    EXPECT_THAT(Heard(), ElementsAre("click"));
    // The last click has put the button to rest again, and with the view gone nothing ends that
    // rest.
    DestroyImmediate(view);
    StepFor(3);
    EXPECT_FALSE(button->Enabled());
}

TEST_F(Pointer, HitAreasCatchThePointerAndDrawNothing) {
    const Rect screen{0, 0, 720, 1280};
    object->AddComponent<ClickArea>();
    button->onClick += Note("click");
    const std::vector<Ref<Graphic>> areas{AddAt<QZTouchArea>(canvas, {0, 0, 50, 50}),
                                          AddAt<NonDrawingGraphic>(canvas, {100, 0, 50, 50}),
                                          AddAt<InvisibleImage>(canvas, {200, 0, 50, 50})};
    Step(3);
    EXPECT_EQ(test::CountPixels(*test::Screenshot(), screen, test::IsColor("white")), 100 * 100);
    for (const auto& area : areas) {
        EXPECT_EQ(HitsAt(test::ScreenPoint(area).position).at(0).gameObject, area->GetGameObject());
    }
    // Offsets from the button's centre. Its half size is 50, and the click area adds 20 sideways
    // and 10 upwards, so (69, 59) is just inside while 71 across and 61 up are just outside.
    for (const Vector2& offset : {Vector2(69, 59), Vector2(71, 0), Vector2(0, 61)})
        user.Tap(Vector2(360, 640) + offset);
    EXPECT_THAT(Heard(), ElementsAre("click"));
}

TEST_F(Pointer, SortingOrderDecidesBetweenNearlyEqualDistances) {
    canvas->GetGameObject()->SetActive(false);
    // The boxes are one unit deep, so their faces lie at 1.00001 and 1.00003, with the canvas at
    // 1.00005. Bare distance would give Near, Sorted, Ui.
    MakeObject(R"({"Camera": {"orthographic": true, "nearClipPlane": 0}, "QZPhysicsRaycaster": {}, "children": {
        "Near": {"Transform": {"localPosition": [0, 0, 1.50001]}, "BoxCollider": {}},
        "Sorted": {"Transform": {"localPosition": [0, 0, 1.50003]}, "BoxCollider": {},
                   "QZPhysicsSortLayer": {"sortingOrder": 2}},
        "Ui": {"Canvas": {"renderMode": "ScreenSpaceCamera", "worldCamera": "..", "planeDistance": 1.00005,
                          "sortingOrder": 1},
               "QZGraphicRaycaster": {}, "Image": {}}}})");
    Step();
    for (const RaycastResult& hit : HitsAt({360, 640})) {
        heard.push_back(hit.gameObject->Name());
        // The distances are reported as exactly 1, which makes them tie and leaves the choice to
        // the sorting orders 2 and 1, with the box that has none last.
        EXPECT_EQ(hit.distance, 1);
    }
    EXPECT_THAT(Heard(), ElementsAre("Sorted", "Ui", "Near"));
}

TEST_F(Pointer, TiltedCanvasIsHitWhereItIsSeen) {
    canvas->GetGameObject()->SetActive(false);
    const auto camera = MakeObject(R"({"Camera": {"orthographic": true}, "children": {"Ui": {
        "Canvas": {"renderMode": "ScreenSpaceCamera", "worldCamera": ".."}, "PerspectiveRaycaster": {},
        "children": {"Spot": {"RectTransform": {"anchoredPosition": [250, 200], "sizeDelta": [10, 10]}, "Image": {}}}
        }}})")
                            ->GetComponent<Camera>();
    const auto raycaster = camera->GetComponentInChildren<PerspectiveRaycaster>();
    const auto spot = raycaster->GetTransform()->Find("Spot");
    Step();
    // The spot is placed from the screen's centre: 360 + 250 and 640 + 200.
    EXPECT_EQ(HitsAt({610, 840}).size(), 1u);
    // No step follows a change of scale, so the raycaster has to work with the current values at
    // each query. The spot must be hit where it appears and no longer at its untilted place.
    for (const Vector2& scale : {Vector2(0.6f, 1), Vector2(1, 0.8f), Vector2(0.7f, 0.5f)}) {
        raycaster->XScale = scale.x;
        raycaster->YScale = scale.y;
        const Vector2 seen(camera->WorldToScreenPoint(raycaster->GetPerspectivePosition(spot->Position(), camera)));
        EXPECT_EQ(HitsAt(seen).size(), 1u);
        EXPECT_THAT(HitsAt({610, 840}), IsEmpty());
    }
}

}  // namespace
}  // namespace qz
