/*
 * Forwards drag deltas and drag ends to the carousel given through SetScrollView, from messages in
 * one component and pointer events in the other; without a carousel nothing is forwarded.
 */
#include "widgets/lists/carousel/DragEnhanceView.h"

#include "widgets/lists/carousel/EnhanceScrollView.h"

namespace qz {

using namespace engine;

void DragEnhanceView::Describe(TypeBuilder<DragEnhanceView>& type) {
    // These strings must match the ones the drag controller passes to SendMessage, odd spelling
    // included.
    type.Method("OnEnhanceViewDrag", &DragEnhanceView::OnEnhanceViewDrag);
    type.Method("OnEnhaneViewDragEnd", &DragEnhanceView::OnEnhaneViewDragEnd);
}

void DragEnhanceView::OnEnhanceViewDrag(Vector2 delta) {
    if (enhanceScrollView) enhanceScrollView->OnDragEnhanceViewMove(delta);
}

void DragEnhanceView::OnEnhaneViewDragEnd() {
    if (enhanceScrollView) enhanceScrollView->OnDragEnhanceViewEnd();
}

void UDragEnhanceView::OnDrag(PointerEventData& event) {
    EventTrigger::OnDrag(event);
    if (enhanceScrollView) enhanceScrollView->OnDragEnhanceViewMove(event.delta);
}

void UDragEnhanceView::OnEndDrag(PointerEventData& event) {
    EventTrigger::OnEndDrag(event);
    if (enhanceScrollView) enhanceScrollView->OnDragEnhanceViewEnd();
}

}  // namespace qz
