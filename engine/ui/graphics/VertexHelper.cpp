/*
 * Collects vertices and the indices that join them into triangles, and converts between that
 * indexed form and a flat triangle list. Mesh effects read the flat form, change it and set it
 * back, which gives up the sharing of vertices: a quad of 4 vertices comes back with 6.
 */
#include "engine/ui/graphics/VertexHelper.h"

#include <numeric>

namespace qz::engine {

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    for (const int index : {a, b, c}) indices_.push_back(static_cast<std::uint32_t>(index));
}

void VertexHelper::AddQuad(std::span<const Vertex, 4> corners) {
    // Taken before the insertion, so that it is the index of the first new corner.
    const int first = VertexCount();
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::AddRect(const Rect& rect, Color32 color, const Rect& uv) {
    const auto corner = [&](float x, float y) {
        const Vector2 at{x, y};
        return Vertex{.position = {rect.Min() + rect.Size() * at, 0}, .color = color, .uv0 = uv.Min() + uv.Size() * at};
    };
    AddQuad(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void VertexHelper::GetTriangleList(std::vector<Vertex>& list) const {
    list.clear();
    list.reserve(indices_.size());
    for (const std::uint32_t index : indices_) list.push_back(At(vertices_, index));
}

void VertexHelper::SetTriangleList(std::span<const Vertex> list) {
    vertices_.assign(list.begin(), list.end());
    // One or two vertices left over at the end get no index: 7 vertices give 6 indices.
    indices_.resize(list.size() - list.size() % 3);
    std::iota(indices_.begin(), indices_.end(), 0u);
}

}  // namespace qz::engine
