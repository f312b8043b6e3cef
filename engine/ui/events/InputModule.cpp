/*
 * Turns a frame's input events into calls on the handlers of objects. Process first updates the
 * selected object, then forgets lifted fingers, then passes each input on to the mouse, touch or
 * key path. Mouse and touch share their steps: MoveTo raycasts, hovers and drags, then Press or
 * Release acts on what was hit. The data in pointers_ carries press, drag and hover from one event
 * to the next, while keys go to the selected object.
 */
#include "engine/ui/events/InputModule.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"

namespace qz::engine {
namespace {

using Kind = InputEvent::Kind;

// Button b has the id kMouse - b, so mouse ids are negative and the sign tells them from fingers.
constexpr int kMouse = -1;
constexpr int kMouseButtons = 3;

// Compares the old chain of ancestors with the new one and tells only the objects that differ.
// Moving from one child of a panel to another sends an exit and an enter to the children, and
// nothing to the panel.
void Hover(PointerEventData& pointer, const Ref<GameObject>& object) {
    if (pointer.pointerEnter == object) return;
    std::vector<Ref<GameObject>> chain;
    for (const Transform* at = object ? object->GetTransform().Get() : nullptr; at; at = at->Parent().Get())
        chain.push_back(at->GetGameObject());
    // The exit handlers already see the new hovered list, while pointerEnter still names the old
    // object.
    const std::vector<Ref<GameObject>> before = std::exchange(pointer.hovered, chain);
    for (const Ref<GameObject>& left : before) {
        if (!std::ranges::count(chain, left))
            ExecuteEvents::Execute(left, pointer, &IPointerExitHandler::OnPointerExit);
    }
    pointer.pointerEnter = object;
    for (const Ref<GameObject>& entered : chain) {
        if (!std::ranges::count(before, entered))
            ExecuteEvents::Execute(entered, pointer, &IPointerEnterHandler::OnPointerEnter);
    }
}

// Leaves pointerDrag and dragging alone, so that a drag can outlive its press.
void EndPress(PointerEventData& pointer) {
    pointer.eligibleForClick = false;
    pointer.pointerPress = pointer.pointerClick = nullptr;
}

/// Ends the press and the drag over that object.
void Release(PointerEventData& pointer, const Ref<GameObject> over) {
    // With a null `over`, the up and the drag end are still sent, but no click and no drop. On an
    // idle pointer nothing is sent at all.
    ExecuteEvents::Execute(pointer.pointerPress, pointer, &IPointerUpHandler::OnPointerUp);
    // The click handlers must match, not the hits: a press on a button's label and a release on
    // its icon both lead to the button.
    if (pointer.eligibleForClick && pointer.pointerClick == ExecuteEvents::GetEventHandler<IPointerClickHandler>(over))
        ExecuteEvents::Execute(pointer.pointerClick, pointer, &IPointerClickHandler::OnPointerClick);
    EndPress(pointer);
    if (pointer.dragging) {
        ExecuteEvents::ExecuteHierarchy(over, pointer, &IDropHandler::OnDrop);
        ExecuteEvents::Execute(pointer.pointerDrag, pointer, &IEndDragHandler::OnEndDrag);
    }
    pointer.dragging = false;
    pointer.pointerDrag = nullptr;
}

// One handler that refuses is enough to yield null, and the search does not go on to the
// ancestors. Null makes Press clear the selection.
Ref<GameObject> Selectee(const Ref<GameObject>& pressed) {
    const Ref<GameObject> object = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
    if (!object) return nullptr;
    bool accepts = true;
    ForEachEnabled<ISelectHandler>(*object, [&](ISelectHandler& handler) { accepts &= handler.AcceptsSelection(); });
    return accepts ? object : nullptr;
}

std::optional<MoveDirection> DirectionOf(KeyCode key) {
    switch (key) {
        case KeyCode::LeftArrow: return MoveDirection::Left;
        case KeyCode::UpArrow: return MoveDirection::Up;
        case KeyCode::RightArrow: return MoveDirection::Right;
        case KeyCode::DownArrow: return MoveDirection::Down;
        default: return std::nullopt;
    }
}

}  // namespace

void InputModule::Process() {
    // Reset before OnUpdateSelected, so that a handler which sets it mutes the keys of this frame
    // alone.
    selectionEvent_->used = false;
    ExecuteEvents::Execute(system_.CurrentSelectedGameObject(), *selectionEvent_,
                           &IUpdateSelectedHandler::OnUpdateSelected);
    // A finger is kept through the frame in which it lifts, for IsOverObject.
    std::erase_if(pointers_, [](const auto& entry) {
        // Mouse pointers have negative ids and no touch to match, so they are kept.
        return entry.first >= 0 && !std::ranges::count(Input::Touches(), entry.first, &Touch::fingerId);
    });
    for (const InputEvent& input : Input::Events()) {
        // Asked for each event, since the handlers of one may disable the system before the next.
        if (system_.IsActiveAndEnabled()) Handle(input);
    }
}

void InputModule::DropPointers() {
    // The map is emptied first, so a handler that leads back here finds nothing to drop twice.
    for (const auto& [id, pointer] : std::exchange(pointers_, {})) {
        Release(*pointer, nullptr);
        Hover(*pointer, nullptr);
    }
}

bool InputModule::IsOverObject(int pointerId) const {
    const auto found = pointers_.find(pointerId);
    return found != pointers_.end() && found->second->pointerCurrentRaycast.gameObject;
}

PointerEventData& InputModule::Pointer(int id) {
    std::shared_ptr<PointerEventData>& pointer = pointers_[id];
    if (!pointer) {
        pointer = New<PointerEventData>();
        pointer->pointerId = id;
        // The id -2 gives -1 + 2 = 1, which is Right; this relies on the order of InputButton.
        if (id < 0) pointer->button = static_cast<InputButton>(kMouse - id);
    }
    return *pointer;
}

void InputModule::Handle(const InputEvent& input) {
    switch (input.kind) {
        case Kind::MouseDown:
        case Kind::MouseUp:
        case Kind::MouseMove:
        case Kind::Wheel: return HandleMouse(input);
        case Kind::TouchDown:
        case Kind::TouchUp:
        case Kind::TouchMove: return HandleTouch(input);
        case Kind::KeyDown: return HandleKey(input.key, input.isRepeat);
        case Kind::KeyUp:
        case Kind::Text: return;
    }
}

void InputModule::HandleMouse(const InputEvent& input) {
    // The left button goes first, because the others copy its raycast in MoveTo.
    for (int button = 0; button < kMouseButtons; ++button) MoveTo(Pointer(kMouse - button), input.position);
    // Buttons past the third are clamped to 2 and act as the middle one.
    PointerEventData& pointer = Pointer(kMouse - Clamp(input.button, 0, kMouseButtons - 1));
    const Ref<GameObject> over = pointer.pointerCurrentRaycast.gameObject;
    if (input.kind == Kind::MouseDown) Press(pointer);
    if (input.kind == Kind::MouseUp) Release(pointer, over);
    if (input.kind == Kind::Wheel) {
        pointer.scrollDelta = input.scroll;
        ExecuteEvents::ExecuteHierarchy(over, pointer, &IScrollHandler::OnScroll);
        // The data outlives this event, so the scroll must not show up in later ones.
        pointer.scrollDelta = {};
    }
}

void InputModule::HandleTouch(const InputEvent& input) {
    PointerEventData& pointer = Pointer(static_cast<int>(input.finger));
    // Makes the delta in MoveTo zero; landing is not a movement and must not drag.
    if (input.kind == Kind::TouchDown) pointer.position = input.position;
    MoveTo(pointer, input.position);
    if (input.kind == Kind::TouchDown) Press(pointer);
    if (input.kind == Kind::TouchUp) {
        Release(pointer, pointer.pointerCurrentRaycast.gameObject);
        // A lifted finger hovers over nothing, whereas the mouse stays where it is.
        Hover(pointer, nullptr);
    }
}

void InputModule::HandleKey(KeyCode key, bool isRepeat) {
    // Submit and cancel handlers get this same event, so setting used in one of them mutes the
    // frame's later keys too. A move has an event of its own, whose flag is not read here.
    if (selectionEvent_->used) return;
    const Ref<GameObject> selected = system_.CurrentSelectedGameObject();
    if (const auto direction = DirectionOf(key)) {
        const auto move = New<AxisEventData>();
        move->moveDir = *direction;
        ExecuteEvents::Execute(selected, *move, &IMoveHandler::OnMove);
    }
    // A held arrow key goes on moving, but a held Return or Escape acts once.
    if (isRepeat) return;
    if (key == KeyCode::Return) ExecuteEvents::Execute(selected, *selectionEvent_, &ISubmitHandler::OnSubmit);
    if (key == KeyCode::Escape) ExecuteEvents::Execute(selected, *selectionEvent_, &ICancelHandler::OnCancel);
}

void InputModule::MoveTo(PointerEventData& pointer, Vector2 position) {
    pointer.delta = position - pointer.position;
    pointer.position = position;
    // Fingers are Left as well, so each finger raycasts for itself, while the mouse does so once
    // for its three buttons and sends one set of enters and exits.
    if (pointer.button == InputButton::Left) {
        system_.RaycastAll(pointer, hits_);
        pointer.pointerCurrentRaycast = hits_.empty() ? RaycastResult() : hits_.front();
        Hover(pointer, pointer.pointerCurrentRaycast.gameObject);
    } else {
        pointer.pointerCurrentRaycast = Pointer(kMouse).pointerCurrentRaycast;
    }
    if (pointer.pointerDrag && pointer.delta != Vector2()) Drag(pointer);
}

void InputModule::Drag(PointerEventData& pointer) const {
    if (!pointer.dragging) {
        // Measured straight from the press, not along the path: with a threshold of 10, an offset
        // of (6, 8) begins the drag and (6, 7) does not.
        const float moved = glm::distance(pointer.pressPosition, pointer.position);
        if (pointer.useDragThreshold && moved < static_cast<float>(system_.pixelDragThreshold)) return;
        ExecuteEvents::Execute(pointer.pointerDrag, pointer, &IBeginDragHandler::OnBeginDrag);
        pointer.dragging = true;
    }
    // If another object took the press, it gets its up now and loses the click, as with a button
    // inside a dragged list. If one object has both, a click can still follow the drag. On later
    // moves pointerPress is null, so the up is not repeated.
    if (pointer.pointerPress != pointer.pointerDrag) {
        ExecuteEvents::Execute(pointer.pointerPress, pointer, &IPointerUpHandler::OnPointerUp);
        EndPress(pointer);
    }
    ExecuteEvents::Execute(pointer.pointerDrag, pointer, &IDragHandler::OnDrag);
}

void InputModule::Press(PointerEventData& pointer) {
    // The platform may have lost the release of the press before.
    Release(pointer, nullptr);
    const Ref<GameObject> over = pointer.pointerCurrentRaycast.gameObject;
    pointer.delta = {};
    pointer.pressPosition = pointer.position;
    // Set before any press handler runs, as PressEventCamera and PositionIn read it.
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
    pointer.eligibleForClick = true;
    // OnInitializePotentialDrag may have cleared it for an earlier press of this same pointer.
    pointer.useDragThreshold = true;
    // Comes before the press event, so that a selection made in OnPointerDown stands.
    if (pointer.button == InputButton::Left) system_.SetSelectedGameObject(Selectee(over));

    const Ref<GameObject> pressed = ExecuteEvents::ExecuteHierarchy(over, pointer, &IPointerDownHandler::OnPointerDown);
    // Looked up after OnPointerDown, so what that handler enabled or disabled counts.
    pointer.pointerClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // If nothing handles the press, the click's object stands in and gets the up.
    pointer.pointerPress = pressed.IsNone() ? pointer.pointerClick : pressed;
    pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    ExecuteEvents::Execute(pointer.pointerDrag, pointer, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

}  // namespace qz::engine
