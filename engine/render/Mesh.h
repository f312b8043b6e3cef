#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/gpu/GpuObject.h"

namespace qz::engine {

/// The one vertex layout, of the interface and of everything else.
struct Vertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    Vector2 uv1;
    Vector2 uv2;
    Vector2 uv3;
};

/// Indexed triangles, clockwise from the front. Changes reach the GPU when it is next drawn.
class Mesh : public Asset {
    QZ_TYPE(Mesh, Asset, "Engine.Mesh")

public:
    static void Describe(TypeBuilder<Mesh>& type);

    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    /// Reuses its memory. Throws ArgumentException for an index without a vertex.
    void Set(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// Makes it one rectangle in the x-y plane; `uv` is left, bottom, right, top.
    void SetQuad(Rect area, Vector4 uv, Color32 color);
    /// A range of vertices to overwrite in place; only what was asked for is uploaded again.
    std::span<Vertex> EditVertices(int first, int count);
    Bounds GetBounds() const;
    /// Counts the changes to the vertices and triangles; what is made from a mesh keeps it to tell when it is stale.
    std::uint64_t Revision() const { return revision_; }

    std::int64_t MemorySize() const override;

    /// Uploads what has changed and makes it the mesh that is drawn.
    void Bind() const;

private:
    template <class T>
    static void DescribeChannel(TypeBuilder<Mesh>& type, std::string_view name, auto Vertex::* channel);
    void SetIndices(std::span<const std::uint32_t> indices);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;

    mutable GpuObject layout_{GpuObject::Kind::VertexArray};
    mutable GpuObject vertexBuffer_{GpuObject::Kind::Buffer};
    mutable GpuObject indexBuffer_{GpuObject::Kind::Buffer};
    std::uint64_t revision_ = 0;
    mutable bool replaced_ = true;
    mutable DirtyRange edited_;
};

}  // namespace qz::engine
