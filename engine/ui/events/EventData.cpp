/*
 * Works out what event data implies: the camera of a hit, null without a raycaster, the direction
 * of an arrow key, and the pointer's place in a rectangle.
 */
#include "engine/ui/events/EventData.h"

#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/events/Raycaster.h"

namespace qz::engine {

Ref<Camera> RaycastResult::EventCamera() const {
    return module ? module->EventCamera() : nullptr;
}

Vector2 AxisEventData::MoveVector() const {
    Vector2 vector;
    // Down is 3 in the enum, so Axis() is 1 and y becomes -1.
    vector[Axis()] = moveDir == MoveDirection::Left || moveDir == MoveDirection::Down ? -1 : 1;
    return vector;
}

std::optional<Vector2> PointerEventData::PositionIn(const RectTransform& rect) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, position, PressEventCamera());
}

}  // namespace qz::engine
