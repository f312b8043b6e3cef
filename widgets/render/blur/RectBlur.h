#pragma once

#include "engine/scene/Script.h"
#include "engine/ui/graphics/RawImage.h"
#include "widgets/render/blur/BlurCapture.h"
#include "widgets/render/blur/BlurRecipe.h"

namespace qz {

/// Frosted glass: its raw image shows, blurred, what is drawn below its canvas at the place of its rectangle. It takes
/// one picture when it starts and more on request. The canvas must be in screen-space-camera mode.
class RectBlur : public engine::Script, public BlurRecipe {
    QZ_TYPE(RectBlur, engine::Script, "QZFrame.RectBlur")

public:
    static void Describe(TypeBuilder<RectBlur>& type);
    static constexpr auto& RectTransformToViewportSpace = blur::ViewportRect;

    /// Leaves the canvas's own camera out of the picture.
    bool ignoreCurrentCamera = false;

    /// Refreshes after this frame and then every `interval`, for `duration` real seconds. An interval of 0 means every
    /// frame, and a duration of 0 no end. Replaces an earlier request.
    void StartUpdateBlur(float duration, float interval);
    /// Refreshes once, after this frame's updates.
    void UpdateBlurLate() { _updateFlag = true; }
    /// Blurs the present picture once more.
    void BlurBG();

    /// Each is taken on demand, and again when the screen's size has changed.
    const std::shared_ptr<engine::RenderTexture>& texture();
    const std::shared_ptr<engine::RenderTexture>& swapTexture();
    void ReleaseTexture();
    void ReleaseSwapTexture() { GiveBack(_swapTexture); }
    const Ref<engine::RawImage>& rawImage();
    /// Made from the shader at the first call that has one.
    const std::shared_ptr<engine::Material>& blurMaterial();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void LateUpdate() override;
    Routine UpdateBlur(float duration, float interval);
    bool RenderCameras();
    void RenderBelow(engine::Canvas& canvas);
    const Ref<engine::Camera>& SpareCamera();

    engine::RoutineHandle _updateBlurThread;
    bool isRefreshing_ = false;
    bool _updateFlag = false;
    Ref<engine::RawImage> _rawImage;
    std::shared_ptr<engine::Material> _blurMaterial;
    std::shared_ptr<engine::RenderTexture> _texture;
    std::shared_ptr<engine::RenderTexture> _swapTexture;
    std::vector<Ref<engine::Canvas>> canvasCache;
    Ref<engine::Camera> _copyedCamera;
};

}  // namespace qz
