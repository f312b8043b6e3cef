/*
 * Copies a named camera's picture into a temporary texture, optionally blurs it and publishes it
 * for shaders. Created features register in one shared list, through which
 * `GrabColorBufferController` reaches them by asset name to switch them and set their blur. For a
 * matching camera the pass takes its textures in `SetUp`, draws in `Execute` and returns the
 * scratch one in `CleanUp`. `rt1` outlives the frame and goes back in the next `SetUp` or in
 * `Release`.
 */
#include "widgets/render/features/GrabColorBufferFeature.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/pipeline/Blit.h"
#include "engine/render/pipeline/RenderContext.h"
#include "runtime/Immortal.h"
#include "widgets/render/features/FeatureFilters.h"

namespace qz {

using namespace engine;

namespace {

std::vector<Ref<GrabColorBufferFeature>>& Instances() {
    static Immortal<std::vector<Ref<GrabColorBufferFeature>>> instances;
    return *instances;
}

// Throws through `ScaledSide` when the scale leaves no pixel; otherwise the caller must hand the
// texture to `ReleaseTemporary` when done.
std::shared_ptr<RenderTexture> TakeCopyTexture(const RenderTexture& target, float sampleDown, const std::string& name) {
    auto texture =
        RenderTexture::GetTemporary(ScaledSide(target.Width(), sampleDown), ScaledSide(target.Height(), sampleDown));
    texture->SetName(name);
    texture->filterMode = FilterMode::Bilinear;
    return texture;
}

}  // namespace

void GrabColorBufferFeature::Setting::Describe(TypeBuilder<Setting>& type) {
    type.Field("textureName", &Setting::textureName);
    type.Field("FilterCamearLayer", &Setting::FilterCamearLayer);
    type.Field("FilterCameraName", &Setting::FilterCameraName);
    type.Field("sampleDown", &Setting::sampleDown);
    type.Field("Blur", &Setting::Blur);
    type.Field("BlurRange", &Setting::BlurRange);
    type.Field("BlurShader", &Setting::BlurShader);
    type.Field("passEvent", &Setting::passEvent);
}

void GrabColorBufferFeature::Describe(TypeBuilder<GrabColorBufferFeature>& type) {
    type.Field("settings", &GrabColorBufferFeature::settings);
}

const std::vector<Ref<GrabColorBufferFeature>>& GrabColorBufferFeature::GrabColorBufferFeatureInstances() {
    return Instances();
}

Ref<GrabColorBufferFeature> GrabColorBufferFeature::Find(std::string_view name) {
    for (const Ref<GrabColorBufferFeature>& feature : Instances()) {
        // The references in the list can be null, so each is tested before its name is read.
        if (feature && feature->Name() == name) return feature;
    }
    return nullptr;
}

void GrabColorBufferFeature::SetActive(std::string_view name, bool active) {
    if (const Ref<GrabColorBufferFeature> feature = Find(name)) feature->active = active;
}

void GrabColorBufferFeature::SetBlurRange(std::string_view name, float blur) {
    // `Execute` reads the range for each copy, so the change shows without another `Create`.
    if (const Ref<GrabColorBufferFeature> feature = Find(name)) feature->settings.BlurRange = blur;
}

void GrabColorBufferFeature::Create() {
    // A second `Create` on the same feature must not list it twice.
    if (!std::ranges::count(Instances(), this)) Instances().emplace_back(this);
    BlurMaterial = nullptr;
    // The pass holds a reference to the `BlurMaterial` member itself, so it sees the new material.
    // Without a shader it stays null and the copy is published unblurred.
    if (settings.Blur && settings.BlurShader) BlurMaterial = New<Material>(settings.BlurShader);
    mBlitPass.passEvent = settings.passEvent;
}

void GrabColorBufferFeature::Dispose() {
    std::erase(Instances(), this);
    mBlitPass.Release();
    BlurMaterial = nullptr;
}

void GrabColorBufferFeature::AddRenderPasses(RenderContext& context) {
    // Without this, an empty filter would match a camera object whose name is empty.
    if (settings.FilterCameraName.empty()) return;
    if (context.GetCamera().GetGameObject()->Name() == settings.FilterCameraName) context.Enqueue(mBlitPass);
}

void GrabColorBufferFeature::BlitPass::SetUp(RenderContext& context) {
    // The exchange empties `rt1` first, so if taking the new texture throws, `Execute` finds null
    // and does nothing.
    RenderTexture::ReleaseTemporary(std::exchange(rt1, nullptr));
    rt1 = TakeCopyTexture(context.ColorTarget(), setting.sampleDown, rtID1);
    if (setting.Blur) rt2 = TakeCopyTexture(context.ColorTarget(), setting.sampleDown, rtID2);
}

void GrabColorBufferFeature::BlitPass::Execute(RenderContext& context) {
    if (!rt1) return;
    Blit(context.ColorTarget(), *rt1);
    if (setting.Blur && BlurMaterial && rt2) {
        BlurMaterial->SetFloat(blurXID, setting.BlurRange);
        BlurMaterial->SetFloat(blurYID, setting.BlurRange);
        // The blur goes from `rt1` to `rt2` and back, so the result ends in `rt1`, the texture
        // published with or without blur.
        Shader::Globals().Set(blur1SourceTexID, rt1);
        Blit(*rt1, *rt2, BlurMaterial.get(), 0);
        Shader::Globals().Set(blur2SourceTexID, rt2);
        Blit(*rt2, *rt1, BlurMaterial.get(), 1);
    }
    Shader::Globals().Set(setting.textureName, rt1);
}

void GrabColorBufferFeature::BlitPass::CleanUp(RenderContext& /*context*/) {
    // The published copy is read after this camera, by the cameras that draw the interface: returned now, it could
    // be taken and drawn over by one of them. It goes back when the next copy is made.
    RenderTexture::ReleaseTemporary(std::exchange(rt2, nullptr));
}

void GrabColorBufferFeature::BlitPass::Release() {
    // Done while `rt1` is still held, since the global is compared with it, and before its return,
    // so that shaders don't go on reading a texture that was given back.
    WithdrawGlobalTexture(setting.textureName, rt1);
    RenderTexture::ReleaseTemporary(std::exchange(rt1, nullptr));
    RenderTexture::ReleaseTemporary(std::exchange(rt2, nullptr));
}

void GrabColorBufferController::Describe(TypeBuilder<GrabColorBufferController>& type) {
    type.Field("GrabFeatureName", &GrabColorBufferController::GrabFeatureName);
    type.Field("BlurRange", &GrabColorBufferController::BlurRange);
}

void GrabColorBufferController::EnableGrabColorBuffer(bool enable) {
    GrabColorBufferFeature::SetActive(GrabFeatureName, enable);
}

void GrabColorBufferController::OnEnable() {
    EnableGrabColorBuffer(true);
    // Written into the feature's settings, where it stays after this component is disabled.
    GrabColorBufferFeature::SetBlurRange(GrabFeatureName, BlurRange);
}

void GrabColorBufferController::OnDisable() {
    EnableGrabColorBuffer(false);
}

}  // namespace qz
