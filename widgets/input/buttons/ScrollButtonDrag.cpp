/*
 * Stands between a button and the scroll view around it. Drag events are handed on to the view,
 * and _isDragging, set from the begin to the end of a drag, holds back clicks in between.
 * SetDragging is the one place that changes the flag, so the image's raycast switch stays in step
 * with it.
 */
#include "widgets/input/buttons/ScrollButtonDrag.h"

namespace qz {

void ScrollButtonDrag::Describe(TypeBuilder<ScrollButtonDrag>& type) {
    type.Field("_scrollRect", &ScrollButtonDrag::_scrollRect);
    type.Field("_button", &ScrollButtonDrag::_button);
    type.Field("_raycastImage", &ScrollButtonDrag::_raycastImage);
    type.Method("OnClick", &ScrollButtonDrag::OnClick);
}

Ref<engine::ScrollRect> ScrollButtonDrag::FindScrollRect(const Ref<engine::GameObject>& object) {
    // The search starts at the parent, so a scroll view on the object itself is not taken.
    const Ref<engine::Transform>& parent = object->GetTransform()->Parent();
    return parent ? parent->GetComponentInParent<engine::ScrollRect>(true) : nullptr;
}

void ScrollButtonDrag::Start() {
    // References that were set beforehand win over the lookups here.
    if (!_scrollRect) _scrollRect = FindScrollRect(GetGameObject());
    if (!_button) _button = GetComponent<engine::Button>();
    if (_button && onClick) _button->onClick += {this, &ScrollButtonDrag::OnClick};
    if (!_raycastImage) _raycastImage = GetComponent<engine::Image>();
}

void ScrollButtonDrag::OnClick() {
    if (!_isDragging) onClick();
}

void ScrollButtonDrag::OnBeginDrag(engine::PointerEventData& eventData) {
    SetDragging(true);
    if (_scrollRect) _scrollRect->OnBeginDrag(eventData);
}

void ScrollButtonDrag::OnDrag(engine::PointerEventData& eventData) {
    if (_scrollRect) _scrollRect->OnDrag(eventData);
}

void ScrollButtonDrag::OnEndDrag(engine::PointerEventData& eventData) {
    // The view finishes its drag before clicks are let through again.
    if (_scrollRect) _scrollRect->OnEndDrag(eventData);
    SetDragging(false);
}

void ScrollButtonDrag::OnDisable() {
    // Otherwise an object hidden in mid-drag could come back with its clicks still blocked and its
    // image not hit.
    if (_isDragging) SetDragging(false);
}

void ScrollButtonDrag::SetDragging(bool dragging) {
    _isDragging = dragging;
    if (_raycastImage) _raycastImage->raycastTarget = !dragging;
}

}  // namespace qz
