/*
 * Fits objects to the screen's shape through clip sampling, the top inset of a notch, and growth
 * on narrow screens. The background and zoom scalers share one calculation of the growth factor,
 * and each applies it in Start. The element adapter instead reacts whenever it is handed a safe
 * area, and remembers its last change so that it can undo it.
 */
#include "widgets/layout/screen/ScreenAdapters.h"

#include "engine/platform/Screen.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace qz {

using namespace engine;

namespace {

/// How much wider the content must grow to fill a screen narrower than the reference resolution; none when the
/// screen is as wide or wider, or there is no canvas scaler.
std::optional<float> NarrowScreenFactor(const Component& scaled, float& aspect) {
    const Vector2 screen = Screen::Get().Size();
    // Written before either early return, so the caller's aspect is set even when there is no
    // factor.
    aspect = screen.x / screen.y;
    const Ref<CanvasScaler> scaler = scaled.GetComponentInParent<CanvasScaler>(true);
    if (!scaler) return std::nullopt;
    const Vector2 reference = scaler->referenceResolution;
    if (reference.x <= reference.y * aspect) return std::nullopt;
    // With a 1920x1080 reference on a 4:3 screen, 1080 * 4/3 = 1440, and 1920 / 1440 gives 1.33.
    // The test above keeps the result over 1.
    return reference.x / (reference.y * aspect);
}

}  // namespace

void ScreenAdapterSpecial::Describe(TypeBuilder<ScreenAdapterSpecial>& type) {
    type.Field("clip", &ScreenAdapterSpecial::clip);
    type.Method("ApplyValue", &ScreenAdapterSpecial::ApplyValue);
}

void ScreenAdapterSpecial::ApplyValue() {
    if (!clip) return;
    const Vector2 screen = Screen::Get().Size();
    clip->SampleAnimation(GetGameObject(), screen.y / screen.x);
}

void ScreenElementAdapter::Describe(TypeBuilder<ScreenElementAdapter>& type) {
    type.Field("adapteType", &ScreenElementAdapter::adapteType);
}

void ScreenElementAdapter::ProcessSpecialScreen(SpecialScreenType /*screenType*/, SafeArea safeArea) {
    if (!GetRectTransform()) return;
    // Undoes with the type and inset used last time, since adapteType may have changed since. The
    // first call undoes an inset of 0.
    Shift(appliedType_, -appliedInset_);
    Shift(adapteType, safeArea.leftTop);
    appliedType_ = adapteType;
    appliedInset_ = safeArea.leftTop;
}

void ScreenElementAdapter::Shift(ElementAdapterType type, float inset) {
    const Ref<RectTransform> rect = GetRectTransform();
    switch (type) {
        case ElementAdapterType::AnchorOffset:
            rect->SetAnchoredPosition(rect->AnchoredPosition() - Vector2(0, inset));
            break;
        case ElementAdapterType::RectSize: rect->SetSizeDelta(rect->SizeDelta() + Vector2(0, inset)); break;
        case ElementAdapterType::AnchorOffsetReverse:
            rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2(0, inset));
            break;
    }
}

void UIBackgroundScaler::Start() {
    const std::optional<float> factor = NarrowScreenFactor(*this, _aspect);
    const Ref<RectTransform> rect = GetRectTransform();
    // Axis 0 is the width: 1920 * 1.33 becomes 2560.
    if (factor && rect) rect->SetSizeWithCurrentAnchors(0, rect->GetRect().width * *factor);
}

void UIZoomScaler::Start() {
    const std::optional<float> factor = NarrowScreenFactor(*this, _aspect);
    // Multiplies the authored scale, so a second run would enlarge the object again.
    if (factor) GetTransform()->SetLocalScale(GetTransform()->LocalScale() * *factor);
}

}  // namespace qz
