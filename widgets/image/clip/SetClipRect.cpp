/*
 * Projects two opposite corners of this rectangle into clip space and writes them to the
 * renderers' shared materials. SetRectInChildren only filters its components down to renderers and
 * passes them to SetRect, which does the work. The result is not refreshed by itself: after a move
 * or resize, SetRect has to be called again.
 */
#include "widgets/image/clip/SetClipRect.h"

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"

namespace qz {

void SetClipRect::SetRect(const std::vector<Ref<engine::Renderer>>* renderers) {
    const engine::RectTransform* rect = GetTransform()->AsRect();
    const Ref<engine::Canvas> canvas = GetComponentInParent<engine::Canvas>(true);
    if (!rect || !canvas) return;
    // An overlay canvas has no camera to project with.
    const Ref<engine::Camera> camera = canvas->WorldCamera();
    if (!camera) return;

    const engine::Matrix4x4 toClip = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
    const auto project = [&](engine::Vector2 local) {
        const engine::Vector4 clip = toClip * engine::Vector4(rect->TransformPoint({local, 0}), 1);
        // The perspective divide; under an orthographic camera w is 1 and changes nothing.
        return engine::Vector2(clip) / clip.w;
    };
    const engine::Rect area = rect->GetRect();
    engine::Vector4 clipRect(project(area.Min()), project(area.Max()));
    // For points on the canvas plane this undoes the divide by w: at a plane distance of 100, 0.5
    // becomes 50.
    if (!camera->orthographic) clipRect *= canvas->PlaneDistance();

    if (!renderers) {
        _tempList = GetComponentsInChildren<engine::Renderer>();
        renderers = &_tempList;
    }
    for (const Ref<engine::Renderer>& renderer : *renderers) {
        if (!renderer) continue;
        if (const auto material = renderer->SharedMaterial()) material->SetVector("_ClipRect", clipRect);
    }
}

void SetClipRect::SetRectInChildren(const std::vector<Ref<engine::Component>>* components) {
    if (!components) return SetRect();
    std::vector<Ref<engine::Renderer>> renderers;
    for (const Ref<engine::Component>& component : *components) {
        if (const Ref<engine::Renderer> renderer = Cast<engine::Renderer>(component)) renderers.push_back(renderer);
    }
    // A list without renderers is still passed as a list, so nothing is written; it does not fall
    // back to the children.
    SetRect(&renderers);
}

}  // namespace qz
