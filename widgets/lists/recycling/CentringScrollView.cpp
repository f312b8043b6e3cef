/*
 * Ends a drag on a recycling list either by gliding the item nearest the middle into the middle,
 * or by reporting that the last item is in view. OnEndDrag picks between the two, and
 * ScrollToCenter can also be called directly. The glide is a coroutine that fixes its target once,
 * then asks GlideStep each frame for a signed distance and shifts the content by it. Positive
 * distances lead toward later items, negative ones toward earlier items.
 */
#include "widgets/lists/recycling/CentringScrollView.h"

#include "engine/scene/Time.h"

namespace qz {

using namespace engine;

void CentringScrollView::ScrollToCenterProperties::Describe(TypeBuilder<ScrollToCenterProperties>& type) {
    type.Field("enable", &ScrollToCenterProperties::enable);
    type.Field("speed", &ScrollToCenterProperties::speed);
}

void CentringScrollView::Describe(TypeBuilder<CentringScrollView>& type) {
    type.Field("scrollToCenterProperties", &CentringScrollView::scrollToCenterProperties);
    type.Method("ScrollToCenter", &CentringScrollView::ScrollToCenter);
    type.Method("FindClosestIndexToCenter", &CentringScrollView::FindClosestIndexToCenter);
}

// The base class finishes its own drag handling first, so the glide starts from the state it
// leaves. With centring on, MoveLastEnd is not raised. With it off, a list of 10 items reports
// when index 9 is in view; an endless list has no last item and reports nothing.
void CentringScrollView::OnEndDrag(PointerEventData& event) {
    if (event.button != InputButton::Left) return;
    RecyclingScrollView::OnEndDrag(event);
    if (scrollToCenterProperties.enable) return ScrollToCenter();
    if (IsEndless() || GetLastItemInView() != totalCount - 1) return;
    if (const auto moveLastEnd = MoveLastEnd) moveLastEnd();
}

void CentringScrollView::ScrollToCenter() {
    if (totalCount == 0 || FirstShown() == EndShown() || scrollToCenterProperties.speed <= 0) return;
    // A glide still running is stopped first, otherwise two of them would shift the same content
    // toward different targets.
    StopAllCoroutines();
    StartCoroutine(GlideToCenter(Ref<CentringScrollView>(this)));
}

// Walks the half-open range of shown items, the only ones whose bounds are asked for. With the
// view's centre at 0 and items 4, 5 and 6 centred at -60, -10 and 40, the distances are 60, 10 and
// 40, so 5 wins. With nothing shown the result is FirstShown().
int CentringScrollView::FindClosestIndexToCenter() const {
    const int axis = direction == RecyclingScrollDirection::Horizontal ? 0 : 1;
    const float centre = ViewRect()->GetRect().Center()[axis];
    int closest = FirstShown();
    float nearest = std::numeric_limits<float>::infinity();
    for (int index = FirstShown(); index < EndShown(); ++index) {
        const float distance = std::abs(GetItemBounds(index)->Center()[axis] - centre);
        if (distance < nearest) {
            nearest = distance;
            closest = index;
        }
    }
    return closest;
}

// A target outside the shown range has no bounds to measure, so the content takes whole steps
// toward it until it appears. After that, with a step of 12, a distance of 30 gives 12 and goes
// on, while a distance of 6 gives exactly 6 and ends. The vertical difference is reversed because
// y grows upward while later items lie lower.
std::pair<float, bool> CentringScrollView::GlideStep(int target, float step) const {
    if (target < FirstShown()) return {-step, false};
    if (target >= EndShown()) return {step, false};
    const Vector2 centre = ViewRect()->GetRect().Center();
    const Vector2 item = GetItemBounds(target)->Center();
    const float way = direction == RecyclingScrollDirection::Horizontal ? item.x - centre.x : centre.y - item.y;
    if (std::abs(way) < step) return {way, true};
    return {std::copysign(step, way), false};
}

Routine CentringScrollView::GlideToCenter(Ref<CentringScrollView> self) {
    const int target = self->FindClosestIndexToCenter();
    if (const auto centerOnChild = self->CenterOnChild) centerOnChild(target);
    co_yield NextFrame();
    for (bool last = false; !last && self && self->content;) {
        // While the user drags, the glide waits and keeps its target.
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
            // A correction that opposes the shift means the content would pass its end. A shift of
            // 10 with a correction of -4 is cut to 6; with a correction of -15 the sum points
            // backward, so nothing moves.
            if (glm::dot(excess, shift) < 0) {
                shift = glm::dot(shift + excess, shift) > 0 ? shift + excess : Vector2();
                last = true;
            }
        }
        if (shift != Vector2()) self->ShiftContent(shift);
        if (!last) co_yield NextFrame();
    }
    // The coroutine can outlive the view between frames, so the reference is tested again before
    // use.
    if (!self) co_return;
    self->StopMovement();
    self->RecordPosition();
}

}  // namespace qz
