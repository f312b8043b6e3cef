/*
 * Gives each camera two passes: the first copies its colour target into a temporary texture
 * published as a shader global, the second draws a material that can read that copy. Create hands
 * the feature's settings to the passes, so changes to the fields reach them when it next runs. For
 * the first pass, SetUp obtains and publishes the texture, Execute fills it and CleanUp gives it
 * back.
 */
#include "widgets/render/features/GrabPassRendererFeature.h"

#include "engine/render/pipeline/Blit.h"
#include "engine/render/pipeline/RenderContext.h"

namespace qz {

using namespace engine;

int GrabTimingExtensions::ToRenderPassEvent(GrabTiming grabTiming) {
    switch (grabTiming) {
        case GrabTiming::AfterOpaques: return RenderPassEvent::kAfterSky;
        case GrabTiming::AfterTransparents: return RenderPassEvent::kAfterTransparents;
    }
    throw ArgumentOutOfRangeException("grabTiming: " + std::to_string(static_cast<int>(grabTiming)) +
                                      " is not a timing of the grab");
}

void GrabPassRendererFeature::Describe(TypeBuilder<GrabPassRendererFeature>& type) {
    type.Field("_timing", &GrabPassRendererFeature::_timing);
    type.Field("_grabbedTextureName", &GrabPassRendererFeature::_grabbedTextureName);
    type.Field("_material", &GrabPassRendererFeature::_material);
}

void GrabPassRendererFeature::Create() {
    _grabColorTexturePass._grabbedTextureName = _grabbedTextureName;
    _grabColorTexturePass.passEvent = GrabTimingExtensions::ToRenderPassEvent(_timing);
    _useColorTexturePass._material = _material;
    // The draw must follow the copy it reads: with AfterOpaques the grab runs at 400 and the draw
    // at 401.
    _useColorTexturePass.passEvent = _grabColorTexturePass.passEvent + 1;
}

void GrabPassRendererFeature::Dispose() {
    // Only the pass lets go of the material; the feature's own field keeps it for another Create.
    _useColorTexturePass._material = nullptr;
}

void GrabPassRendererFeature::AddRenderPasses(RenderContext& context) {
    context.Enqueue(_grabColorTexturePass);
    context.Enqueue(_useColorTexturePass);
}

void GrabPassRendererFeature::GrabColorTexturePass::SetUp(RenderContext& context) {
    const RenderTexture& target = context.ColorTarget();
    _grabbedTextureHandle = RenderTexture::GetTemporary(target.Width(), target.Height());
    _grabbedTextureHandle->SetName(_grabbedTextureName);
    // The copy has the target's size, so texels match pixels and no blending between neighbours is
    // needed.
    _grabbedTextureHandle->filterMode = FilterMode::Point;
    Shader::Globals().Set(_grabbedTextureName, _grabbedTextureHandle);
}

void GrabPassRendererFeature::GrabColorTexturePass::Execute(RenderContext& context) {
    if (_grabbedTextureHandle) Blit(context.ColorTarget(), *_grabbedTextureHandle);
}

void GrabPassRendererFeature::GrabColorTexturePass::CleanUp(RenderContext& /*context*/) {
    // The exchange empties the member, so an Execute without a new SetUp skips the copy instead of
    // writing to a released texture.
    RenderTexture::ReleaseTemporary(std::exchange(_grabbedTextureHandle, nullptr));
}

void GrabPassRendererFeature::UseColorTexturePass::Execute(RenderContext& context) {
    // Without a material the grab still runs, since both passes are enqueued regardless.
    if (!_material) return;
    context.DrawInClipSpace({.mesh = &FullScreenMesh(), .material = _material.get()});
}

}  // namespace qz
