/*
 * Both raycasters let their base class append its hits, then rewrite the fields by which hits are
 * compared. Graphic hits keep their own sorting values, while collider hits take theirs from a
 * component on the object hit.
 */
#include "widgets/input/QZRaycasters.h"

namespace qz {

using engine::RaycastResult;

namespace {

// Cuts towards zero and does not round: 1.23456 becomes 12345 / 10000 = 1.2345.
float Quantize(float distance) {
    constexpr float kSteps = 10000;
    return std::trunc(distance * kSteps) / kSteps;
}

}  // namespace

void QZGraphicRaycaster::Raycast(engine::PointerEventData& eventData, std::vector<RaycastResult>& results) {
    // The list may already hold hits from other raycasters, which must not be changed, so the loop
    // starts after them.
    const std::size_t earlier = results.size();
    GraphicRaycaster::Raycast(eventData, results);
    for (RaycastResult& hit : std::span(results).subspan(earlier)) {
        hit.distance = Quantize(hit.distance);
        hit.worldPosition = hit.worldNormal = engine::Vector3(0);
        hit.displayIndex = 0;
    }
}

void QZPhysicsSortLayer::Describe(TypeBuilder<QZPhysicsSortLayer>& type) {
    type.Field("sortingLayer", &QZPhysicsSortLayer::sortingLayer);
    type.Field("sortingOrder", &QZPhysicsSortLayer::sortingOrder);
}

void QZPhysicsRaycaster::Raycast(engine::PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const std::size_t earlier = results.size();
    PhysicsRaycaster::Raycast(eventData, results);
    for (RaycastResult& hit : std::span(results).subspan(earlier)) {
        // Looked up on the hit object itself, not on its parents; without the component both
        // values are 0.
        const auto sorting = hit.gameObject->GetComponent<QZPhysicsSortLayer>();
        hit.sortingLayer = sorting ? sorting->sortingLayer : 0;
        hit.sortingOrder = sorting ? sorting->sortingOrder : 0;
        hit.distance = Quantize(hit.distance);
        hit.depth = 0;
        hit.displayIndex = 0;
    }
}

}  // namespace qz
