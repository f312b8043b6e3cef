#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Script.h"
#include "frame/ui/screen/SpecialScreenAdapter.h"

namespace qz {

/// Poses its object by sampling an authored clip at the time height / width of the screen: 0.5625 on 16:9, 0.75 on
/// 4:3, 0.5 on 2:1.
class ScreenAdapterSpecial : public engine::Script {
    QZ_TYPE(ScreenAdapterSpecial, engine::Script, "QZFrame.ScreenAdapterSpecial")

public:
    static void Describe(TypeBuilder<ScreenAdapterSpecial>& type);

    std::shared_ptr<engine::AnimationClip> clip;

    /// Does nothing without a clip.
    void ApplyValue();

protected:
    void Start() override { ApplyValue(); }
};

enum class ElementAdapterType { AnchorOffset, RectSize, AnchorOffsetReverse };
QZ_ENUM(ElementAdapterType, "QZFrame.ElementAdapterType", AnchorOffset, RectSize, AnchorOffsetReverse)

/// Moves its rectangle down or up, or makes it taller, by the top inset of a notched screen. Each time it adapts it
/// first takes back what it did the time before, so adapting again leaves it where it is.
class ScreenElementAdapter : public SpecialScreenAdapter {
    QZ_TYPE(ScreenElementAdapter, SpecialScreenAdapter, "QZFrame.ScreenElementAdapter")

public:
    static void Describe(TypeBuilder<ScreenElementAdapter>& type);

    ElementAdapterType adapteType = ElementAdapterType::AnchorOffset;

    /// Uses the inset `safeArea.leftTop` alone.
    void ProcessSpecialScreen(SpecialScreenType screenType, SafeArea safeArea) override;

private:
    /// Adds `inset` the way `type` says; a negative one takes it back.
    void Shift(ElementAdapterType type, float inset);

    ElementAdapterType appliedType_ = ElementAdapterType::AnchorOffset;
    float appliedInset_ = 0;
};

/// Widens its rectangle, keeping its anchors, when the screen is narrower than the reference resolution of the
/// canvas scaler above it.
class UIBackgroundScaler : public engine::Script {
    QZ_TYPE(UIBackgroundScaler, engine::Script, "QZFrame.UIBackgroundScaler")

public:
    /// Width / height of the screen when it started; 1 until then.
    float _aspect = 1;

protected:
    void Start() override;
};

/// Scales its object up when the screen is narrower than the reference resolution of the canvas scaler above it.
class UIZoomScaler : public engine::Script {
    QZ_TYPE(UIZoomScaler, engine::Script, "QZFrame.UIZoomScaler")

public:
    float _aspect = 1;

protected:
    void Start() override;
};

}  // namespace qz
