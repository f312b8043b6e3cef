#pragma once

#include "engine/math/Gradient.h"
#include "engine/ui/graphics/MeshEffect.h"

namespace qz {

/// Colours each quad of the graphic with bands of equal width, from colour 0 at the top or the left to the last
/// colour at the bottom or the right. Meant for few quads: an image or a short text.
class UIGradient : public engine::BaseMeshEffect {
    QZ_TYPE(UIGradient, engine::BaseMeshEffect, "QZFrame.UIGradient")

public:
    static void Describe(TypeBuilder<UIGradient>& type);

    enum class Type { Vertical = 0, Horizontal = 1 };

    std::vector<engine::Color> colors{engine::Color::White(), {0.5f, 0.5f, 0.5f, 1}, engine::Color::Black()};
    Type GradientType = Type::Vertical;
    /// Carried for authoring; the effect does not read it.
    engine::Gradient gradient;
    /// Multiplies the bands with the colours the vertices have instead of replacing them.
    bool MultiplyColor = false;

    /// With fewer than two colours, or no whole quad, the mesh ends up empty.
    void ModifyMesh(engine::VertexHelper& mesh) override;
};

QZ_ENUM(UIGradient::Type, "QZFrame.UIGradient.Type", Vertical, Horizontal)

}  // namespace qz
