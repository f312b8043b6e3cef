/*
 * Turns presses, drags and arrow keys into a fraction of the track, which it hands to the subclass
 * through SetFraction. FractionAt leads from the pointer to a fraction and Span from fractions
 * back to anchors, and both mirror the axis when the direction is reversed. A press records
 * grabOffset_, which the drags after it subtract.
 */
#include "engine/ui/controls/TrackControl.h"

#include "engine/ui/canvas/RectTransformUtility.h"

namespace qz::engine {

void TrackControl::Describe(TypeBuilder<TrackControl>& type) {
    type.Mark(RequireComponent(TypeOf<RectTransform>()));
    type.Field("handleRect", &TrackControl::HandleRect, &TrackControl::SetHandleRect);
    type.Field("direction", &TrackControl::Direction, &TrackControl::SetDirection);
    DescribeEvent(type, "onValueChanged", &TrackControl::onValueChanged);
}

void TrackControl::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    const std::optional<float> pressed = FractionAt(event);
    if (!Accepts(event) || !pressed) return;
    const bool onHandle = handle_ && RectTransformUtility::RectangleContainsScreenPoint(*handle_, event.position,
                                                                                        event.PressEventCamera());
    // Keeps the handle from jumping to the pointer: a press at 0.55 with the value at 0.5 stores
    // 0.05, and a drag to 0.75 then sets 0.7.
    grabOffset_ = onHandle ? *pressed - Fraction() : 0;
    if (!onHandle) SetFraction(Clamp01(*pressed));
}

void TrackControl::OnDrag(PointerEventData& event) {
    if (const auto at = FractionAt(event); at && Accepts(event)) SetFraction(Clamp01(*at - grabOffset_));
}

void TrackControl::OnMove(AxisEventData& event) {
    if (event.Axis() != Axis() || !AcceptsInput()) return Selectable::OnMove(event);
    // Reversed, the step's sign flips: from right to left, the left arrow's -1 times -0.1 raises
    // the value by 0.1.
    SetFraction(Clamp01(Fraction() + event.MoveVector()[Axis()] * (IsReversed() ? -KeyStep() : KeyStep())));
}

void TrackControl::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void TrackControl::Span(const Ref<RectTransform>& rect, float from, float to) const {
    if (!rect) return;
    Vector2 min{0}, max{1};
    // Reversed, the span from 0 to 0.25 gets the anchors 0.75 and 1. The other axis keeps 0 to 1,
    // the track's full breadth.
    min[Axis()] = IsReversed() ? 1 - to : from;
    max[Axis()] = IsReversed() ? 1 - from : to;
    rect->SetAnchors(min, max);
}

std::optional<float> TrackControl::FractionAt(const PointerEventData& event) const {
    const Ref<RectTransform> rider = Rider();
    const Ref<RectTransform> track =
        rider && rider->Parent() ? rider->Parent()->GetRectTransform() : GetRectTransform();
    const auto local = track ? event.PositionIn(*track) : std::nullopt;
    if (!local) return std::nullopt;
    // The handle's middle can travel only what the handle leaves free: a track of 200 with a share
    // of 0.25 gives 150, so a pointer 75 past the centre is at 0.5 + 0.5 = 1.
    const float travel = track->GetRect().Size()[Axis()] * (1 - HandleShare());
    // A handle that fills the track has nowhere to go, and the division below would fail.
    if (travel <= 0) return std::nullopt;
    const float fromMiddle = (*local - track->GetRect().Center())[Axis()] / travel;
    return 0.5f + (IsReversed() ? -fromMiddle : fromMiddle);
}

}  // namespace qz::engine
