/*
 * Finds the scaler above an object and works out from it a size with the screen's proportions. The
 * size is handed over through a callback that runs once, before GetAdaptionSize returns, which is
 * why AdaptionCanvas can capture by reference.
 */
#include "client/util/TransformTool.h"

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"

namespace qz {

using namespace engine;

Ref<Canvas> TransformTool::GetCanvas(const Ref<SceneElement>& node) {
    return node ? node->GetComponentInParent<Canvas>(true) : nullptr;
}

Ref<CanvasScaler> TransformTool::GetCanvasScaler(const Ref<SceneElement>& node) {
    return node ? node->GetComponentInParent<CanvasScaler>(true) : nullptr;
}

void TransformTool::GetAdaptionSize(const Ref<SceneElement>& node,
                                    const Delegate<void(bool, float, float)>& sizeCallBack) {
    const Ref<CanvasScaler> scaler = GetCanvasScaler(node);
    if (!scaler) return sizeCallBack(false, 0, 0);
    Vector2 size;
    if (scaler->screenMatchMode == ScreenMatchMode::Expand) {
        const Vector2 screen = Screen::Get().Size();
        size = scaler->referenceResolution;
        // The axis that differs more from the reference is stretched and the other kept. For 720 ×
        // 1280 on a 1080 × 2400 screen the ratios are 1.5 and 1.875, so the width stays 720 and
        // the height becomes 1600.
        const Vector2 mismatch = glm::max(size / screen, screen / size);
        size = mismatch.x > mismatch.y ? Vector2(size.y * screen.x / screen.y, size.y)
                                       : Vector2(size.x, size.x * screen.y / screen.x);
    }
    const auto orDefault = [](float value, float fallback) { return std::abs(value) < 1e-6f ? fallback : value; };
    // Other match modes leave the size at zero and so get these defaults.
    sizeCallBack(true, orDefault(size.x, 720), orDefault(size.y, 1300));
}

void TransformTool::AdaptionCanvas(const Ref<RectTransform>& rectTransform) {
    GetAdaptionSize(rectTransform, [&](bool found, float width, float height) {
        if (found) rectTransform->SetSizeDelta({width, height});
    });
}

}  // namespace qz
