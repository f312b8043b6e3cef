#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/graphics/VertexHelper.h"

namespace qz::engine {

/// Base of what a canvas shows. A graphic fills a mesh, the mesh modifiers of its object then run in component order,
/// and the result goes to a canvas renderer. That happens before drawing, and only after it was marked dirty.
class Graphic : public UIBehaviour {
    QZ_TYPE(Graphic, UIBehaviour, "Engine.Graphic")

public:
    static void Describe(TypeBuilder<Graphic>& type);
    /// The shared material with the "UI/Default" shader.
    static const std::shared_ptr<Material>& DefaultMaterial();

    /// Whether pointers hit it. Transparency does not matter.
    bool raycastTarget = true;

    Color GetColor() const { return color_; }
    virtual void SetColor(Color color);
    /// The default material unless one is set.
    const std::shared_ptr<Material>& GetMaterial() const { return material_ ? material_ : DefaultMaterial(); }
    virtual void SetMaterial(std::shared_ptr<Material> material);
    /// Here the texture of its own material, else plain white.
    virtual std::shared_ptr<Texture> MainTexture() const;

    /// The nearest one on its object or above it.
    Ref<Canvas> GetCanvas() const;
    Ref<CanvasRenderer> GetCanvasRenderer() const;
    /// Makes it draw through another renderer, at that one's place and in its turn, and clears the one before.
    void SetCanvasRenderer(const Ref<CanvasRenderer>& renderer);
    /// That of its renderer; -1 while it is not shown.
    int Depth() const;
    /// The rectangle that the mesh fills.
    Rect GetRect() const { return GetRectTransform()->GetRect(); }

    /// Whether the raycast filters on its object and above it let a point through that lies in its rectangle.
    /// Filters above a canvas that sorts by itself do not count.
    virtual bool Raycast(Vector2 screenPoint, const Ref<Camera>& eventCamera);
    /// Gives the rectangle the size of the content.
    virtual void SetNativeSize() {}

    virtual void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    /// Updates what is dirty.
    virtual void Rebuild();

    void OnBeforeTransformParentChanged() override { SetLayoutDirty(); }
    void OnTransformParentChanged() override;
    void OnRectTransformDimensionsChange() override;
    void OnCanvasHierarchyChanged() override;
    void OnCanvasScaleChanged() override { SetAllDirty(); }
    void OnDidApplyAnimationProperties() override { SetAllDirty(); }

protected:
    Graphic() = default;

    void OnEnable() override;
    void OnDisable() override;

    /// Fills the mesh, which comes empty; here with the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& mesh);
    virtual void UpdateGeometry();
    virtual void UpdateMaterial();
    virtual bool Maskable() const { return false; }
    /// Tells the renderer whether and how this graphic draws through it.
    void SynchronizeRenderer();
    /// For SetNativeSize: gathers the anchors in one point and takes the size.
    void Resize(Vector2 size);

private:
    friend class CanvasUpdate;

    void MarkDirty(bool& flag);

    Color color_ = Color::White();
    std::shared_ptr<Material> material_;
    mutable Ref<Canvas> canvas_;
    mutable Ref<CanvasRenderer> renderer_;
    bool verticesDirty_ = false;
    bool materialDirty_ = false;
    bool queued_ = false;
};

/// A graphic to which the masks above it apply.
class MaskableGraphic : public Graphic {
    QZ_TYPE(MaskableGraphic, Graphic, "Engine.MaskableGraphic")

public:
    static void Describe(TypeBuilder<MaskableGraphic>& type);

    bool Maskable() const final { return maskable_; }
    void SetMaskable(bool maskable);

protected:
    MaskableGraphic() = default;

private:
    bool maskable_ = true;
};

}  // namespace qz::engine
