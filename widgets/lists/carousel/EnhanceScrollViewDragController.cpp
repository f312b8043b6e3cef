/*
 * Turns the first touch into drag messages for the object under it. The touch's beginning picks
 * the target by ray, its moves send deltas, and its end sends the closing message and resets the
 * state. Nothing happens until SetTargetCameraAndMask has supplied a camera.
 */
#include "widgets/lists/carousel/EnhanceScrollViewDragController.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "widgets/lists/carousel/DragEnhanceView.h"

namespace qz {

using namespace engine;

void EnhanceScrollViewDragController::SetTargetCameraAndMask(const Ref<Camera>& camera, int mask) {
    targetCamera = camera;
    rayCastMask = mask;
}

Ref<GameObject> EnhanceScrollViewDragController::RayCast(const Ref<Camera>& camera, Vector2 pointer) const {
    const Vector3 viewport = camera->ScreenToViewportPoint(Vector3(pointer, 0));
    if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return nullptr;
    for (const RaycastHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(pointer), kRayLength, rayCastMask)) {
        const Ref<GameObject> object = hit.collider->GetGameObject();
        // Hits without a DragEnhanceView are passed over, so they do not block one that has it.
        if (object->GetComponent<DragEnhanceView>()) return object;
    }
    return nullptr;
}

void EnhanceScrollViewDragController::Update() {
    if (!targetCamera || Input::TouchCount() == 0) return;
    const Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began: dragTarget = RayCast(targetCamera, touch.position); break;
        case TouchPhase::Moved:
            if (!dragTarget) break;
            // Stays set until the touch ends, so a touch that never moved sends no end message and
            // starts no glide.
            if (touch.deltaPosition != Vector2()) dragStart = true;
            if (dragStart) dragTarget->SendMessage("OnEnhanceViewDrag", touch.deltaPosition);
            break;
        case TouchPhase::Ended:
            if (dragTarget && dragStart) dragTarget->SendMessage("OnEnhaneViewDragEnd");
            dragTarget = nullptr;
            dragStart = false;
            break;
        default: break;
    }
}

}  // namespace qz
