/*
 * Measures the mesh along one axis and colours each vertex with the gradient at its share of that
 * length. The extent comes from `vertexList`, the unrolled triangles, while the colours go to the
 * mesh's own vertices, so the list is not written back.
 */
#include "widgets/image/mesh/Gradient2.h"

#include "widgets/image/mesh/VertexColors.h"

namespace qz {

void Gradient2::Describe(TypeBuilder<Gradient2>& type) {
    type.Field("GradientType", &Gradient2::GradientType);
    type.Field("gradient", &Gradient2::gradient);
    type.Field("MultiplyColor", &Gradient2::MultiplyColor);
}

engine::Color32 Gradient2::Multiply(engine::Color32 a, engine::Color32 b) {
    return VertexColors::Multiply(a, b);
}

void Gradient2::SetColor(engine::Color start, engine::Color end) {
    gradient.SetColorKeys({{start, 0}, {end, 1}});
    SetGraphicDirty();
}

void Gradient2::ModifyMesh(engine::VertexHelper& mesh) {
    if (!IsActiveAndEnabled() || mesh.VertexCount() == 0) return;
    mesh.GetTriangleList(vertexList);
    const int axis = GradientType == Type::Vertical ? 1 : 0;
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (const engine::Vertex& vertex : vertexList) {
        lowest = std::min(lowest, vertex.position[axis]);
        highest = std::max(highest, vertex.position[axis]);
    }
    const float extent = highest - lowest;
    // A scale of 0 puts every vertex at the gradient's start instead of dividing by zero.
    // Otherwise x from -50 to 150 gives 1 / 200, and a vertex at x = 0 takes the colour at 0.25.
    const float scale = extent > 0 ? 1 / extent : 0;
    for (engine::Vertex& vertex : mesh.Vertices()) {
        const engine::Color32 color =
            VertexColors::FromColor(gradient.Evaluate((vertex.position[axis] - lowest) * scale));
        vertex.color = MultiplyColor ? Multiply(vertex.color, color) : color;
    }
}

}  // namespace qz
