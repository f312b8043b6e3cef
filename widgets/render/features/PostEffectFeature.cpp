/*
 * Tints the view of one chosen camera by drawing a single oversized triangle with a material built
 * from the settings. Create builds the material and mesh, AddRenderPasses compares each camera's
 * name and layer with the settings, and the pass draws only for a match. The pass holds references
 * to the feature's own pointers, so it sees what Create and Dispose do to them without being told.
 */
#include "widgets/render/features/PostEffectFeature.h"

#include "engine/render/Camera.h"
#include "engine/render/pipeline/RenderContext.h"
#include "widgets/render/features/FeatureFilters.h"

namespace qz {

using namespace engine;

void PostEffectFeature::Setting::Describe(TypeBuilder<Setting>& type) {
    type.Field("PostEffectInstance", &Setting::PostEffectInstance);
    type.Field("FilterCamearLayer", &Setting::FilterCamearLayer);
    type.Field("FilterCameraName", &Setting::FilterCameraName);
    type.Field("PostEffectShader", &Setting::PostEffectShader);
    type.Field("PostEffectColor", &Setting::PostEffectColor);
    type.Field("Stencil", &Setting::Stencil);
    type.Field("passEvent", &Setting::passEvent);
}

void PostEffectFeature::Describe(TypeBuilder<PostEffectFeature>& type) {
    type.Field("settings", &PostEffectFeature::settings);
}

void PostEffectFeature::SetActive(std::string_view /*name*/, bool /*active*/) {}

void PostEffectFeature::Create() {
    // Cleared first, so that a Create after the shader was removed leaves no material from the
    // earlier settings.
    PostEffectMaterial = nullptr;
    if (settings.PostEffectShader) {
        PostEffectMaterial = New<Material>(settings.PostEffectShader);
        PostEffectMaterial->SetColor("_BaseColor", settings.PostEffectColor);
        PostEffectMaterial->SetFloat("_StencilValue", static_cast<float>(settings.Stencil));
    }
    // The mesh depends on no setting, so a repeated Create keeps the one it has.
    if (!FullQuadMesh) {
        // One triangle whose corners lie outside clip space, so that it covers the whole viewport.
        FullQuadMesh = New<Mesh>();
        // The long edge runs from (-3, -1) to (1, 3) and passes through (-1, 1), so the viewport's
        // top left corner is just covered.
        const Vertex corners[] = {
            {.position = {-3, -1, 0.5f}}, {.position = {1, 3, 0.5f}}, {.position = {1, -1, 0.5f}}};
        const std::uint32_t triangle[] = {0, 1, 2};
        FullQuadMesh->Set(corners, triangle);
    }
    mPostEffectPass.passEvent = settings.passEvent;
}

void PostEffectFeature::Dispose() {
    PostEffectMaterial = nullptr;
    FullQuadMesh = nullptr;
}

void PostEffectFeature::AddRenderPasses(RenderContext& context) {
    const GameObject& camera = *context.GetCamera().GetGameObject();
    if (camera.Name() == settings.FilterCameraName && IsOnLayer(camera, settings.FilterCamearLayer))
        context.Enqueue(mPostEffectPass);
}

void PostEffectFeature::PostEffectPass::Execute(RenderContext& context) {
    // After Dispose, or without a shader, one of these is null and the pass draws nothing.
    if (!FullQuadMesh || !PostEffectMaterial) return;
    context.DrawInClipSpace({.mesh = FullQuadMesh.get(), .material = PostEffectMaterial.get()});
}

}  // namespace qz
