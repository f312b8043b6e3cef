#pragma once

#include "engine/render/Drawable.h"

namespace qz::engine {

/// Base of the components that show geometry to the cameras that see their object's layer.
class Renderer : public Behaviour, public Drawable {
    QZ_TYPE(Renderer, Behaviour, "Engine.Renderer")

public:
    static void Describe(TypeBuilder<Renderer>& type);

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    /// The geometry is drawn with each in turn; the first gives the queue. Changing one changes it for all its users.
    std::vector<std::shared_ptr<Material>> sharedMaterials;

    /// The first of them, or none.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// Replaces each material by a copy of this renderer's own, unless it is one already.
    const std::vector<std::shared_ptr<Material>>& InstancedMaterials();
    std::shared_ptr<Material> InstancedMaterial();

    /// The box around its geometry in the world; one of no size at the object's position when it has none.
    Bounds GetBounds();
    /// Whether a camera saw it in the last drawing of the screen.
    bool IsVisible() const { return visible_; }

    std::optional<DrawOrder> OrderFor(const Camera* camera) final;
    void Draw(DrawContext& context) final;

protected:
    Renderer() = default;

    /// A call with the mesh, if any, and the main texture, if it has its own.
    virtual DrawCall Geometry() = 0;

    void OnEnable() override { SetShown(true); }
    void OnDisable() override;

private:
    friend class RenderPipeline;

    void WillRender(const Camera& camera) final;
    /// After the screen is drawn: tells the objects whose renderers came to be seen by a camera, or stopped.
    static void SettleVisibility();

    std::vector<Ref<Material>> instances_;
    /// By a camera, in this drawing of the screen.
    bool seen_ = false;
    /// By a camera, in the last drawing of the screen.
    bool visible_ = false;
};

/// Shows a mesh.
class MeshRenderer : public Renderer {
    QZ_TYPE(MeshRenderer, Renderer, "Engine.MeshRenderer")

public:
    static void Describe(TypeBuilder<MeshRenderer>& type) { type.Field("mesh", &MeshRenderer::mesh); }

    std::shared_ptr<Mesh> mesh;

protected:
    DrawCall Geometry() override { return {.mesh = mesh.get()}; }
};

}  // namespace qz::engine
