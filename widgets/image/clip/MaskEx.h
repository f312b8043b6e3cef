#pragma once

#include "engine/ui/canvas/Mask.h"

namespace qz {

/// The clip rectangle that the mask effects write: the mask's rectangle in the canvas camera's normalised device
/// coordinates (minimum x, minimum y, maximum x, maximum y), or all of them without a camera. Every renderer below
/// the mask, inactive ones included, whose shared material is tagged "ParticleMask" "true" gets it in "_ClipRect"
/// of its own material instances.
class FxClipRect {
public:
    static void Write(const engine::Component& mask);
};

/// A stencil mask that also clips the effects below it.
class MaskEx : public engine::Mask {
    QZ_TYPE(MaskEx, engine::Mask, "QZFrame.MaskEx")

public:
    void SetFxClipRect() { FxClipRect::Write(*this); }
    void OnRectTransformDimensionsChange() override { SetFxClipRect(); }

protected:
    void Start() override { SetFxClipRect(); }
    void OnEnable() override {
        engine::Mask::OnEnable();
        SetFxClipRect();
    }
};

/// A rectangle mask that also clips the effects below it.
class RectMask2dEx : public engine::RectMask2D {
    QZ_TYPE(RectMask2dEx, engine::RectMask2D, "QZFrame.RectMask2dEx")

public:
    void SetFxClipRect() { FxClipRect::Write(*this); }
    void OnRectTransformDimensionsChange() override { SetFxClipRect(); }

protected:
    void Start() override { SetFxClipRect(); }
    void OnEnable() override {
        engine::RectMask2D::OnEnable();
        SetFxClipRect();
    }
};

}  // namespace qz
