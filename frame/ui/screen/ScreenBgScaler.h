#pragma once

#include "frame/ui/screen/SpecialScreenAdapter.h"

namespace qz {

enum class BgScalerAdapterType { Tile, Scale, RootOffsetScale, SpriteMask };
QZ_ENUM(BgScalerAdapterType, "QZFrame.BgScalerAdapterType", Tile, Scale, RootOffsetScale, SpriteMask)

/// Stretches or scales a full-screen background. Adapting again starts from the placement before the first time.
class ScreenBgScaler : public SpecialScreenAdapter {
    QZ_TYPE(ScreenBgScaler, SpecialScreenAdapter, "QZFrame.ScreenBgScaler")

public:
    static void Describe(TypeBuilder<ScreenBgScaler>& type);

    BgScalerAdapterType adapteType = BgScalerAdapterType::Scale;

    void ProcessSpecialScreen(SpecialScreenType screenType, SafeArea safeArea) override;
    /// Stretches it over its parent, and further up and down by the insets.
    void SetupBgTile(SafeArea safeArea);
    /// Enlarges it when the screen is of a wider shape.
    void SetupBgScale(SafeArea safeArea);
    /// The same, raised by half the top inset.
    void SetRootOffsetScale(SafeArea safeArea);
    /// Scales it by the screen's shape against 19.5:9.
    void SetSpriteMaskScale(SafeArea safeArea);
    /// Takes back what SetupBgTile added.
    void RestoreBgScale();

private:
    engine::Vector2 offsetMin_old{0};
    engine::Vector2 offsetMax_old{0};
    bool tiled_ = false;
    std::optional<float> unraisedY_;
};

}  // namespace qz
