/*
 * Fits a background to the screen in one of four ways, chosen by adapteType when the base class
 * applies an adaptation. Tiling changes the rect's offsets, while the other ways change its scale
 * and, in two of them, its position. The offsets and the height from before the first change are
 * remembered, so that a repeated pass does not add the insets again.
 */
#include "frame/ui/screen/ScreenBgScaler.h"

#include "engine/platform/Screen.h"
#include "frame/core/scene/TransformExtensions.h"

namespace qz {

using engine::Vector2;

namespace {

float Tallness(Vector2 size) {
    return size.y / size.x;
}

}  // namespace

void ScreenBgScaler::Describe(TypeBuilder<ScreenBgScaler>& type) {
    type.Field("adapteType", &ScreenBgScaler::adapteType);
}

void ScreenBgScaler::ProcessSpecialScreen(SpecialScreenType screenType, SafeArea safeArea) {
    if (screenType == SpecialScreenType::NotAdapter) return;
    switch (adapteType) {
        case BgScalerAdapterType::Tile: return SetupBgTile(safeArea);
        case BgScalerAdapterType::Scale: return SetupBgScale(safeArea);
        case BgScalerAdapterType::RootOffsetScale: return SetRootOffsetScale(safeArea);
        case BgScalerAdapterType::SpriteMask: return SetSpriteMaskScale(safeArea);
    }
}

void ScreenBgScaler::SetupBgTile(SafeArea safeArea) {
    const auto rect = GetRectTransform();
    rect->SetAnchors({0, 0}, {1, 1});
    // Only the first pass records the offsets; a second would otherwise record the enlarged ones
    // and grow the background further. RestoreBgScale clears the flag, so the next tiling records
    // afresh.
    if (!std::exchange(tiled_, true)) {
        offsetMin_old = rect->OffsetMin();
        offsetMax_old = rect->OffsetMax();
    }
    rect->SetOffsets(offsetMin_old - Vector2(0, safeArea.rightBottom), offsetMax_old + Vector2(0, safeArea.leftTop));
}

void ScreenBgScaler::RestoreBgScale() {
    const auto rect = GetRectTransform();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsets(offsetMin_old, offsetMax_old);
    tiled_ = false;
}

void ScreenBgScaler::SetupBgScale(SafeArea safeArea) {
    const auto rect = GetRectTransform();
    if (safeArea != SafeArea()) {
        TransformExtension::SetLocalPositionX(rect, 0.5f * (GetScreenSafeArea().rightBottom - safeArea.leftTop));
    }
    const Vector2 size = rect->GetRect().Size();
    if (size.x == 0) return;
    // A 1920x1080 background on a 2340x1080 screen gives 0.5625 / 0.4615, about 1.22. A result of
    // 1 or less leaves the current scale as it is.
    const float scale = Tallness(size) / Tallness(engine::Screen::Get().Size());
    if (scale > 1) rect->SetLocalScale({scale, scale, 1});
}

void ScreenBgScaler::SetRootOffsetScale(SafeArea safeArea) {
    const auto rect = GetRectTransform();
    // Raising always counts from this first height, so with a top inset of 88 the background sits
    // 44 above it however often this runs.
    if (!unraisedY_) unraisedY_ = rect->AnchoredPosition().y;
    RectTransformExtensions::AnchoredPositionY(rect, *unraisedY_ + 0.5f * safeArea.leftTop);
    SetupBgScale(safeArea);
}

void ScreenBgScaler::SetSpriteMaskScale(SafeArea /*safeArea*/) {
    const float scale = Tallness(engine::Screen::Get().Size()) / kNotchedAspect;
    GetTransform()->SetLocalScale({scale, scale, 1});
}

}  // namespace qz
