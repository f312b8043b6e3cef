/*
 * Freezes the interface by copying one camera's finished picture and drawing that copy over later
 * frames. SetStaticEnable sets two static flags: one keeps the pass working, the other asks for a
 * single grab. The next Execute takes the copy, and the following ones draw it until DropCopy
 * returns the texture. The flags are shared by all features, while the copy belongs to each
 * feature's own pass.
 */
#include "widgets/render/RenderLastFrameFeature.h"

#include "engine/render/Camera.h"
#include "engine/render/pipeline/Blit.h"
#include "engine/render/pipeline/RenderContext.h"
#include "engine/scene/GameObject.h"
#include "widgets/render/features/FeatureFilters.h"

namespace qz {

using namespace engine;

namespace {

constexpr const char* kSourceTexture = "_SourceTex";

}  // namespace

Ref<RenderLastFrameFeature> RenderLastFrameFeature::instance;

void RenderLastFrameFeature::Setting::Describe(TypeBuilder<Setting>& type) {
    type.Field("textureName", &Setting::textureName);
    type.Field("ToCamearLayer", &Setting::ToCamearLayer);
    type.Field("CameraName", &Setting::CameraName);
    type.Field("blitMaterial", &Setting::blitMaterial);
}

void RenderLastFrameFeature::Describe(TypeBuilder<RenderLastFrameFeature>& type) {
    type.Field("settings", &RenderLastFrameFeature::settings);
}

void RenderLastFrameFeature::SetStaticEnable(bool enable) {
    _staticEnable = enable;
    enableGrabLastFrame = enable;
    if (!instance) return;
    instance->active = enable;
    // Dropped on enabling too, so that an earlier copy goes back before the next grab overwrites
    // the pointer.
    instance->mRenderPass.DropCopy();
}

Routine RenderLastFrameFeature::Enable() {
    SetStaticEnable(true);
    // The grab happens when the camera renders, not in the call above, so the caller has to wait a
    // frame for it.
    co_yield NextFrame();
}

void RenderLastFrameFeature::Create() {
    instance = this;
    RenderLastFrame::RenderInstance = this;
}

void RenderLastFrameFeature::Dispose() {
    mRenderPass.DropCopy();
    // A newer feature may have registered itself before this one is disposed, so each reference is
    // cleared only if it still points here.
    if (instance == this) instance = nullptr;
    if (RenderLastFrame::RenderInstance.Get() == this) RenderLastFrame::RenderInstance = nullptr;
}

void RenderLastFrameFeature::AddRenderPasses(RenderContext& context) {
    const GameObject& camera = *context.GetCamera().GetGameObject();
    if (IsOnLayer(camera, settings.ToCamearLayer) && camera.Name() == settings.CameraName) context.Enqueue(mRenderPass);
}

RenderLastFrameFeature::RenderPass::RenderPass(const Setting& featureSettings) : setting(featureSettings) {
    // Runs late so that the target already holds the complete picture when it is copied.
    passEvent = RenderPassEvent::kAfterRendering;
}

void RenderLastFrameFeature::RenderPass::Execute(RenderContext& context) {
    if (!_staticEnable) return;
    try {
        Run(context);
    } catch (const std::exception& error) {
        // Named as the pass's work is named in a frame capture.
        throw InvalidOperationException(setting.textureName + "_renderPass: " + error.what());
    }
}

void RenderLastFrameFeature::RenderPass::Run(RenderContext& context) {
    RenderTexture& target = context.ColorTarget();
    // The exchange uses up the request: the first run only copies, and later runs take the other
    // branch and draw the copy.
    if (std::exchange(enableGrabLastFrame, false)) {
        screenCopy_ = RenderTexture::GetTemporary(target.Width(), target.Height());
        screenCopy_->SetName(screenCopyID);
        Blit(target, *screenCopy_);
    } else if (screenCopy_) {
        Shader::Globals().Set(kSourceTexture, screenCopy_);
        Blit(*screenCopy_, target, setting.blitMaterial.get(), 0);
    }
}

void RenderLastFrameFeature::RenderPass::DropCopy() {
    if (!screenCopy_) return;
    // Unbound before the release, so that shaders do not go on reading a temporary texture that
    // may be handed out again.
    Shader::Globals().Set(kSourceTexture, std::shared_ptr<Texture>());
    RenderTexture::ReleaseTemporary(std::exchange(screenCopy_, nullptr));
}

}  // namespace qz
