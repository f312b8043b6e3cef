#pragma once

#include "engine/scene/Script.h"
#include "engine/ui/graphics/Image.h"
#include "widgets/tips/TipPlacement.h"

namespace qz {

/// Shows a sprite beside a screen point, with the image of its object. It starts hidden.
class ImageTips : public engine::Script {
    QZ_TYPE(ImageTips, engine::Script, "QZFrame.ImageTips")

public:
    static Ref<ImageTips> CreateImageTips(const Ref<engine::Transform>& parent);

    /// The gaps between the point and the image.
    float YShift = 64;
    float xShift = 64;

    /// Only the first call has an effect.
    void Init();
    /// At the sprite's own size. Center centres it; MiddleCenter and AutoAnchor put it up and to the right.
    void SetTooltip(std::shared_ptr<engine::Sprite> image, engine::Vector3 pointerPos, TipsAnchor anchor, float offsetX,
                    float offsetY);
    void HideTooltip() { GetGameObject()->SetActive(false); }

protected:
    void Awake() override { Init(); }

private:
    void Place();

    Ref<engine::Image> _uiImage;
    Ref<engine::RectTransform> _rectTransform;
    float _distanceCanvasPlane = 0;
    Ref<engine::Camera> _guiCamera;
    engine::Vector3 _mousePosition;
    TipsAnchor _tipsAnchor = TipsAnchor::UpperLeft;
    bool _init = false;
};

}  // namespace qz
