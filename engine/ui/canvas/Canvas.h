#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/canvas/CanvasPart.h"

namespace qz::engine {

class CanvasBatch;
class Graphic;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
QZ_ENUM(RenderMode, "Engine.RenderMode", ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

/// Draws the graphics on its object and below it, parents before children and in sibling order. A root canvas in
/// screen space fits its own rectangle to the screen. A nested one reports the mode, camera and scale of its root, and
/// is drawn in its turn unless it overrides the sorting. Disabling a canvas hides all that is below it.
class Canvas : public Behaviour, public CanvasPart, private Drawable {
    QZ_TYPE(Canvas, Behaviour, "Engine.Canvas")

public:
    static void Describe(TypeBuilder<Canvas>& type);
    /// Does now what the end of the frame would: scaling, layout and meshes.
    static void ForceUpdateCanvases();

    Canvas();
    ~Canvas() override;

    bool IsRootCanvas() const { return !Parent(); }
    Ref<Canvas> RootCanvas() { return &Root(); }

    RenderMode GetRenderMode() { return Root().renderMode_; }
    void SetRenderMode(RenderMode mode);
    /// Without one, a canvas in camera space is drawn as an overlay.
    Ref<Camera> WorldCamera() { return Root().worldCamera_; }
    void SetWorldCamera(const Ref<Camera>& camera);
    float PlaneDistance() { return Root().planeDistance_; }
    void SetPlaneDistance(float distance);
    bool IsOverlay();
    /// What screen points are converted with: none for an overlay, the main camera for a world canvas without its own.
    Ref<Camera> EventCamera();
    /// The part of the screen that it covers.
    Rect PixelRect();

    /// Pixels for each unit of the canvas.
    float ScaleFactor() { return Root().scaleFactor_; }
    void SetScaleFactor(float factor);
    /// A sprite with this many pixels per unit has one pixel for each unit of the canvas.
    float ReferencePixelsPerUnit() { return Root().referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float pixels);

    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrides);
    /// The canvas that draws this one's graphics: the nearest that is a root or overrides the sorting.
    /// The getters below report its values.
    Canvas& SortingCanvas();
    int SortingOrder() { return SortingCanvas().sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& SortingLayerName() { return SortingCanvas().sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    /// The layer's place among the sorting layers, counted from "Default".
    int SortingLayer();
    /// Among canvases that sort alike, the one with the higher value is drawn later.
    int RenderOrder() { return SortingCanvas().shownAt_; }

    /// The enabled graphics whose nearest canvas this is, bottom first; none while it is hidden.
    /// Valid until something in the canvas is enabled, disabled or moved in the hierarchy.
    std::span<Graphic* const> Graphics();
    int DrawCallCount() const;

    void OnBeforeTransformParentChanged() override;
    void OnTransformParentChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class CanvasBatch;
    friend class CanvasGroup;
    friend class CanvasRenderer;
    friend class CanvasUpdate;
    friend class Mask;
    friend class MaskBase;

    /// Has the canvas that draws the object collect its parts again; the second form also those nested below it.
    static void InvalidateAround(const SceneElement& object);
    static void InvalidateAroundAndBelow(const SceneElement& object);

    void AddTo(CanvasParts& parts) override { parts.canvas = this; }
    std::optional<DrawOrder> OrderFor(const Camera* camera) override;
    void Draw(DrawContext& context) override;

    Canvas* Parent() const;
    Canvas& Root();
    bool IsVisible() const;
    void InvalidateHierarchy();
    void AnnounceHierarchy();
    /// Brings the drawing order up to date; false when the canvas is hidden.
    bool RefreshOrder();
    /// Takes the size of the screen or of the camera's view, and places the rectangle.
    void FitToScreen();
    void Place();
    void UpdateBatch();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";

    /// Kept from the last fitting, so that a camera lent to a small texture in mid-frame causes no new layout.
    Vector2 pixelSize_{1};
    int shownAt_ = 0;
    std::vector<Graphic*> graphics_;
    std::unique_ptr<CanvasBatch> batch_;
};

}  // namespace qz::engine
