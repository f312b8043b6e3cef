#pragma once

#include "engine/ui/UIBehaviour.h"

namespace qz::engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
QZ_ENUM(ScaleMode, "Engine.ScaleMode", ConstantPixelSize, ScaleWithScreenSize)

/// How a screen of another shape than the reference is met. With Expand the canvas is nowhere smaller than the
/// reference, with Shrink nowhere larger.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
QZ_ENUM(ScreenMatchMode, "Engine.ScreenMatchMode", MatchWidthOrHeight, Expand, Shrink)

/// Sets the scale factor of the root canvas on its object, when enabled and before each layout phase.
class CanvasScaler : public UIBehaviour {
    QZ_TYPE(CanvasScaler, UIBehaviour, "Engine.CanvasScaler")

public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    /// For a constant pixel size.
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 follows the screen's width, 1 its height.
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;
    /// Takes the place of the scale factor in world space, where it only sets how finely text is drawn.
    float dynamicPixelsPerUnit = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    float FactorFor(Vector2 screenSize) const;
};

}  // namespace qz::engine
