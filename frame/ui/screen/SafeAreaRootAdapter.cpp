/*
 * Places a panel's root by rewriting its rect offsets each time an adaptation is applied.
 * SetupRootScale stretches the anchors first, because the offsets are meant from the parent's
 * edges, and then either applies the insets or hands over to SetRootOffset. RestoreRootScale
 * zeroes the offsets but leaves the anchors stretched.
 */
#include "frame/ui/screen/SafeAreaRootAdapter.h"

#include "engine/platform/Screen.h"
#include "frame/core/log/Log.h"
#include "frame/core/scene/TransformExtensions.h"

namespace qz {

void SafeAreaRootAdapter::ProcessSpecialScreen(SpecialScreenType /*screenType*/, SafeArea safeArea) {
    if (fullScreenAdapterType != SpecialScreenType::NotAdapter) SetupRootScale(safeArea);
}

void SafeAreaRootAdapter::SetupRootScale(SafeArea safeArea) {
    const auto rect = GetRectTransform();
    RectTransformExtensions::SetAnchor(rect, AnchorPresets::StretchAll);
    if (fullScreenAdapterType == SpecialScreenType::ReservedNotch) return SetRootOffset();
    // The insets lie at the left and right of a landscape screen, at the top and bottom of a portrait one.
    const engine::Screen& screen = engine::Screen::Get();
    if (screen.Height() > screen.Width()) return rect->SetOffsets({0, safeArea.rightBottom}, {0, -safeArea.leftTop});
    rect->SetOffsets({safeArea.leftTop, 0}, {-safeArea.rightBottom, 0});
}

void SafeAreaRootAdapter::SetRootOffset() {
    constexpr float kBand = 96;
    constexpr float kPlainAspect = 1.7777778f;
    constexpr float kAspectRange = 0.38888896f;

    const engine::Vector2 screen = engine::Screen::Get().Size();
    const float aspect = screen.x / screen.y;
    // At an aspect of 2.0 the share is (2.1667 - 2.0) / 0.3889, about 0.43, which gives a band of
    // about 41 units.
    const float share = aspect < kPlainAspect ? 1 : (kNotchedAspect - std::min(aspect, kNotchedAspect)) / kAspectRange;
    const auto rect = GetRectTransform();
    // An edge moves outward by at most 96 units a call and ends no further out than the band: at
    // 2.0, a left offset of 0 becomes -41, and one of 200 becomes 104.
    rect->SetOffsets({std::max(-kBand * share, rect->OffsetMin().x - kBand), 0},
                     {std::min(kBand * share, rect->OffsetMax().x + kBand), 0});
}

void SafeAreaRootAdapter::RestoreRootScale() {
    if (const auto rect = GetRectTransform()) return rect->SetOffsets({}, {});
    Log::Warn("RestoreRootScale RectTransform is null @" + GetGameObject()->ToString());
}

}  // namespace qz
