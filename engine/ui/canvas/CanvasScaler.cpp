/*
 * Works out a scale factor from the settings and the screen size and hands it to the canvas on the
 * same object. It applies once on enabling and then whenever CanvasUpdate raises Scaling, so
 * changed fields take effect without setters.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasUpdate.h"

namespace qz::engine {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Mark(RequireComponent(TypeOf<Canvas>()));
    type.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    type.Field("scaleFactor", &CanvasScaler::scaleFactor);
    type.Field("referenceResolution", &CanvasScaler::referenceResolution);
    type.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
    type.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    type.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    type.Field("dynamicPixelsPerUnit", &CanvasScaler::dynamicPixelsPerUnit);
}

void CanvasScaler::OnEnable() {
    CanvasUpdate::Scaling() += {this, &CanvasScaler::Apply};
    Apply();
}

void CanvasScaler::OnDisable() {
    CanvasUpdate::Scaling() -= {this, &CanvasScaler::Apply};
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (canvas && GetGameObject()->ActiveInHierarchy()) canvas->SetScaleFactor(1);
}

void CanvasScaler::Apply() {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    // A nested canvas is left alone; only a root canvas is scaled.
    if (!canvas || !canvas->IsRootCanvas()) return;
    const bool inWorld = canvas->GetRenderMode() == RenderMode::WorldSpace;
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit);
    canvas->SetScaleFactor(inWorld ? dynamicPixelsPerUnit : FactorFor(canvas->PixelRect().Size()));
}

float CanvasScaler::FactorFor(Vector2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // The lower bound of 1 keeps a reference of zero from dividing by zero.
    const Vector2 ratio = screenSize / glm::max(referenceResolution, Vector2(1));
    // A screen of 1600 by 600 against 800 by 600 gives the ratios 2 and 1: Expand takes 1, Shrink
    // takes 2, and a match of 0.5 gives the root of 2, about 1.41.
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
    // A geometric mean, so that twice the width and half the height cancel out at 0.5.
    const float match = Clamp01(matchWidthOrHeight);
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

}  // namespace qz::engine
