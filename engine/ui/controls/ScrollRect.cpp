/*
 * Drags, the wheel and coasting each work out a new place for the content and hand it to
 * SetContentAnchoredPosition, guided by CalculateOffset; normalised positions and scroll bars go
 * through ScrollTo instead. Once a frame LateUpdate coasts, or during a drag measures the
 * velocity. It then compares the view's and the content's rectangles with the last reported ones
 * to decide whether listeners hear of a change.
 */
#include "engine/ui/controls/ScrollRect.h"

#include "engine/scene/Time.h"
#include "engine/ui/canvas/CanvasUpdate.h"
#include "engine/ui/canvas/RectTransformUtility.h"

namespace qz::engine {
namespace {

/// Smaller distances are rounding.
constexpr float kTolerance = 0.01f;
/// In units a second.
constexpr float kRestingSpeed = 1;
/// How quickly the velocity follows a drag, for each second.
constexpr float kVelocityResponse = 10;

/// How far the content gives when pulled past its edge: ever less, and never a whole view.
float Stretch(float pull, float viewSize) {
    const float eased = pull * 0.55f;
    // A pull of 100 in a view of 200 eases to 55 and gives 55 * 200 / 255, about 43. The result
    // keeps the pull's sign.
    return viewSize > 0 ? eased * viewSize / (std::abs(eased) + viewSize) : 0;
}

/// One step of a critically damped spring that is `offset` short of its rest. Returns the way that it travels.
float Spring(float offset, float& velocity, float settleSeconds, float seconds) {
    const float rate = 2 / std::max(settleSeconds, 1e-4f);
    const float decay = std::exp(-rate * seconds);
    // The step is solved exactly, not approximated, so long frames stay stable. From rest, an
    // offset of 10 with 0.1 settle seconds has 7.4 left after 0.05 seconds and returns 2.6.
    const float push = (velocity - rate * offset) * seconds;
    velocity = (velocity - rate * push) * decay;
    const float left = (offset - push) * decay;
    // Once the rest is crossed or nearly reached, the whole offset is returned and the velocity
    // dropped, so that Coast can fall idle.
    if (left * offset > 0 && std::abs(left) > kTolerance) return offset - left;
    velocity = 0;
    return offset;
}

}  // namespace

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
    type.Mark(RequireComponent(TypeOf<RectTransform>()));
    type.Field("content", &ScrollRect::content);
    type.Field("viewport", &ScrollRect::viewport);
    type.Field("horizontal", &ScrollRect::horizontal);
    type.Field("vertical", &ScrollRect::vertical);
    type.Field("movementType", &ScrollRect::movementType);
    type.Field("elasticity", &ScrollRect::elasticity);
    type.Field("inertia", &ScrollRect::inertia);
    type.Field("decelerationRate", &ScrollRect::decelerationRate);
    type.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    type.Field("horizontalScrollbar", &ScrollRect::HorizontalScrollbar, &ScrollRect::SetHorizontalScrollbar);
    type.Field("verticalScrollbar", &ScrollRect::VerticalScrollbar, &ScrollRect::SetVerticalScrollbar);
    DescribeEvent(type, "onValueChanged", &ScrollRect::onValueChanged);
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Rect view = ViewRect()->GetRect();
    const Rect bounds = ContentBounds();
    const Vector2 hidden = bounds.Size() - view.Size();
    Vector2 position = view.Min() - bounds.Min();
    // With 200 units hidden, 50 of them before the view's lower edge, this gives 0.25. With
    // nothing hidden there is no range to divide by, so the comparison yields 0 or 1.
    for (const int axis : {0, 1})
        position[axis] = hidden[axis] > kTolerance ? position[axis] / hidden[axis] : position[axis] > kTolerance;
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    for (const int axis : {0, 1}) ScrollTo(axis, position[axis]);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& event) {
    if (event.button == InputButton::Left) velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    const auto start = event.PositionIn(*ViewRect());
    if (event.button != InputButton::Left || !IsActive() || !start) return;
    dragPointer_ = event.pointerId;
    pointerStart_ = *start;
    contentStart_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& event) {
    const auto pointer = event.PositionIn(*ViewRect());
    if (dragPointer_ != event.pointerId || !IsActive() || !pointer) return;
    // Measured from the drag's start, not from the last event, so that easing at an edge does not
    // add up from event to event.
    Vector2 position = contentStart_ + (*pointer - pointerStart_);
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has put the content back at the edge; this lets it out again by the eased
        // part only.
        for (const int axis : {0, 1}) position[axis] -= Stretch(offset[axis], ViewRect()->GetRect().Size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    if (dragPointer_ == event.pointerId) dragPointer_.reset();
}

void ScrollRect::OnScroll(PointerEventData& event) {
    if (!IsActive()) return;
    Vector2 shift = -event.scrollDelta * scrollSensitivity;
    // Most wheels turn only up and down.
    if (!vertical && shift.x == 0) shift.x = -shift.y;
    shift *= Axes();
    // The offset is taken for the place after the shift, so the wheel stops at the edge even when
    // movement is elastic.
    SetContentAnchoredPosition(content->AnchoredPosition() + shift + CalculateOffset(shift));
}

void ScrollRect::OnEnable() {
    hasLayout_ = false;
    // A frame's layout comes after LateUpdate, and may change the content's size.
    CanvasUpdate::LaidOut() += {this, &ScrollRect::UpdateScrollbars};
}

void ScrollRect::OnDisable() {
    CanvasUpdate::LaidOut() -= {this, &ScrollRect::UpdateScrollbars};
    dragPointer_.reset();
    velocity = {};
}

void ScrollRect::LateUpdate() {
    EnsureLayout();
    if (!content) return;
    if (const float seconds = Time::UnscaledDeltaTime(); seconds > 0 && !IsDragging()) {
        Coast(seconds);
    } else if (seconds > 0 && inertia) {
        // The velocity closes part of the gap each frame: at 600 units a second and 0.02 seconds a
        // frame, it goes from 0 to 120 in the first.
        velocity =
            Lerp(velocity, (content->AnchoredPosition() - previousPosition_) / seconds, seconds * kVelocityResponse);
    }
    previousPosition_ = content->AnchoredPosition();
    // Both rectangles are stored before either result is tested; a short circuit would leave the
    // second one stale.
    const bool viewChanged = Assign(reportedView_, ViewRect()->GetRect());
    const bool contentChanged = Assign(reportedContent_, ContentBounds());
    if (!viewChanged && !contentChanged) return;
    UpdateScrollbars();
    onValueChanged(NormalizedPosition());
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform& view = *ViewRect();
    if (!content) return view.GetRect();
    // By way of the world, the result would tremble with rounding whenever the view itself moves.
    const bool isPlainChild = content->Parent() == &view && content->LocalRotation() == Quaternion();
    const Vector3 scale = content->LocalScale();
    const Bounds bounds = isPlainChild
                              ? Bounds{content->LocalPosition() + Vector3(content->GetRect().Center(), 0) * scale,
                                       glm::abs(Vector3(content->GetRect().Size(), 0) * scale)}
                              : RectTransformUtility::BoundsIn(view, *content);
    // Content 60 high in a view of 100 lacks 40. With its pivot at the top, all 40 are added
    // below, so it rests against the upper edge.
    const Vector2 lack = glm::max(view.GetRect().Size() - Vector2(bounds.size), 0.f);
    return Rect::FromMinMax(Vector2(bounds.Min()) - lack * content->Pivot(),
                            Vector2(bounds.Max()) + lack * (1.f - content->Pivot()));
}

Vector2 ScrollRect::CalculateOffset(Vector2 shift) const {
    if (movementType == MovementType::Unrestricted) return {};
    const Rect view = ViewRect()->GetRect();
    const Rect bounds = ContentBounds();
    // Bounds at least as large as the view leave at most one of the two terms nonzero. For a view
    // from 0 to 100 and content from -200 to 100, a shift of -30 gives 30.
    const Vector2 offset =
        glm::min(view.Min() - bounds.Min() - shift, 0.f) + glm::max(view.Max() - bounds.Max() - shift, 0.f);
    return offset * Axes() * glm::step(kTolerance, glm::abs(offset));
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), position, glm::bvec2(horizontal, vertical)));
}

void ScrollRect::ScrollTo(int axis, float normalizedPosition) {
    EnsureLayout();
    if (!content) return;
    const Rect view = ViewRect()->GetRect();
    const Rect bounds = ContentBounds();
    Vector2 shift;
    // For a view from 0 to 100 and content from -50 to 250, a position of 0.5 gives a shift of
    // -50.
    shift[axis] = (view.Min() - normalizedPosition * (bounds.Size() - view.Size()) - bounds.Min())[axis];
    if (std::abs(shift[axis]) > kTolerance) ShiftContent(shift);
    velocity[axis] = 0;
}

void ScrollRect::ShiftContent(Vector2 shift) {
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
    // Both records move along, or the next drag event would undo the shift and the next frame
    // would take it for speed.
    contentStart_ += shift;
    previousPosition_ += shift;
}

void ScrollRect::SetScrollbar(int axis, const Ref<Scrollbar>& bar) {
    const Delegate<void(float)> follow{
        this, axis == 0 ? &ScrollRect::SetHorizontalNormalizedPosition : &ScrollRect::SetVerticalNormalizedPosition};
    if (bars_[axis]) bars_[axis]->onValueChanged -= follow;
    bars_[axis] = bar;
    if (bar) bar->onValueChanged += follow;
    if (IsAwake()) UpdateScrollbars();
}

void ScrollRect::EnsureLayout() {
    // The flag is set before the layout runs, so a call from within it does not start another.
    // While inactive the flag stays unset.
    if (IsActive() && !std::exchange(hasLayout_, true)) CanvasUpdate::Run();
}

void ScrollRect::Coast(float seconds) {
    velocity *= Axes();
    const Vector2 offset = CalculateOffset({});
    if (offset == Vector2() && velocity == Vector2()) return;
    Vector2 shift;
    for (const int axis : {0, 1}) {
        if (movementType == MovementType::Elastic && offset[axis] != 0) {
            shift[axis] = Spring(offset[axis], velocity[axis], elasticity, seconds);
            continue;
        }
        // The power makes the slowing independent of the frame rate: at 0.135, half a second
        // leaves 0.37, and two halves leave 0.135.
        velocity[axis] *= inertia ? std::pow(Clamp01(decelerationRate), seconds) : 0;
        if (std::abs(velocity[axis]) < kRestingSpeed) velocity[axis] = 0;
        shift[axis] = velocity[axis] * seconds;
    }
    if (movementType == MovementType::Clamped) {
        const Vector2 excess = CalculateOffset(shift);
        shift += excess;
        // An axis that ran into an edge loses its velocity; the other keeps its own.
        velocity *= Vector2(glm::equal(excess, Vector2()));
    }
    SetContentAnchoredPosition(content->AnchoredPosition() + shift);
}

void ScrollRect::UpdateScrollbars() {
    for (const int axis : {0, 1}) {
        if (!bars_[axis]) continue;
        const float length = ContentBounds().Size()[axis];
        // The handle shrinks while the content is past an edge: with a view of 100, content of 300
        // and a pull of 20, it is 80 / 300 long.
        const float shown = ViewRect()->GetRect().Size()[axis] - std::abs(CalculateOffset({})[axis]);
        bars_[axis]->SetSize(length > 0 ? shown / length : 1);
        // A notification would come back through ScrollTo, which stops the velocity and would undo
        // a pull past the edge.
        bars_[axis]->SetValueWithoutNotify(NormalizedPosition()[axis]);
    }
}

}  // namespace qz::engine
