#pragma once

#include "engine/ui/graphics/Shadow.h"

namespace qz {

/// A shadow whose rewriting of the mesh, as a triangle list, is left to a subclass. It adds nothing itself.
class ModifiedShadow : public engine::Shadow {
    QZ_TYPE(ModifiedShadow, engine::Shadow, "QZFrame.ModifiedShadow")

public:
    void ModifyMesh(engine::VertexHelper& mesh) override;
    virtual void ModifyVertices(std::vector<engine::Vertex>& /*vertices*/) {}

    /// Appends a copy of each vertex from `start` up to `end` and turns the vertex itself into a shadow moved by
    /// (x, y) in `colour`, whose alpha is scaled by the vertex's. The shadows thus lie under the copies.
    static void ApplyShadow(std::vector<engine::Vertex>& vertices, engine::Color32 colour, int start, int end, float x,
                            float y);
};

/// An outline of shadow copies of the mesh on a grid around it: with the defaults one at each of the 8 neighbouring
/// points, all under the mesh.
class BoxOutline : public ModifiedShadow {
    QZ_TYPE(BoxOutline, ModifiedShadow, "QZFrame.BoxOutline")

public:
    static void Describe(TypeBuilder<BoxOutline>& type);

    static constexpr int maxHalfSampleCount = 20;

    int halfSampleCountX() const { return m_halfSampleCountX; }
    /// Kept between 1 and 20.
    void SetHalfSampleCountX(int count);
    int halfSampleCountY() const { return m_halfSampleCountY; }
    void SetHalfSampleCountY(int count);

    void ModifyVertices(std::vector<engine::Vertex>& vertices) override;

private:
    void SetCount(int& field, int count);

    int m_halfSampleCountX = 1;
    int m_halfSampleCountY = 1;
};

}  // namespace qz
