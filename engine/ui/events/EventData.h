#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace qz::engine {

class BaseRaycaster;

/// An object under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    /// The raycaster that found it.
    Ref<BaseRaycaster> module;
    /// From the camera's near plane; for a graphic, to the plane of its root canvas.
    float distance = 0;
    /// Its place in the list when it was appended.
    int index = 0;
    int depth = 0;
    /// The layer's place, as Canvas::SortingLayer gives it.
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    int displayIndex = 0;

    /// That of its raycaster, if any.
    Ref<Camera> EventCamera() const;
};

/// What a handler is told. The event system makes its own with New, so a handler may keep one with `Shared(&event)`;
/// a pointer's data goes on changing with the pointer.
class BaseEventData : public Object {
    QZ_TYPE(BaseEventData, Object, "Engine.BaseEventData")

public:
    /// Set in OnUpdateSelected, it keeps this frame's keys from moving, submitting or cancelling.
    bool used = false;
};

enum class MoveDirection { Left, Up, Right, Down };

/// An arrow key.
class AxisEventData : public BaseEventData {
    QZ_TYPE(AxisEventData, BaseEventData, "Engine.AxisEventData")

public:
    MoveDirection moveDir = MoveDirection::Left;

    /// 0 for left and right, 1 for up and down.
    int Axis() const { return static_cast<int>(moveDir) % 2; }
    Vector2 MoveVector() const;
};

enum class InputButton { Left, Right, Middle };

/// A finger, or one button of the mouse. Positions are screen pixels.
class PointerEventData : public BaseEventData {
    QZ_TYPE(PointerEventData, BaseEventData, "Engine.PointerEventData")

public:
    /// A finger's id, or -1, -2 and -3 for the mouse's buttons.
    int pointerId = -1;
    /// Left for a finger.
    InputButton button = InputButton::Left;
    Vector2 position;
    /// Since the pointer's previous event.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The object under the pointer, and that object with its ancestors.
    Ref<GameObject> pointerEnter;
    std::vector<Ref<GameObject>> hovered;
    /// The objects that took the press, and that are to get the click and the drag.
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerClick;
    Ref<GameObject> pointerDrag;

    bool eligibleForClick = false;
    bool dragging = false;
    /// Cleared in OnInitializePotentialDrag, the drag begins with the first movement.
    bool useDragThreshold = true;

    Ref<Camera> PressEventCamera() const { return pointerPressRaycast.EventCamera(); }
    Ref<Camera> EnterEventCamera() const { return pointerCurrentRaycast.EventCamera(); }
    /// Where the pointer is in the rectangle's own space, as seen by the camera of the press.
    std::optional<Vector2> PositionIn(const RectTransform& rect) const;
};

}  // namespace qz::engine
