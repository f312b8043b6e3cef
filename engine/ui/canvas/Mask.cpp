/*
 * Connects the two masks to the canvas: each enters itself in its own slot of CanvasParts while
 * enabled, and switching it on or off has the canvas collect again.
 */
#include "engine/ui/canvas/Mask.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransformUtility.h"

namespace qz::engine {

void MaskBase::Describe(TypeBuilder<MaskBase>& type) {
    type.Mark(RequireComponent(TypeOf<RectTransform>()));
}

bool MaskBase::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) {
    return RectTransformUtility::RectangleContainsScreenPoint(*GetRectTransform(), screenPoint, eventCamera);
}

void MaskBase::OnEnable() {
    Canvas::InvalidateAround(*this);
}

void MaskBase::OnDisable() {
    Canvas::InvalidateAround(*this);
}

void Mask::Describe(TypeBuilder<Mask>& type) {
    type.Field("showMaskGraphic", &Mask::ShowMaskGraphic, &Mask::SetShowMaskGraphic);
}

void Mask::SetShowMaskGraphic(bool show) {
    // The setting is copied into the item's stencil state during collection, so a change needs a
    // new one.
    if (Assign(showMaskGraphic_, show)) Canvas::InvalidateAround(*this);
}

void Mask::AddTo(CanvasParts& parts) {
    if (IsAwake() && IsActiveAndEnabled()) parts.mask = this;
}

// Unlike the stencil mask, this one takes effect in the batch even without a renderer.
void RectMask2D::AddTo(CanvasParts& parts) {
    if (IsAwake() && IsActiveAndEnabled()) parts.clip = this;
}

}  // namespace qz::engine
