/*
 * Colours vertices by their height within the whole mesh. Both effects first find the lowest and
 * highest y, then turn each vertex's y into a share from 0 to 1. Gradient rewrites the vertices in
 * place and can multiply or blend through a mid colour; plugins::Gradient works on an unrolled
 * triangle list, which it must write back.
 */
#include "widgets/image/mesh/Gradient.h"

#include "widgets/image/mesh/VertexColors.h"

namespace qz {
namespace {

/// The lowest and highest y of the positions.
template <class Positions>
std::pair<float, float> HeightRange(const Positions& vertices) {
    // Without vertices the pair stays inverted, so both callers stop at an empty mesh first.
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (const engine::Vertex& vertex : vertices) {
        lowest = std::min(lowest, vertex.position.y);
        highest = std::max(highest, vertex.position.y);
    }
    return {lowest, highest};
}

/// Where y lies between the two, from 0 to 1; 0 when they are one.
float ShareOf(float y, std::pair<float, float> range) {
    const float height = range.second - range.first;
    return height > 0 ? engine::Clamp01((y - range.first) / height) : 0;
}

}  // namespace

void Gradient::Describe(TypeBuilder<Gradient>& type) {
    type.Field("topColor", &Gradient::topColor);
    type.Field("bottomColor", &Gradient::bottomColor);
    type.Field("MultiplyColor", &Gradient::MultiplyColor);
    type.Field("center", &Gradient::center);
}

engine::Color32 Gradient::Multiply(engine::Color32 a, engine::Color32 b) {
    return VertexColors::Multiply(a, b);
}

engine::Color32 Gradient::CenterColor(engine::Color32 bottom, engine::Color32 top, float t) const {
    // At 0 or 1 one colour covers every height; for 1 the last division would otherwise be 0 / 0
    // at t = 1.
    if (center == 0) return bottom;
    if (center == 1) return top;
    // With black below, white on top and `center` 0.25 the middle is 127: t = 0.125 is halfway to
    // it and gives 63, t = 0.625 is halfway beyond it and gives 191.
    const engine::Color32 middle = VertexColors::Lerp(bottom, top, 0.5f);
    if (t < center) return VertexColors::Lerp(bottom, middle, engine::Clamp01(t / center));
    return VertexColors::Lerp(middle, top, engine::Clamp01((t - center) / (1 - center)));
}

void Gradient::ModifyMesh(engine::VertexHelper& mesh) {
    if (!IsActiveAndEnabled() || mesh.VertexCount() == 0) return;
    const auto range = HeightRange(mesh.Vertices());
    for (engine::Vertex& vertex : mesh.Vertices()) {
        const engine::Color32 color = CenterColor(bottomColor, topColor, ShareOf(vertex.position.y, range));
        // Without MultiplyColor the alpha is replaced too, so a fade held in the vertex colours is
        // lost.
        vertex.color = MultiplyColor ? Multiply(vertex.color, color) : color;
    }
}

namespace plugins {

void Gradient::Describe(TypeBuilder<Gradient>& type) {
    type.Field("topColor", &Gradient::TopColor, &Gradient::SetTopColor);
    type.Field("bottomColor", &Gradient::BottomColor, &Gradient::SetBottomColor);
}

void Gradient::SetTopColor(engine::Color32 color) {
    topColor = color;
    // The colour is read when ModifyMesh runs, so a change has to mark the graphic dirty to show.
    SetGraphicDirty();
}

void Gradient::SetBottomColor(engine::Color32 color) {
    bottomColor = color;
    SetGraphicDirty();
}

void Gradient::ModifyMesh(engine::VertexHelper& mesh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<engine::Vertex> list;
    mesh.GetTriangleList(list);
    if (list.empty()) return;
    const auto range = HeightRange(list);
    for (engine::Vertex& vertex : list)
        vertex.color = VertexColors::Lerp(bottomColor, topColor, ShareOf(vertex.position.y, range));
    mesh.SetTriangleList(list);
}

}  // namespace plugins
}  // namespace qz
