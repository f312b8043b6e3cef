#pragma once

#include "engine/render/Mesh.h"

namespace qz::engine {

/// A graphic's mesh while it is being made. A quad's triangles are (0, 1, 2) and (2, 3, 0) of its corners.
class VertexHelper {
public:
    void Clear();

    int VertexCount() const { return CountOf(vertices_); }
    int IndexCount() const { return CountOf(indices_); }
    std::span<Vertex> Vertices() { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    /// Throws ArgumentOutOfRangeException when there is no such vertex.
    Vertex& VertexAt(int index) { return At(vertices_, index); }

    void AddVert(const Vertex& vertex) { vertices_.push_back(vertex); }
    void AddVert(Vector3 position, Color32 color, Vector2 uv) {
        AddVert({.position = position, .color = color, .uv0 = uv});
    }
    void AddTriangle(int a, int b, int c);
    void AddQuad(std::span<const Vertex, 4> corners);
    /// A quad that runs lower left, upper left, upper right, lower right.
    void AddRect(const Rect& rect, Color32 color, const Rect& uv = {0, 0, 1, 1});

    /// Replaces the list's content with the mesh as a triangle list: three vertices for each triangle.
    void GetTriangleList(std::vector<Vertex>& list) const;
    /// Makes a triangle list the mesh.
    void SetTriangleList(std::span<const Vertex> list);

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace qz::engine
