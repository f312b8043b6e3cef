#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/canvas/CanvasPart.h"

namespace qz::engine {

/// What the two masks share: the descendants are hit only inside the object's rectangle. No mask reaches into a
/// canvas that sorts by itself.
class MaskBase : public UIBehaviour, public CanvasPart, public ICanvasRaycastFilter {
    QZ_TYPE(MaskBase, UIBehaviour, "Engine.MaskBase", ICanvasRaycastFilter)

public:
    static void Describe(TypeBuilder<MaskBase>& type);

    bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows the descendants only where the graphic of its own object is not transparent.
class Mask : public MaskBase {
    QZ_TYPE(Mask, MaskBase, "Engine.Mask")

public:
    static void Describe(TypeBuilder<Mask>& type);

    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show);

private:
    void AddTo(CanvasParts& parts) override;

    bool showMaskGraphic_ = true;
};

/// Shows the descendants only inside its rectangle, taken upright in the canvas. It needs no graphic.
class RectMask2D : public MaskBase {
    QZ_TYPE(RectMask2D, MaskBase, "Engine.RectMask2D")

private:
    void AddTo(CanvasParts& parts) override;
};

}  // namespace qz::engine
