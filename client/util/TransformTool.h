#pragma once

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace qz {

/// The canvas above an object, and the size that fills it.
class TransformTool {
public:
    /// On the object or its nearest ancestor that has one.
    static Ref<engine::Canvas> GetCanvas(const Ref<engine::SceneElement>& node);
    static Ref<engine::CanvasScaler> GetCanvasScaler(const Ref<engine::SceneElement>& node);

    /// For a scaler that expands, its reference resolution in the screen's proportions; for any other, 720 × 1300.
    static void GetAdaptionSize(const Ref<engine::SceneElement>& node,
                                const Delegate<void(bool found, float width, float height)>& sizeCallBack);
    static void AdaptionCanvas(const Ref<engine::RectTransform>& rectTransform);
};

}  // namespace qz
