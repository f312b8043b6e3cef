/*
 * Borrows a camera for one drawing, finds the canvas and camera that a capture depends on, and
 * turns a rectangle into viewport coordinates. RenderFullView builds on RenderInto, so the target
 * is put back before the viewport.
 */
#include "widgets/render/blur/BlurCapture.h"

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "frame/core/log/Log.h"
#include "runtime/ScopeExit.h"

namespace qz::blur {

using namespace engine;

void RenderInto(const Ref<Camera>& camera, const std::shared_ptr<RenderTexture>& target) {
    // The exchange saves the old target and sets the new one in one step, and the guard puts the
    // old one back even when drawing throws.
    const ScopeExit restore([camera, own = std::exchange(camera->targetTexture, target)] {
        if (camera) camera->targetTexture = own;
    });
    camera->Render();
}

void RenderFullView(const Ref<Camera>& camera, const std::shared_ptr<RenderTexture>& target) {
    const ScopeExit restore([camera, own = std::exchange(camera->rect, Rect{0, 0, 1, 1})] {
        if (camera) camera->rect = own;
    });
    RenderInto(camera, target);
}

// BlurBGBehaviour switches its object off before it asks, so the search has to include inactive
// objects.
Ref<Canvas> CanvasOf(const SceneElement& object) {
    return object.GetComponentInParent<Canvas>(true);
}

Ref<Camera> RequireCanvasCamera(const Ref<Canvas>& canvas) {
    if (canvas && canvas->GetRenderMode() == RenderMode::ScreenSpaceCamera) return canvas->WorldCamera();
    Log::Error("***************Canvas.renderMode模式不对*****************");
    return nullptr;
}

void CollectCanvasesFrom(Canvas& lowest, std::vector<Ref<Canvas>>& canvases) {
    canvases.clear();
    for (const Ref<Canvas>& canvas : GameObject::FindComponents<Canvas>()) {
        if (canvas->Enabled() && canvas->WorldCamera() == lowest.WorldCamera() &&
            canvas->SortingOrder() >= lowest.SortingOrder())
            canvases.push_back(canvas);
    }
}

Rect ViewportRect(const Ref<RectTransform>& element, const Ref<Canvas>& canvas) {
    const Ref<Camera> camera = canvas && !canvas->IsOverlay() ? canvas->WorldCamera() : nullptr;
    const auto toViewport = [&](Vector3 corner) {
        return camera ? Vector2(camera->WorldToViewportPoint(corner)) : Vector2(corner) / Screen::Get().Size();
    };
    // Two opposite corners are enough. Without a camera, on a 1920 by 1080 screen, (480, 270) and
    // (1440, 810) give 0.25 to 0.75 on both axes.
    const std::array<Vector3, 4> corners = element->WorldCorners();
    return Rect::FromMinMax(toViewport(corners[0]), toViewport(corners[2]));
}

}  // namespace qz::blur
