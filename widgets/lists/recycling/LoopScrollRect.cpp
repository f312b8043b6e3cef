/*
 * Adds centring and an end-of-list report to LoopScrollRectBase. After a left-button drag the view
 * either starts a glide that brings the nearest item to the middle, or raises MoveLastEnd if the
 * last item is in view. The glide runs as a coroutine: FindClosestIndexToCenter sets its target,
 * GlideStep measures each move, and the bounds check may shorten it. The logic mirrors
 * CentringScrollView but is separate code, so a change to one does not reach the other.
 */
#include "widgets/lists/recycling/LoopScrollRect.h"

#include "engine/scene/Time.h"

namespace qz {

using namespace engine;

void LoopScrollRect::ScrollToCenterProperties::Describe(TypeBuilder<ScrollToCenterProperties>& type) {
    type.Field("enable", &ScrollToCenterProperties::enable);
    type.Field("speed", &ScrollToCenterProperties::speed);
}

void LoopScrollRect::Describe(TypeBuilder<LoopScrollRect>& type) {
    type.Field("scrollToCenterProperties", &LoopScrollRect::scrollToCenterProperties);
    type.Method("ScrollToCenter", &LoopScrollRect::ScrollToCenter);
    type.Method("FindClosestIndexToCenter", &LoopScrollRect::FindClosestIndexToCenter);
}

// Other buttons are ignored entirely, base handling included. When centring is enabled the method
// leaves before the end test, so MoveLastEnd stays silent even if the last item is in view.
void LoopScrollRect::OnEndDrag(PointerEventData& event) {
    if (event.button != InputButton::Left) return;
    LoopScrollRectBase::OnEndDrag(event);
    if (scrollToCenterProperties.enable) return ScrollToCenter();
    if (IsEndless() || GetLastItemInView() != totalCount - 1) return;
    if (const auto moveLastEnd = MoveLastEnd) moveLastEnd();
}

// An empty list, no shown item or a speed of 0 or less starts nothing and leaves a running glide
// alone. Otherwise the old glide is stopped, so that a single one moves the content.
void LoopScrollRect::ScrollToCenter() {
    if (totalCount == 0 || ItemTypeStart() == ItemTypeEnd() || scrollToCenterProperties.speed <= 0) return;
    StopAllCoroutines();
    StartCoroutine(GlideToCenter(Ref<LoopScrollRect>(this)));
}

int LoopScrollRect::FindClosestIndexToCenter() const {
    const int axis = direction == LoopScrollDirection::Horizontal ? 0 : 1;
    const float centre = ViewRect()->GetRect().Center()[axis];
    int closest = ItemTypeStart();
    float nearest = std::numeric_limits<float>::infinity();
    // ItemTypeEnd() is one past the last shown index. The strict comparison below keeps the
    // earlier item when two are equally near: distances of 25 and 25 leave the first.
    for (int index = ItemTypeStart(); index < ItemTypeEnd(); ++index) {
        const float distance = std::abs(GetItemBounds(index)->Center()[axis] - centre);
        if (distance < nearest) {
            nearest = distance;
            closest = index;
        }
    }
    return closest;
}

// Returns a signed move and whether it is the final one. With a step of 10, an item 24 past the
// centre gives 10, then 10 at 14, then 4 with the end flag, so it never overshoots. A distance
// equal to the step is not final yet; the next call sees 0 and ends.
std::pair<float, bool> LoopScrollRect::GlideStep(int target, float step) const {
    if (target < ItemTypeStart()) return {-step, false};
    if (target >= ItemTypeEnd()) return {step, false};
    const Vector2 centre = ViewRect()->GetRect().Center();
    const Vector2 item = GetItemBounds(target)->Center();
    const float way = direction == LoopScrollDirection::Horizontal ? item.x - centre.x : centre.y - item.y;
    if (std::abs(way) < step) return {way, true};
    return {std::copysign(step, way), false};
}

// The reference is taken by value, so the coroutine holds its own copy across frames. The target
// is announced before the first pause, and the movement begins a frame later.
Routine LoopScrollRect::GlideToCenter(Ref<LoopScrollRect> self) {
    const int target = self->FindClosestIndexToCenter();
    if (const auto centerOnChild = self->CenterOnChild) centerOnChild(target);
    co_yield NextFrame();
    for (bool last = false; !last && self && self->content;) {
        if (self->IsDragging()) {
            co_yield NextFrame();
            continue;
        }
        const auto [move, arrives] = self->GlideStep(target, Time::DeltaTime() * self->scrollToCenterProperties.speed);
        last = arrives;
        Vector2 shift = self->GetVector(move);
        // A bounded list may hold its end item short of the centre: the glide ends where the content stops. One
        // already pulled past its end is left where it is, for the scroll view to bring back.
        if (self->movementType != MovementType::Unrestricted) {
            const Vector2 excess = self->CalculateOffset(shift);
            // Both vectors point along the scroll axis, so the sign of the product tells whether
            // the correction works against the move. A move of 8 corrected by -3 becomes 5;
            // corrected by -8 or more it becomes none. Either way the glide ends here.
            if (glm::dot(excess, shift) < 0) {
                shift = glm::dot(shift + excess, shift) > 0 ? shift + excess : Vector2();
                last = true;
            }
        }
        if (shift != Vector2()) self->ShiftContent(shift);
        if (!last) co_yield NextFrame();
    }
    if (!self) co_return;
    // Reached after arrival, at the content's end, and also when the content has gone while the
    // view remains.
    self->StopMovement();
    self->RecordPosition();
}

}  // namespace qz
