/*
 * Places a canvas in front of its screen or camera, and decides which canvas draws which graphics
 * and in what order. Settings that affect the fit go through FitToScreen, which stores the pixel
 * size, and Place, which writes the rectangle. Mode, camera and scale are read from the root,
 * while drawing belongs to the nearest canvas that is a root or overrides sorting. Changes in the
 * hierarchy mark the batches concerned as stale, and these are rebuilt later through UpdateBatch
 * or RefreshOrder.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/canvas/CanvasBatch.h"
#include "engine/ui/canvas/CanvasUpdate.h"

namespace qz::engine {
namespace {

constexpr float kLeastScale = 0.01f;

// World height that the camera sees at a distance. An orthographic size of 5 gives 10 at any
// distance; a field of view of 90 degrees at distance 100 gives 200.
float ViewHeightAt(const Camera& camera, float distance) {
    return 2 *
           (camera.orthographic ? camera.orthographicSize : distance * std::tan(glm::radians(camera.fieldOfView) / 2));
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Mark(RequireComponent(TypeOf<RectTransform>()));
    type.Field("renderMode", &Canvas::renderMode_, &Canvas::SetRenderMode);
    type.Field("worldCamera", &Canvas::worldCamera_, &Canvas::SetWorldCamera);
    type.Field("planeDistance", &Canvas::planeDistance_, &Canvas::SetPlaneDistance);
    type.Field("scaleFactor", &Canvas::scaleFactor_, &Canvas::SetScaleFactor);
    type.Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_, &Canvas::SetReferencePixelsPerUnit);
    type.Field("overrideSorting", &Canvas::overrideSorting_, &Canvas::SetOverrideSorting);
    type.Field("sortingOrder", &Canvas::sortingOrder_);
    type.Field("sortingLayerName", &Canvas::sortingLayerName_);
}

void Canvas::ForceUpdateCanvases() {
    CanvasUpdate::Run();
}

Canvas::Canvas() : batch_(std::make_unique<CanvasBatch>(*this)) {}

Canvas::~Canvas() = default;

// Switching to world space leaves the rectangle as it was last fitted, since Place skips that
// mode.
void Canvas::SetRenderMode(RenderMode mode) {
    if (Assign(renderMode_, mode)) FitToScreen();
}

void Canvas::SetWorldCamera(const Ref<Camera>& camera) {
    if (Assign(worldCamera_, camera)) FitToScreen();
}

void Canvas::SetPlaneDistance(float distance) {
    if (Assign(planeDistance_, distance)) Place();
}

bool Canvas::IsOverlay() {
    const Canvas& root = Root();
    return root.renderMode_ == RenderMode::ScreenSpaceOverlay ||
           (root.renderMode_ == RenderMode::ScreenSpaceCamera && !root.worldCamera_);
}

Ref<Camera> Canvas::EventCamera() {
    if (IsOverlay()) return nullptr;
    const Ref<Camera> own = WorldCamera();
    return own ? own : Camera::Main();
}

Rect Canvas::PixelRect() {
    if (GetRenderMode() == RenderMode::ScreenSpaceCamera && WorldCamera()) return WorldCamera()->PixelRect();
    return Rect::FromMinMax({}, Screen::Get().Size());
}

void Canvas::SetScaleFactor(float factor) {
    // The lower limit keeps zero and negative factors out, as Place divides by this value.
    if (!Assign(scaleFactor_, std::max(kLeastScale, factor))) return;
    FitToScreen();
    UIBehaviour::Broadcast(*this, &UIBehaviour::OnCanvasScaleChanged);
}

// Place does not use this value, so listeners are told without a new fitting.
void Canvas::SetReferencePixelsPerUnit(float pixels) {
    if (Assign(referencePixelsPerUnit_, std::max(kLeastScale, pixels)))
        UIBehaviour::Broadcast(*this, &UIBehaviour::OnCanvasScaleChanged);
}

void Canvas::SetOverrideSorting(bool overrides) {
    if (Assign(overrideSorting_, overrides)) AnnounceHierarchy();
}

Canvas& Canvas::SortingCanvas() {
    // An overriding canvas ends the climb at itself, even when it is nested.
    Canvas* parent = overrideSorting_ ? nullptr : Parent();
    return parent ? parent->SortingCanvas() : *this;
}

int Canvas::SortingLayer() {
    return SortingLayers::PlaceOf(SortingLayerName());
}

std::span<Graphic* const> Canvas::Graphics() {
    if (!RefreshOrder()) return {};
    return graphics_;
}

int Canvas::DrawCallCount() const {
    return batch_->DrawCallCount();
}

// Runs while the old parent is still in place, so the canvas being left is marked;
// OnTransformParentChanged then marks the one being joined.
void Canvas::OnBeforeTransformParentChanged() {
    InvalidateHierarchy();
}

void Canvas::OnTransformParentChanged() {
    InvalidateHierarchy();
    FitToScreen();
}

void Canvas::OnEnable() {
    static int showings = 0;
    // Each enabling takes a new, higher number, so a canvas that is shown again comes after others
    // that sort alike.
    shownAt_ = ++showings;
    CanvasUpdate::Canvases().push_back(this);
    SetShown(true);
    FitToScreen();
    AnnounceHierarchy();
}

void Canvas::OnDisable() {
    // Leaves the list before the announcement, so the walk over shown canvases no longer meets
    // this one.
    std::erase(CanvasUpdate::Canvases(), this);
    SetShown(false);
    batch_->Clear();
    AnnounceHierarchy();
}

void Canvas::OnDestroy() {
    // A disabled canvas has been hiding what its parent now draws.
    InvalidateHierarchy();
}

void Canvas::InvalidateAround(const SceneElement& object) {
    if (const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>(true))
        canvas->SortingCanvas().batch_->Invalidate();
}

void Canvas::InvalidateAroundAndBelow(const SceneElement& object) {
    InvalidateAround(object);
    for (Canvas* canvas : CanvasUpdate::Canvases()) {
        // Nested canvases that override sorting have batches of their own, which marking the
        // canvas above would not reach.
        if (canvas->GetTransform()->IsChildOf(object.GetTransform())) canvas->batch_->Invalidate();
    }
}

std::optional<DrawOrder> Canvas::OrderFor(const Camera* camera) {
    // No camera means the overlay pass. Overlay canvases answer only there, and all others only
    // when a camera is given.
    if (batch_->DrawCallCount() == 0 || IsOverlay() != !camera) return std::nullopt;
    DrawOrder order{.sortingLayer = SortingLayer(), .sortingOrder = sortingOrder_};
    if (!camera) return order;

    const Canvas& root = Root();
    if (root.renderMode_ == RenderMode::ScreenSpaceCamera && root.worldCamera_ != camera) return std::nullopt;
    // Takes the low five bits of the layer as the bit to test: layer 5 is drawn if bit 5 of the
    // mask is set.
    if (!(camera->cullingMask >> (GetGameObject()->layer & 31) & 1)) return std::nullopt;
    const Transform& eye = *camera->GetTransform();
    // A world canvas is measured along the viewing direction, not in a straight line, so moving it
    // sideways does not change its order.
    order.distance = root.renderMode_ == RenderMode::ScreenSpaceCamera
                         ? root.planeDistance_
                         : glm::dot(root.GetTransform()->Position() - eye.Position(), eye.Forward());
    return order;
}

void Canvas::Draw(DrawContext& context) {
    batch_->Draw(context);
}

Canvas* Canvas::Parent() const {
    const Ref<Transform>& above = GetTransform()->Parent();
    return above ? above->GetComponentInParent<Canvas>(true).Get() : nullptr;
}

Canvas& Canvas::Root() {
    Canvas* parent = Parent();
    return parent ? parent->Root() : *this;
}

// One disabled canvas anywhere above is enough to hide this one.
bool Canvas::IsVisible() const {
    const Canvas* parent = Parent();
    return IsActiveAndEnabled() && (!parent || parent->IsVisible());
}

void Canvas::InvalidateHierarchy() {
    // This canvas may draw itself while its parent is drawn by another, so both batches have to be
    // marked.
    if (const Canvas* parent = Parent()) InvalidateAround(*parent);
    InvalidateAroundAndBelow(*this);
}

void Canvas::AnnounceHierarchy() {
    InvalidateHierarchy();
    UIBehaviour::Broadcast(*this, &UIBehaviour::OnCanvasHierarchyChanged);
}

bool Canvas::RefreshOrder() {
    if (!IsVisible()) return false;
    SortingCanvas().batch_->RefreshOrder();
    return true;
}

void Canvas::FitToScreen() {
    // At least one pixel each way, because Place divides by the height.
    pixelSize_ = glm::max(PixelRect().Size(), Vector2(1));
    Place();
}

void Canvas::Place() {
    // Nested canvases and world canvases keep the rectangle they were given.
    if (renderMode_ == RenderMode::WorldSpace || !IsActiveAndEnabled() || !IsRootCanvas()) return;
    RectTransform& rect = *GetRectTransform();
    float scale = scaleFactor_;
    Vector3 position{pixelSize_ * 0.5f, 0};
    Quaternion rotation;
    if (!IsOverlay()) {
        // The camera is set here: this is a root in camera space, and without a camera it would
        // count as an overlay.
        const Transform& eye = *worldCamera_->GetTransform();
        // Converts pixels to world units at the plane. With a view height of 200 over 1000 pixels
        // and a scale factor of 1, one canvas unit becomes 0.2.
        scale *= ViewHeightAt(*worldCamera_, planeDistance_) / pixelSize_.y;
        position = eye.Position() + eye.Forward() * planeDistance_;
        rotation = eye.Rotation();
    }
    const Vector3 outer = rect.Parent() ? rect.Parent()->LossyScale() : Vector3(1);
    // Dividing by the parent's scale cancels it out. An axis where that scale is zero is divided
    // by 1 instead.
    rect.SetLocalScale(scale / glm::mix(outer, Vector3(1), glm::equal(outer, Vector3(0))));
    rect.SetPivot(Vector2(0.5f));
    if (rect.AnchorMin() != Vector2() || rect.AnchorMax() != Vector2()) rect.SetAnchors({}, {});
    rect.SetPositionAndRotation(position, rotation);
    // At a scale factor of 2, a screen of 1920 by 1080 pixels gives 960 by 540 units, which the
    // scale brings back to full size.
    rect.SetSizeDelta(pixelSize_ / scaleFactor_);
}

void Canvas::UpdateBatch() {
    // A nested canvas without its own sorting is drawn by the one above, so its batch must stay
    // empty or its graphics would appear twice.
    if (&SortingCanvas() == this && IsVisible()) return batch_->Update();
    batch_->Clear();
}

}  // namespace qz::engine
