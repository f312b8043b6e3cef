/*
 * Turns a pointer position into hits, on the graphics of a canvas or on the colliders before a
 * camera. Raycasters join a shared list when they are enabled and leave it when they are disabled,
 * so the list keeps the order of enabling. Raycast appends to the vector it is given and leaves
 * earlier hits in place, which is why a hit takes its index from the vector's present length. A
 * canvas without an event camera is tested against the whole screen, at distance 0.
 */
#include "engine/ui/events/Raycaster.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/graphics/Graphic.h"
#include "runtime/Immortal.h"

namespace qz::engine {
namespace {

// Built on first use, so it exists whatever the order in which static objects are initialised.
std::vector<Ref<BaseRaycaster>>& EnabledRaycasters() {
    static Immortal<std::vector<Ref<BaseRaycaster>>> raycasters;
    return *raycasters;
}

bool IsInView(const Ref<Camera>& camera, Vector2 point) {
    return (camera ? camera->PixelRect() : Rect::FromMinMax({}, Screen::Get().Size())).Contains(point);
}

/// One distance serves a whole canvas, so that its graphics are hit in the order in which they are drawn.
float DistanceTo(Canvas& canvas, Vector2 point, const Ref<Camera>& camera) {
    if (!camera) return 0;
    const RectTransform& plane = *canvas.RootCanvas()->GetRectTransform();
    const auto world = RectTransformUtility::ScreenPointToWorldPointInRectangle(plane, point, camera);
    // A ray that misses the plane of the root canvas counts as distance 0.
    return world ? glm::distance(camera->ScreenPointToRay(point).origin, *world) : 0;
}

}  // namespace

const std::vector<Ref<BaseRaycaster>>& BaseRaycaster::All() {
    return EnabledRaycasters();
}

void BaseRaycaster::OnEnable() {
    EnabledRaycasters().emplace_back(this);
}

void BaseRaycaster::OnDisable() {
    std::erase(EnabledRaycasters(), this);
}

void GraphicRaycaster::Describe(TypeBuilder<GraphicRaycaster>& type) {
    type.Mark(RequireComponent(TypeOf<Canvas>()));
    type.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}

void GraphicRaycaster::Raycast(PointerEventData& event, std::vector<RaycastResult>& results) {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    const Ref<Camera> camera = EventCamera();
    const Vector2 point = event.position;
    if (!canvas || !IsInView(camera, point)) return;

    // Without a camera the viewer is taken to look along the world's forward axis.
    const Vector3 sight = camera ? camera->GetTransform()->Forward() : kForward;
    const float distance = DistanceTo(*canvas, point, camera);
    // Asked for again after each filter, since those are other people's code.
    std::span<Graphic* const> graphics = canvas->Graphics();
    // Runs from the last graphic to the first, for top first. The clamp keeps the index valid if a
    // filter shortened the list: at i = 7 with 3 graphics left, the next is min(7, 3) - 1 = 2, and
    // an emptied list gives -1 and ends the loop.
    for (int i = CountOf(graphics) - 1; i >= 0; i = std::min(i, CountOf(graphics)) - 1) {
        Graphic& graphic = *graphics[i];
        if (!graphic.raycastTarget) continue;
        const RectTransform& rect = *graphic.GetTransform()->AsRect();
        const auto world = RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, point, camera);
        // Compared in the rectangle's own space, so rotation and scale are accounted for.
        if (!world || !rect.GetRect().Contains(rect.InverseTransformPoint(*world))) continue;
        // A graphic faces the viewer when its forward axis points the same way as the sight. One
        // seen exactly edge-on gives 0 and is passed over too.
        if (ignoreReversedGraphics && glm::dot(sight, rect.Forward()) <= 0) continue;
        if (graphic.Raycast(point, camera)) {
            results.push_back({.gameObject = graphic.GetGameObject(),
                               .module = this,
                               .distance = distance,
                               .index = CountOf(results),
                               .depth = graphic.Depth(),
                               .sortingLayer = canvas->SortingLayer(),
                               .sortingOrder = canvas->SortingOrder(),
                               .worldPosition = *world,
                               .worldNormal = -rect.Forward(),
                               .screenPosition = point});
        }
        graphics = canvas->Graphics();
    }
}

Ref<Camera> GraphicRaycaster::EventCamera() {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

int GraphicRaycaster::RenderOrder() {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    return canvas ? canvas->RenderOrder() : 0;
}

void PhysicsRaycaster::Describe(TypeBuilder<PhysicsRaycaster>& type) {
    type.Mark(RequireComponent(TypeOf<Camera>()));
    type.Field("eventMask", &PhysicsRaycaster::eventMask);
}

void PhysicsRaycaster::Raycast(PointerEventData& event, std::vector<RaycastResult>& results) {
    const Ref<Camera> camera = EventCamera();
    if (!camera || !IsInView(camera, event.position)) return;
    const Ray ray = camera->ScreenPointToRay(event.position);
    // The clip planes are measured along the camera's forward axis, so a slanted ray must be
    // longer to cover the same depth. With planes at 1 and 101 and a ray 60 degrees off the axis,
    // that is 100 / 0.5 = 200.
    const float reach =
        (camera->farClipPlane - camera->nearClipPlane) / glm::dot(ray.direction, camera->GetTransform()->Forward());
    // A layer must be in both masks: what the camera does not draw takes no events.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, reach, camera->cullingMask & eventMask)) {
        results.push_back({.gameObject = hit.collider->GetGameObject(),
                           .module = this,
                           .distance = hit.distance,
                           .index = CountOf(results),
                           .worldPosition = hit.point,
                           .worldNormal = hit.normal,
                           .screenPosition = event.position});
    }
}

}  // namespace qz::engine
