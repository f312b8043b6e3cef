#include "widgets/tips/ImageTips.h"

#include "engine/render/Camera.h"

namespace qz {

using namespace engine;

Ref<ImageTips> ImageTips::CreateImageTips(const Ref<Transform>& parent) {
    const Ref<ImageTips> tips = GameObject::Create("ImageTips", parent)->AddComponent<ImageTips>();
    tips->Init();
    return tips;
}

void ImageTips::Init() {
    if (std::exchange(_init, true)) return;
    if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>(true)) {
        _distanceCanvasPlane = canvas->PlaneDistance();
        // The canvas's own camera: a world-space canvas without one lies in the units of the screen point, which
        // the main camera's mapping would move. An overlay lies in them too, whatever camera is set on it.
        _guiCamera = canvas->IsOverlay() ? nullptr : canvas->WorldCamera();
    }
    _uiImage = GetGameObject()->GetOrAddComponent<Image>();
    _rectTransform = GetRectTransform();
    HideTooltip();
}

void ImageTips::SetTooltip(std::shared_ptr<Sprite> image, Vector3 pointerPos, TipsAnchor anchor, float offsetX,
                           float offsetY) {
    Init();
    _mousePosition = pointerPos;
    _tipsAnchor = anchor;
    xShift = offsetX;
    YShift = offsetY;
    _uiImage->SetSprite(std::move(image));
    _uiImage->SetNativeSize();
    Place();
    GetGameObject()->SetActive(true);
}

void ImageTips::Place() {
    const Vector3 point = PointBesideTip(*_rectTransform, _mousePosition, _guiCamera, _distanceCanvasPlane);
    const Vector2 reach = _rectTransform->GetRect().Size() / 2.f + Vector2(xShift, YShift);
    _rectTransform->SetLocalPosition(point + Vector3(TipDirection(_tipsAnchor, TipsAnchor::Center) * reach, 0));
}

}  // namespace qz
