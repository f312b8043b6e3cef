/*
 * Three listeners, each with its own press timer that Update advances. The click listener reports
 * a short press from OnPointerClick, or from OnEndDrag when it was dragged and stayed within the
 * limits. The other two end the timing as they report a long press, so that report comes once per
 * press.
 */
#include "widgets/input/pointer/PressListeners.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"

namespace qz {

using engine::PointerEventData;

namespace {

constexpr float kUntinted = 1;

}  // namespace

void PointerClickListener::Update() {
    if (press_.Advance()) SetPressTint(kUntinted);
}

void PointerClickListener::OnPointerClick(PointerEventData& eventData) {
    press_.End();
    // End keeps the measured time, so IsShort still judges this press. A dragged press is left to
    // OnEndDrag, which also checks the distance.
    if (press_.IsShort() && !_isDrag) NotifyEventCBFunc(eventData);
}

void PointerClickListener::OnBeginDrag(PointerEventData& eventData) {
    _isOutLimit = false;
    _isDrag = true;
    if (_scrollRect) _scrollRect->OnBeginDrag(eventData);
    _beginDragPointer = eventData.position;
}

void PointerClickListener::OnDrag(PointerEventData& eventData) {
    if (_scrollRect) _scrollRect->OnDrag(eventData);
    if (_isOutLimit) return;
    const engine::Vector2 moved = eventData.position - _beginDragPointer;
    // Compares shares of the screen: a move of 54 at a _screenWidth of 1080 is 0.05. Once past a
    // limit, the drag stays past it even if the pointer returns.
    _isOutLimit = std::abs(moved.x) / _screenWidth > UIEventListenerMgr::LimitDragLenghtX() ||
                  std::abs(moved.y) / _screenHeight > UIEventListenerMgr::LimitDragLenghtY();
    if (_isOutLimit) SetPressTint(kUntinted);
}

void PointerClickListener::OnEndDrag(PointerEventData& eventData) {
    if (_scrollRect) _scrollRect->OnEndDrag(eventData);
    // Worked out before EndPress, which clears _isDrag.
    const bool isClick = _isDrag && press_.IsShort() && !_isOutLimit;
    // First, since a callback may destroy the object.
    EndPress();
    if (isClick) NotifyEventCBFunc(eventData);
}

void PointerClickListener::OnDisable() {
    if (press_.IsDown() || _isDrag) EndPress();
}

void PointerClickListener::EndPress() {
    press_.End();
    _isDrag = false;
    SetPressTint(_color);
}

void PointerClickListener::SetPressTint(float grey) {
    const auto button = GetComponent<engine::Button>();
    if (!button || button->Transition() != engine::SelectableTransition::ColorTint) return;
    engine::ColorBlock colors = button->Colors();
    colors.pressedColor = {grey, grey, grey, 1};
    button->SetColors(colors);
}

void PointerLongDownListener::OnPointerDown(PointerEventData& eventData) {
    press_.Press();
    _pointerEventData = Shared(&eventData);
}

void PointerLongDownListener::Update() {
    if (!press_.Advance()) return;
    press_.End();
    // The exchange empties the member before the callbacks run, while the temporary still holds
    // the event until they return.
    NotifyEventCBFunc(*std::exchange(_pointerEventData, nullptr));
}

void PointerDownUpListener::OnPointerDown(PointerEventData& /*eventData*/) {
    press_.Press();
    if (pointerDownAction) pointerDownAction(GetGameObject());
}

void PointerDownUpListener::OnPointerUp(PointerEventData& /*eventData*/) {
    press_.End();
    if (pointerUpAction) pointerUpAction(GetGameObject());
}

void PointerDownUpListener::Update() {
    if (!press_.Advance()) return;
    press_.End();
    if (pointerLongAction) pointerLongAction(GetGameObject());
}

}  // namespace qz
