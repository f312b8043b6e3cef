#pragma once

#include "engine/ui/graphics/MeshEffect.h"

namespace qz::engine {

/// Draws a displaced copy of the graphic in one colour beneath it. The mesh becomes a triangle list.
class Shadow : public BaseMeshEffect {
    QZ_TYPE(Shadow, BaseMeshEffect, "Engine.Shadow")

public:
    static void Describe(TypeBuilder<Shadow>& type);

    Color EffectColor() const { return effectColor_; }
    void SetEffectColor(Color color);
    Vector2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 distance);
    /// Whether the copy fades with the graphic.
    bool UseGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool use);

    void ModifyMesh(VertexHelper& mesh) override;

protected:
    /// Puts one copy for each offset before the mesh.
    void AddCopies(VertexHelper& mesh, std::span<const Vector2> offsets) const;

private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

/// Four shadows, one towards each corner.
class Outline : public Shadow {
    QZ_TYPE(Outline, Shadow, "Engine.Outline")

public:
    void ModifyMesh(VertexHelper& mesh) override;
};

}  // namespace qz::engine
