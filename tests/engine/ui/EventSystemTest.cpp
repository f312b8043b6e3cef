/*
 * Checks which events reach which object and in what order, for touches, the mouse and keys, and
 * which objects a ray finds. Most tests note events or names in the fixture's log and compare the
 * whole string, so a missing, extra or misplaced event fails. Heard empties that log as it returns
 * it, and some tests call it just to discard what came before.
 */
#include "engine/physics/Collider.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/EventTrigger.h"
#include "engine/ui/controls/ScrollRect.h"
#include "tests/engine/ui/PointerFixture.h"

namespace qz::test {
namespace {

using namespace engine;

class PointerEvents : public PointerFixture {
protected:
    /// Notes every event of the object but the per-frame one.
    Ref<EventTrigger> Listen(const Ref<Component>& object) {
        const auto trigger = AddBeside<EventTrigger>(object);
        // The handlers keep a reference to the entry for its name, so the list of entries must
        // outlive the trigger, not just this loop.
        for (const Type::EnumEntry& entry : TypeOf<EventTriggerType>().EnumEntries()) {
            const auto type = static_cast<EventTriggerType>(entry.value);
            if (type != EventTriggerType::UpdateSelected)
                trigger->On(type) += [this, &entry](BaseEventData&) { Note(entry.name); };
        }
        return trigger;
    }

    // The box is fully transparent and, by default, covers the screen. Rays find it nonetheless,
    // and its name is what HitsAt reports.
    static Ref<Image> Named(const char* name, const Ref<Component>& parent, Rect area = {0, 0, 200, 200}) {
        const auto box = AddBox(parent, "#00000000", area);
        box->SetName(name);
        return box;
    }

    // Asks the system directly, with no pointer events involved, and returns the names from front
    // to back. It shares the log with the handlers, so entries left there would come first in the
    // result.
    std::string HitsAt(Vector2 point) {
        // Lets changes just made to objects and canvases take effect before the ray is cast.
        Step();
        PointerEventData event;
        event.position = point;
        std::vector<RaycastResult> hits;
        EventSystem::Current()->RaycastAll(event, hits);
        for (const RaycastResult& hit : hits) Note(hit.gameObject->Name());
        return Heard();
    }
};

TEST_F(PointerEvents, ComeInOrderAndAnObjectThatTakesItsOwnDragKeepsItsClick) {
    Listen(AddBox(canvas, "red"));
    user.Press({20, 20});
    EXPECT_EQ(Heard(), "PointerEnter Select PointerDown InitializePotentialDrag");
    // Nine pixels stay below the drag threshold, so nothing is reported yet.
    user.MoveBy({9, 0});
    EXPECT_EQ(Heard(), "");
    // Two moves of one pixel reach 10 and then 11. The drag begins at 10 and sends its first Drag
    // at once, hence two of them.
    user.MoveBy({2, 0}, 2);
    user.Release();
    EXPECT_EQ(Heard(), "BeginDrag Drag Drag PointerUp PointerClick Drop EndDrag PointerExit");
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverGameObject(0));

    // The pointer ends at 170, outside the box. PointerExit therefore comes before the drag
    // begins, and neither a click nor a Drop follows. Select is missing because the box is still
    // selected.
    user.Drag({20, 20}, {150, 0}, 1);
    EXPECT_EQ(Heard(), "PointerEnter PointerDown InitializePotentialDrag PointerExit BeginDrag Drag PointerUp EndDrag");
    // A tap on empty ground takes the selection away.
    user.Tap({150, 150});
    EXPECT_EQ(Heard(), "Deselect");
}

TEST_F(PointerEvents, ADragThatAnotherObjectTakesEndsThePressWithoutAClick) {
    const auto scroll = AddAt<ScrollRect>(canvas);
    const auto button = AddBeside<Button>(AddBox(scroll, "red"));
    button->onClick += [&] { Note("click"); };
    user.Press(button);
    // The button takes no drags, so the drag goes to the scroll view above it. The pointer returns
    // to where it was pressed, which shows that the drag and not the place of release costs the
    // click.
    user.MoveBy({0, 15});
    user.MoveBy({0, -15});
    user.Release();
    EXPECT_EQ(Heard(), "");
    // The lost click concerns that one press; the next tap works.
    user.Tap(button);
    EXPECT_EQ(Heard(), "click");
}

TEST_F(PointerEvents, ReachEveryEnabledHandlerOfTheNearestObjectEvenAfterOneFails) {
    const auto outer = AddAt<Button>(canvas);
    const auto inner = AddAt<Button>(outer);
    // Two buttons on one object must both hear a click, and the exception of the first must not
    // stop the second.
    const auto twin = AddBeside<Button>(inner);
    const auto label = AddBox(inner, "red");
    outer->onClick += [&] { Note("outer"); };
    inner->onClick += [] { throw Exception("broken"); };
    twin->onClick += [&] { Note("twin"); };
    // The label handles nothing, so the click climbs to the nearest object that does and stops
    // there: outer stays silent.
    user.Tap(label);
    EXPECT_EQ(Heard(), "twin");
    EXPECT_EQ(TakeLogs("broken"), 1);
    // Disabled handlers don't count, so the search goes on to outer.
    inner->SetEnabled(false);
    twin->SetEnabled(false);
    user.Tap(label);
    EXPECT_EQ(Heard(), "outer");
}

TEST_F(PointerEvents, SurviveTheDestructionOfTheirObjectOrSystemInAnyHandler) {
    using enum EventTriggerType;
    for (const auto type : {PointerEnter, Select, PointerDown, BeginDrag, Drag, PointerUp, PointerClick, EndDrag}) {
        const auto trigger = AddBeside<EventTrigger>(AddBox(canvas, "red"));
        // Destroys both the object and the event system while the system is in the middle of
        // sending the event. Nothing after the handler may rely on either, and the next round
        // needs a current system again.
        trigger->On(type) += [&](BaseEventData&) {
            DestroyImmediate(trigger->GetGameObject());
            DestroyImmediate(EventSystem::Current()->GetGameObject());
        };
        // A drag that starts and ends on the box, in moves of 20 pixels, brings about each of the
        // listed events, the click included.
        user.Drag({20, 20}, {40, 0}, 2);
        // The trigger is gone only if its handler ran, so this also proves that the event was
        // sent. The message names the event concerned.
        EXPECT_FALSE(trigger) << Value(type).ToString();
    }
}

TEST_F(PointerEvents, TheMouseHoversAndScrollsAndKeysGoToTheSelection) {
    const auto trigger = Listen(AddBox(canvas, "red"));
    // A mouse enters and leaves objects without being pressed, unlike the touches in the tests
    // above.
    User mouse(*this, User::kMouse);
    mouse.MoveTo({20, 20});
    mouse.TurnWheel({20, 20}, {0, 1});
    mouse.MoveTo({150, 20});
    EXPECT_EQ(Heard(), "PointerEnter Scroll PointerExit");

    // No pointer is involved here: the keys go to whatever object is selected.
    EventSystem::Current()->SetSelectedGameObject(trigger->GetGameObject());
    for (const KeyCode key : {KeyCode::UpArrow, KeyCode::Return, KeyCode::Escape}) user.HitKey(key);
    EXPECT_EQ(Heard(), "Select Move Submit Cancel");
    // The update comes before the keys are passed on. Marking it as used keeps them back, so
    // Return no longer submits.
    trigger->On(EventTriggerType::UpdateSelected) += [](BaseEventData& event) { event.used = true; };
    user.HitKey(KeyCode::Return);
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerEvents, AnAuthoredSystemTakesOverAndDisablingItEndsThePress) {
    Listen(AddBox(canvas, "red"));
    // Uses the system that is there by default first, so that the authored one has to take over
    // from it.
    user.Tap({150, 150});
    const auto authored = GameObject::Create()->AddComponent<EventSystem>();
    // Above the 40 pixels moved below, so that the missing BeginDrag shows whose threshold
    // applies.
    authored->pixelDragThreshold = 50;
    user.Press({20, 20});
    Heard();
    user.MoveBy({40, 0});
    // The press is ended at once, without a click. The release and the tap that follow add nothing
    // to the log.
    authored->SetEnabled(false);
    user.Release();
    user.Tap({20, 20});
    EXPECT_EQ(Heard(), "PointerUp PointerExit");
}

TEST_F(PointerEvents, RaysFollowTheDrawingOrderAndTheFilters) {
    const auto low = Named("low", canvas);
    const auto high = Named("high", canvas);
    // The mask limits hits as well as drawing, so this box is found at x = 20 but not at x = 80.
    Named("masked", AddAt<RectMask2D>(high, {0, 0, 50, 50}));
    EXPECT_EQ(HitsAt({20, 20}), "masked high low");
    EXPECT_EQ(HitsAt({80, 20}), "high low");

    // A nested canvas takes its graphics out of the outer canvas's rays. They are found again once
    // it has a raycaster of its own.
    const auto nested = AddBeside<Canvas>(low);
    EXPECT_EQ(HitsAt({80, 20}), "high");
    AddBeside<GraphicRaycaster>(low);
    EXPECT_EQ(HitsAt({80, 20}), "high low");
    // With its own sorting the nested canvas comes to the front, and the hits follow the order of
    // drawing.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(1);
    EXPECT_EQ(HitsAt({80, 20}), "low high");

    // One setting removes low alone. The group's alpha of 0 doesn't remove high, but its
    // blocksRaycasts does, along with the masked box below it.
    low->raycastTarget = false;
    const auto group = AddBeside<CanvasGroup>(high);
    group->SetAlpha(0);
    EXPECT_EQ(HitsAt({80, 20}), "high");
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitsAt({20, 20}), "");
}

TEST_F(PointerEvents, CollidersAndACameraCanvasAreHitNearestFirst) {
    const auto camera = GameObject::Create()->AddComponent<PhysicsRaycaster>()->EventCamera();
    const auto ball = GameObject::Create("ball")->AddComponent<SphereCollider>();
    const auto crate = GameObject::Create("crate")->AddComponent<BoxCollider>();
    ball->center = {0, 0, 20};
    // The crate is stretched to 4 along its own x axis and turned so that this axis runs away from
    // the camera. It spans 3 to 7 in depth, in front of the ball at 20.
    crate->GetTransform()->SetPositionAndRotation({0, 0, 5}, FromEuler({0, 90, 0}));
    crate->GetTransform()->SetLocalScale({4, 1, 1});
    Named("panel", canvas);
    // An overlay canvas comes before whatever the camera sees, at any distance.
    EXPECT_EQ(HitsAt({100, 100}), "panel crate ball");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // At a distance of 10 the panel falls between the crate and the ball.
    canvas->SetPlaneDistance(10);
    EXPECT_EQ(HitsAt({100, 100}), "crate panel ball");
    // Ten pixels off the middle the ray passes the distant ball but still meets the near crate; at
    // 50 it misses both.
    EXPECT_EQ(HitsAt({110, 100}), "crate panel");
    EXPECT_EQ(HitsAt({150, 100}), "panel");

    // A default ray starts at the origin and runs forward. It meets the crate at 5 - 2 = 3 and the
    // ball, whose radius is 0.5, at 19.5.
    const std::vector<RaycastHit> hits = Physics::RaycastAll({});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_THAT(hits[0].point, IsNear(Vector3(0, 0, 3)));
    EXPECT_THAT(hits[0].normal, IsNear(-kForward));
    EXPECT_FLOAT_EQ(hits[1].distance, 19.5f);
    // The bounds follow the axes of the world, so the length of 4 shows up along z.
    EXPECT_THAT(crate->GetBounds().size, IsNear(Vector3(1, 1, 4)));
    // The ray starts inside the crate, which doesn't count as a hit, and the ball is 14.5 away,
    // beyond the limit of 10.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 5}}, 10));
    // The mask ~1 leaves out layer 0, where both objects are.
    EXPECT_FALSE(Physics::Raycast({}, 100, ~1));
}

}  // namespace
}  // namespace qz::test
