/*
 * Makes a one-off copy of a camera's picture, gated by the static `enable` flag. `SetEnable` sets
 * the flag and the active state of the feature in `instance`; `AddRenderPasses` queues the pass
 * for cameras on the chosen layers, and `Execute` copies, publishes the texture and clears the
 * flag. `Create` must run first, as it sets `instance` and the material.
 */
#include "widgets/render/features/CustomGrabPassFeature.h"

#include "engine/render/Camera.h"
#include "engine/render/pipeline/Blit.h"
#include "engine/render/pipeline/RenderContext.h"
#include "engine/scene/GameObject.h"
#include "widgets/render/features/FeatureFilters.h"

namespace qz {

using namespace engine;

Ref<CustomGrabPassFeature> CustomGrabPassFeature::instance;

void CustomGrabPassFeature::Setting::Describe(TypeBuilder<Setting>& type) {
    type.Field("textureName", &Setting::textureName);
    type.Field("sampleDown", &Setting::sampleDown);
    type.Field("FilterCamearLayer", &Setting::FilterCamearLayer);
    type.Field("passEvent", &Setting::passEvent);
    type.Field("useBlitMat", &Setting::useBlitMat);
}

void CustomGrabPassFeature::Describe(TypeBuilder<CustomGrabPassFeature>& type) {
    type.Field("settings", &CustomGrabPassFeature::settings);
}

void CustomGrabPassFeature::SetEnable(bool value) {
    enable = value;
    if (instance) instance->active = value;
}

void CustomGrabPassFeature::Create() {
    instance = this;
    mBlitPass.passEvent = settings.passEvent;
    mBlitPass.BlitMat = New<Material>(Shader::Find("Hidden/Copy"));
}

void CustomGrabPassFeature::Dispose() {
    mBlitPass.Release();
    // A feature created later may have taken `instance` over, and must then keep it.
    if (instance == this) instance = nullptr;
}

void CustomGrabPassFeature::AddRenderPasses(RenderContext& context) {
    // The setting is a bit mask: 0 matches no layer, 4 matches layer 2.
    if (IsOnLayer(*context.GetCamera().GetGameObject(), settings.FilterCamearLayer)) context.Enqueue(mBlitPass);
}

void CustomGrabPassFeature::BlitPass::Execute(RenderContext& context) {
    // A pass may already be queued when an earlier one clears the flag; it then copies nothing.
    if (!enable) return;
    RenderTexture& target = context.ColorTarget();
    // A target of 1920 by 1080 at 0.5 gives 960 by 540; that size then stays until `Release`.
    if (!rt) {
        rt = New<RenderTexture>(ScaledSide(target.Width(), setting.sampleDown),
                                ScaledSide(target.Height(), setting.sampleDown));
        rt->SetName("GrabLastFrameRT");
    }
    Blit(target, *rt, setting.useBlitMat ? BlitMat.get() : nullptr, 0);
    Shader::Globals().Set(setting.textureName, rt);
    SetEnable(false);
}

void CustomGrabPassFeature::BlitPass::Release() {
    WithdrawGlobalTexture(setting.textureName, rt);
    rt = nullptr;
}

}  // namespace qz
