#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/canvas/CanvasPart.h"

namespace qz::engine {

class Graphic;

/// Holds the geometry that a canvas draws at this object's place and in its turn.
class CanvasRenderer : public Behaviour, public CanvasPart {
    QZ_TYPE(CanvasRenderer, Behaviour, "Engine.CanvasRenderer")

public:
    static void Describe(TypeBuilder<CanvasRenderer>& type);

    /// Multiplies the colours of the vertices, without a rebuild of the graphic.
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    /// In the object's own space.
    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    /// Throws ArgumentException for an index without a vertex.
    void SetMesh(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetMaterial(std::shared_ptr<Material> material, std::shared_ptr<Texture> texture);
    /// Whether its mesh, colour or place changed since its canvas last brought its batch up to date.
    bool HasMoved() const;
    /// Drops mesh and material.
    void Clear();

    /// The enabled graphic that draws through it, and whether masks apply to that.
    void SetGraphic(Graphic* graphic, bool maskable = true);
    /// Its place in the drawing order of the canvas that sorts it, from 0 at the bottom; -1 when no canvas shows it.
    int Depth() const;

    void OnBeforeTransformParentChanged() override { InvalidateCanvas(); }
    void OnTransformParentChanged() override { InvalidateCanvas(); }

protected:
    void OnEnable() override { InvalidateCanvas(); }
    void OnDisable() override { InvalidateCanvas(); }

private:
    friend class CanvasBatch;

    void AddTo(CanvasParts& parts) override;
    void InvalidateCanvas() const;

    /// Counts the changes that need new draw calls, and those that only need the vertices written again.
    std::uint32_t shapeVersion_ = 0;
    std::uint32_t paintVersion_ = 0;
    /// What the batch last took in, for HasMoved.
    mutable std::uint32_t batchedPaintVersion_ = 0;
    mutable std::uint32_t batchedWorldVersion_ = 0;
    Color color_ = Color::White();
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::shared_ptr<Material> material_;
    std::shared_ptr<Texture> texture_;
    Graphic* graphic_ = nullptr;
    bool maskable_ = true;
    int depth_ = -1;
};

}  // namespace qz::engine
