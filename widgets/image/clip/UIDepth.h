#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace qz {

/// Draws the graphic of its object through a renderer object of its own under `root`, where such objects stand in
/// the order of their depth. `root` holds only them.
class UIDepth : public engine::Behaviour {
    QZ_TYPE(UIDepth, engine::Behaviour, "QZFrame.UIDepth")

public:
    static void Describe(TypeBuilder<UIDepth>& type);

    /// The depth of each renderer object that lives, by its transform.
    static std::unordered_map<engine::Transform*, float>& UIDepths();
    /// How a graphic is made to draw through another renderer; found once for all by InitGraphicReflection.
    static inline void (engine::Graphic::*canvasRenderField)(const Ref<engine::CanvasRenderer>&) = nullptr;
    static void InitGraphicReflection();

    float depth = 0;
    Ref<engine::Transform> root;
    Ref<engine::CanvasRenderer> canvasRenderer;

    /// Makes the renderer object under `root`, after those of lower or equal depth.
    Ref<engine::CanvasRenderer> CreateCanvasRenderer();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace qz
