/*
 * Projects a mask's rectangle through the canvas camera and hands it to the tagged renderers below
 * as a material vector. The mask classes call it on start, on enabling and whenever their
 * rectangle changes size.
 */
#include "widgets/image/clip/MaskEx.h"

#include "engine/render/renderers/Renderer.h"
#include "engine/ui/canvas/Canvas.h"

namespace qz {

void FxClipRect::Write(const engine::Component& mask) {
    engine::Vector4 clipRect(-1, -1, 1, 1);
    const Ref<engine::Canvas> canvas = mask.GetComponentInParent<engine::Canvas>(true);
    const engine::RectTransform* rect = mask.GetTransform()->AsRect();
    if (const Ref<engine::Camera> camera = canvas ? canvas->WorldCamera() : nullptr; camera && rect) {
        const auto corners = rect->WorldCorners();
        const engine::Vector3 lower = camera->WorldToViewportPoint(corners[0]);
        const engine::Vector3 upper = camera->WorldToViewportPoint(corners[2]);
        // Maps viewport 0 to 1 onto -1 to 1: a left edge at 0.25 becomes -0.5.
        clipRect = engine::Vector4(lower.x, lower.y, upper.x, upper.y) * 2.f - 1.f;
    }
    for (const Ref<engine::Renderer>& renderer : mask.GetComponentsInChildren<engine::Renderer>(true)) {
        const auto shared = renderer->SharedMaterial();
        // Renderers without a material or the tag are passed over before their instances are
        // requested.
        if (!shared || shared->GetTag("ParticleMask") != "true") continue;
        for (const auto& material : renderer->InstancedMaterials()) material->SetVector("_ClipRect", clipRect);
    }
}

}  // namespace qz
