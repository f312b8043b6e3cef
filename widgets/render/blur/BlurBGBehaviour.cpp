#include "widgets/render/blur/BlurBGBehaviour.h"

#include "engine/platform/Screen.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "runtime/ScopeExit.h"

namespace qz {

using namespace engine;

void BlurBGBehaviour::Describe(TypeBuilder<BlurBGBehaviour>& type) {
    type.Field("rawImage", &BlurBGBehaviour::rawImage);
    type.Field("blurBG", &BlurBGBehaviour::blurBG);
    type.Field("updateBlur", &BlurBGBehaviour::updateBlur);
}

void BlurBGBehaviour::LoadBlur() {
    blurBG = GetGameObject()->GetOrAddComponent<BlurBackground>();
    blurBG->Init();
    rawImage = GetGameObject()->GetOrAddComponent<RawImage>();
    rawImage->SetEnabled(true);
    BlurBG();
    SetUV();
}

void BlurBGBehaviour::Update() {
    if (updateBlur) BlurBG();
}

void BlurBGBehaviour::BlurBG() {
    // Without its BlurBackground there is nothing to draw into.
    if (!blurBG) return;
    const Ref<GameObject> object = GetGameObject();
    canvasCache.clear();
    // The object, the canvases that are switched off for the capture and the component's own camera, which Show and
    // Hide must find unchanged, all end as they were, also when a capture fails.
    const ScopeExit restore([&, wasActive = object->ActiveSelf(), ownCamera = blurBG->targetCameraObj] {
        EnableCachedCanvases(true);
        if (blurBG) blurBG->targetCameraObj = ownCamera;
        if (object) object->SetActive(wasActive);
    });
    object->SetActive(false);

    const Ref<Canvas> canvas = blur::CanvasOf(*this);
    const Ref<Camera> canvasCamera = blur::RequireCanvasCamera(canvas);
    if (!canvasCamera) return;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera && camera->depth < canvasCamera->depth) Render(camera);
    }
    // Only canvases that are on are taken, so that each is switched on again afterwards.
    blur::CollectCanvasesFrom(*canvas, canvasCache);
    EnableCachedCanvases(false);
    Render(canvasCamera);
    blurBG->isBlurred = true;
}

void BlurBGBehaviour::Render(const Ref<Camera>& camera) {
    blurBG->targetCameraObj = camera->GetGameObject();
    blurBG->Render();
}

void BlurBGBehaviour::EnableCachedCanvases(bool enabled) {
    for (const Ref<Canvas>& canvas : canvasCache) {
        if (canvas) canvas->SetEnabled(enabled);
    }
}

void BlurBGBehaviour::SetUV() {
    rawImage->SetUvRect(RectTransformToViewportSpace(GetRectTransform(), blur::CanvasOf(*this)));
}

void BlurBGBehaviour::SetUV2() {
    const Ref<Canvas> canvas = blur::CanvasOf(*this);
    const Ref<RectTransform> rect = GetRectTransform();
    const Ref<Camera> camera = canvas->IsOverlay() ? nullptr : Camera::Main();
    const Vector2 origin =
        RectTransformUtility::WorldToScreenPoint(camera, rect->WorldCorners()[0]) / Screen::Get().Size();
    const Vector2 size = rect->GetRect().Size() / canvas->GetRectTransform()->GetRect().Size();
    rawImage->SetUvRect(Rect::FromMinMax(origin, origin + size));
}

}  // namespace qz
