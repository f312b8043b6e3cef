/*
 * Start records the camera's render type and post-processing setting, and both capture callbacks
 * go through Configure, which decides from that record what may change.
 */
#include "widgets/render/blur/BlurCameraProcessor.h"

namespace qz {

using namespace engine;

void BlurOverlayCameraProcessor::Start() {
    cam = GetComponent<Camera>();
    cammeraData = cam;
    if (!cammeraData) return;
    origCameraRenderType = cammeraData->renderType;
    origEnablePostEffect = cammeraData->renderPostProcessing;
}

void BlurOverlayCameraProcessor::OnPreRenderBlur(const Ref<Camera>& /*camera*/) {
    Configure(CameraRenderType::Base, false, ClearMode::Nothing);
}

void BlurOverlayCameraProcessor::OnPostRenderBlur(const Ref<Camera>& /*camera*/) {
    Configure(CameraRenderType::Overlay, true, origClearFlags);
}

void BlurOverlayCameraProcessor::Configure(CameraRenderType renderType, bool postEffect, ClearMode clearMode) {
    if (!cam || !cammeraData || origCameraRenderType != CameraRenderType::Overlay) return;
    cammeraData->renderType = renderType;
    // Touched only where it was on at Start, so the true passed after the capture cannot switch it
    // on for a camera that had it off.
    if (origEnablePostEffect) cammeraData->renderPostProcessing = postEffect;
    cam->clearMode = clearMode;
}

}  // namespace qz
