#pragma once

#include "engine/math/Gradient.h"
#include "engine/ui/graphics/MeshEffect.h"

namespace qz {

/// Colours the graphic along a colour gradient, from its lowest to its highest vertex or from its leftmost to its
/// rightmost. A mesh without extent takes the gradient's start.
class Gradient2 : public engine::BaseMeshEffect {
    QZ_TYPE(Gradient2, engine::BaseMeshEffect, "QZFrame.Gradient2")

public:
    static void Describe(TypeBuilder<Gradient2>& type);

    enum class Type { Vertical = 0, Horizontal = 1 };

    /// Per channel (a × b) >> 8.
    static engine::Color32 Multiply(engine::Color32 a, engine::Color32 b);

    Type GradientType = Type::Vertical;
    engine::Gradient gradient;
    bool MultiplyColor = false;

    /// The gradient gets exactly these two colour keys, at 0 and 1; its alpha keys stay.
    void SetColor(engine::Color start, engine::Color end);
    void ModifyMesh(engine::VertexHelper& mesh) override;

private:
    std::vector<engine::Vertex> vertexList;
};

QZ_ENUM(Gradient2::Type, "QZFrame.Gradient2.Type", Vertical, Horizontal)

}  // namespace qz
