#pragma once

#include "engine/ui/graphics/RawImage.h"
#include "widgets/render/blur/BlurBackground.h"
#include "widgets/render/blur/BlurCapture.h"

namespace qz {

/// Drives the BlurBackground of its object, and maps the raw image onto its rectangle. It draws what lies below its
/// canvas into that component's capture target, and so draws nothing while there is none.
class BlurBGBehaviour : public engine::Script {
    QZ_TYPE(BlurBGBehaviour, engine::Script, "QZFrame.BlurBGBehaviour")

public:
    static void Describe(TypeBuilder<BlurBGBehaviour>& type);
    static constexpr auto& RectTransformToViewportSpace = blur::ViewportRect;

    Ref<engine::RawImage> rawImage;
    Ref<BlurBackground> blurBG;
    /// Whether BlurBG runs in every frame.
    bool updateBlur = true;

    /// Adds whichever of the two components is missing, and runs BlurBG and SetUV.
    void LoadBlur();
    void BlurBG();
    void SetUV();
    /// The same by way of the main camera and the canvas's size.
    void SetUV2();

protected:
    void Start() override { LoadBlur(); }

private:
    void Update() override;
    void Render(const Ref<engine::Camera>& camera);
    void EnableCachedCanvases(bool enabled);

    std::vector<Ref<engine::Canvas>> canvasCache;
};

}  // namespace qz
