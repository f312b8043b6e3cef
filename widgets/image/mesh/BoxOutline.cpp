/*
 * Builds an outline by repeating the graphic's triangles at offsets on a grid around it.
 * ModifyMesh unpacks the mesh to a triangle list, lets ModifyVertices extend it and packs it
 * again. Each ApplyShadow call turns one block into a shadow and appends its unshifted copy, which
 * is the block for the next call.
 */
#include "widgets/image/mesh/BoxOutline.h"

#include "widgets/image/mesh/VertexColors.h"

namespace qz {

void ModifiedShadow::ModifyMesh(engine::VertexHelper& mesh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<engine::Vertex> vertices;
    mesh.GetTriangleList(vertices);
    ModifyVertices(vertices);
    mesh.SetTriangleList(vertices);
}

void ModifiedShadow::ApplyShadow(std::vector<engine::Vertex>& vertices, engine::Color32 colour, int start, int end,
                                 float x, float y) {
    for (int i = start; i < end; ++i) {
        // Copied by value, since push_back may move the storage. The original goes to the end and
        // its old place becomes the shadow, so the original is drawn last, on top.
        const engine::Vertex copy = vertices.at(i);
        vertices.push_back(copy);
        engine::Vertex& shadow = vertices[i];
        shadow.position += engine::Vector3(x, y, 0);
        shadow.color = colour;
        // Scales by the vertex's own alpha: 128 and 128 give 64.
        shadow.color.a = static_cast<std::uint8_t>(colour.a * copy.color.a / 255);
    }
}

void BoxOutline::Describe(TypeBuilder<BoxOutline>& type) {
    type.Field("m_halfSampleCountX", &BoxOutline::halfSampleCountX, &BoxOutline::SetHalfSampleCountX);
    type.Field("m_halfSampleCountY", &BoxOutline::halfSampleCountY, &BoxOutline::SetHalfSampleCountY);
}

void BoxOutline::SetHalfSampleCountX(int count) {
    SetCount(m_halfSampleCountX, count);
}

void BoxOutline::SetHalfSampleCountY(int count) {
    SetCount(m_halfSampleCountY, count);
}

void BoxOutline::SetCount(int& field, int count) {
    // At least 1, as the counts are divisors in ModifyVertices.
    field = std::clamp(count, 1, maxHalfSampleCount);
    SetGraphicDirty();
}

void BoxOutline::ModifyVertices(std::vector<engine::Vertex>& vertices) {
    if (!IsActiveAndEnabled()) return;
    // Nine blocks are enough for counts of 1: eight shadows and the original. Counts of 2 need 25,
    // and the vector then grows by itself.
    vertices.reserve(vertices.size() * 9);
    const engine::Vector2 distance = EffectDistance();
    // A distance of 4 with a count of 2 gives steps of 2, so offsets -4, -2, 0, 2 and 4.
    const float dx = distance.x / static_cast<float>(m_halfSampleCountX);
    const float dy = distance.y / static_cast<float>(m_halfSampleCountY);
    const int original = CountOf(vertices);
    const engine::Color32 colour = VertexColors::FromColor(EffectColor());
    int next = 0;
    for (int x = -m_halfSampleCountX; x <= m_halfSampleCountX; ++x) {
        for (int y = -m_halfSampleCountY; y <= m_halfSampleCountY; ++y) {
            if (x == 0 && y == 0) continue;
            ApplyShadow(vertices, colour, next, next + original, dx * static_cast<float>(x),
                        dy * static_cast<float>(y));
            // With 6 vertices, the first call leaves shadows at 0 to 5 and originals at 6 to 11,
            // where the next one starts.
            next += original;
        }
    }
}

}  // namespace qz
