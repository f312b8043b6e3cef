#include "widgets/render/blur/BlurCameraProcessor.h"

namespace qz {

using namespace engine;

void BlurOverlayCameraProcessor::Start() {
    cam = GetComponent<Camera>();
    if (!cam) return;
    origCameraRenderType = cam->renderType;
    origEnablePostEffect = cam->renderPostProcessing;
}

void BlurOverlayCameraProcessor::OnPreRenderBlur(const Ref<Camera>& /*camera*/) {
    Configure(CameraRenderType::Base, false, ClearMode::Nothing);
}

void BlurOverlayCameraProcessor::OnPostRenderBlur(const Ref<Camera>& /*camera*/) {
    Configure(CameraRenderType::Overlay, true, origClearFlags);
}

void BlurOverlayCameraProcessor::Configure(CameraRenderType renderType, bool postEffect, ClearMode clearMode) {
    if (!cam || origCameraRenderType != CameraRenderType::Overlay) return;
    cam->renderType = renderType;
    if (origEnablePostEffect) cam->renderPostProcessing = postEffect;
    cam->clearMode = clearMode;
}

}  // namespace qz
