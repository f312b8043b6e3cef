#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/CanvasPart.h"

namespace qz::engine {

/// The geometry of one sorting canvas as a single mesh in the canvas's space, and the draw calls over it. Neighbours
/// in the order that agree in material, texture and masks share a call.
///
/// An update does the least of three things: it collects the renderers again after a change of the hierarchy, lays the
/// mesh out again after a change of triangles or materials, and otherwise overwrites the vertices of what changed.
class CanvasBatch {
public:
    explicit CanvasBatch(Canvas& canvas) : canvas_(canvas) {}

    /// Must be called when a collected part goes: they are held by plain pointers.
    void Invalidate() { orderStale_ = true; }
    void RefreshOrder();
    void Update();
    void Clear();

    void Draw(DrawContext& context) const;
    int DrawCallCount() const { return CountOf(calls_); }

private:
    static constexpr int kNone = -1;

    /// What an object takes over from those above it.
    struct Scope {
        Canvas* canvas = nullptr;
        int group = kNone;
        int clip = kNone;
        int stencilDepth = 0;
    };

    struct Group {
        const CanvasGroup* source;
        int parent;
        float alpha = 1;
    };

    struct Clip {
        const RectTransform* source;
        int parent;
        Rect rect;
    };

    struct Item {
        const CanvasRenderer* renderer;
        const Transform* transform;
        int group;
        int clip;
        std::optional<StencilState> stencil;

        // The state in which it stands in the mesh.
        bool drawn = false;
        int firstVertex = 0;
        float alpha = 0;
        std::uint32_t shapeVersion = 0;
        std::uint32_t paintVersion = 0;
        std::uint32_t worldVersion = 0;
    };

    struct Call {
        std::shared_ptr<Material> material;
        std::shared_ptr<Texture> texture;
        int clip;
        std::optional<StencilState> stencil;
        int firstIndex;
        int indexCount = 0;
    };

    int CollectGroupsFrom(const Transform* transform);
    int AddGroup(const CanvasGroup* group, int parent);
    void Collect(Transform& transform, Scope scope);
    void AddItem(CanvasRenderer& renderer, const Scope& scope);
    void UpdateGroupsAndClips();
    float AlphaOf(const Item& item) const;
    /// False when some change needs the mesh laid out again.
    bool PatchMesh();
    void BuildMesh();
    Call& CallFor(const Item& item);
    void Write(Item& item, std::span<Vertex> vertices) const;

    Canvas& canvas_;
    bool orderStale_ = true;
    bool meshStale_ = true;
    std::uint32_t orderVersion_ = 0;
    std::vector<Group> groups_;
    std::vector<Clip> clips_;
    std::vector<Item> items_;
    std::vector<Call> calls_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace qz::engine
