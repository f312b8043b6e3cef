/*
 * Writes one sorting layer name and order to the child renderers and, if asked, to the child
 * canvases. It runs at start and again through ResetOrder, which replaces the stored order first.
 */
#include "widgets/image/clip/SetSortingLayer.h"

#include "engine/render/renderers/Renderer.h"
#include "engine/ui/canvas/Canvas.h"

namespace qz {

void SetSortingLayer::Describe(TypeBuilder<SetSortingLayer>& type) {
    type.Field("sortingLayerName", &SetSortingLayer::sortingLayerName);
    type.Field("orderInLayer", &SetSortingLayer::orderInLayer);
    type.Field("setCanvas", &SetSortingLayer::setCanvas);
    type.Field("addOrderTo", &SetSortingLayer::addOrderTo);
}

void SetSortingLayer::SetOrder() {
    // With orderInLayer 10, a renderer at 5 goes to 10, or to 15 when adding; a second adding call
    // takes it to 25.
    const auto orderFrom = [&](int current) { return addOrderTo ? current + orderInLayer : orderInLayer; };
    for (const Ref<engine::Renderer>& renderer : GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->sortingLayerName = sortingLayerName;
        renderer->sortingOrder = orderFrom(renderer->sortingOrder);
    }
    if (!setCanvas) return;
    for (const Ref<engine::Canvas>& canvas : GetComponentsInChildren<engine::Canvas>(true)) {
        canvas->SetSortingLayerName(sortingLayerName);
        canvas->SetSortingOrder(orderFrom(canvas->SortingOrder()));
    }
}

void SetSortingLayer::ResetOrder(int newOrder) {
    // When adding, the new order goes on top of what earlier calls added.
    orderInLayer = newOrder;
    SetOrder();
}

}  // namespace qz
