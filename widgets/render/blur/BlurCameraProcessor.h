#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Script.h"

namespace qz {

/// On the object of a camera that cannot be drawn on its own: prepares it for a BlurBackground's capture.
class BlurCameraProcessorBase : public engine::Script {
    QZ_TYPE(BlurCameraProcessorBase, engine::Script, "QZFrame.BlurCameraProcessorBase")

public:
    virtual void OnPreRenderBlur(const Ref<engine::Camera>& /*camera*/) {}
    virtual void OnPostRenderBlur(const Ref<engine::Camera>& /*camera*/) {}

protected:
    BlurCameraProcessorBase() = default;
};

/// For the capture, turns a camera that started as an overlay into a base camera that clears nothing and has no
/// post-processing.
class BlurOverlayCameraProcessor : public BlurCameraProcessorBase {
    QZ_TYPE(BlurOverlayCameraProcessor, BlurCameraProcessorBase, "QZFrame.BlurOverlayCameraProcessor")

public:
    void OnPreRenderBlur(const Ref<engine::Camera>& camera) override;
    void OnPostRenderBlur(const Ref<engine::Camera>& camera) override;

protected:
    void Start() override;

private:
    void Configure(engine::CameraRenderType renderType, bool postEffect, engine::ClearMode clearMode);

    Ref<engine::Camera> cam;
    /// Where the render-pipeline settings of `cam` are kept, which in this engine is the camera itself.
    Ref<engine::Camera> cammeraData;
    engine::CameraRenderType origCameraRenderType = engine::CameraRenderType::Base;
    bool origEnablePostEffect = false;
    engine::ClearMode origClearFlags = engine::ClearMode::Color;
};

}  // namespace qz
