#pragma once

#include "engine/ui/graphics/MeshEffect.h"

namespace qz {

/// Colours the graphic from the bottom colour at its lowest vertex through their mid colour, at the height share
/// `center`, to the top colour at its highest. A mesh of one height is all bottom colour.
class Gradient : public engine::BaseMeshEffect {
    QZ_TYPE(Gradient, engine::BaseMeshEffect, "QZFrame.Gradient")

public:
    static void Describe(TypeBuilder<Gradient>& type);

    /// Per channel (a × b) >> 8.
    static engine::Color32 Multiply(engine::Color32 a, engine::Color32 b);

    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};
    bool MultiplyColor = false;
    /// 0 to 1.
    float center = 0.5f;

    /// The colour at the height share `t`.
    engine::Color32 CenterColor(engine::Color32 bottom, engine::Color32 top, float t) const;
    void ModifyMesh(engine::VertexHelper& mesh) override;
};

namespace plugins {

/// The plain two-colour form: from the bottom colour at the lowest vertex to the top colour at the highest, replacing
/// the vertex colours. A mesh of one height is all bottom colour.
class Gradient : public engine::BaseMeshEffect {
    QZ_TYPE(Gradient, engine::BaseMeshEffect, "QZPlugins.Gradient")

public:
    static void Describe(TypeBuilder<Gradient>& type);

    engine::Color32 TopColor() const { return topColor; }
    void SetTopColor(engine::Color32 color);
    engine::Color32 BottomColor() const { return bottomColor; }
    void SetBottomColor(engine::Color32 color);

    void ModifyMesh(engine::VertexHelper& mesh) override;

private:
    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};
};

}  // namespace plugins
}  // namespace qz
