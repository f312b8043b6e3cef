/*
 * Tracks what has changed in a graphic and brings its canvas renderer up to date later, in one go.
 * Setters raise dirty flags and queue the graphic with CanvasUpdate; Rebuild then lowers the flags
 * and refills the mesh or the material. The canvas and the renderer are looked up when needed and
 * cached, and hierarchy notifications renew the canvas. Enabling marks everything dirty, while
 * disabling detaches from the renderer and clears it. Hit testing is separate: it asks the filters
 * on the way up the hierarchy.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasUpdate.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "runtime/Immortal.h"

namespace qz::engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Mark(RequireComponent(TypeOf<CanvasRenderer>()));
    type.Field("color", &Graphic::GetColor, &Graphic::SetColor);
    type.Field("material", &Graphic::material_, &Graphic::SetMaterial);
    type.Field("raycastTarget", &Graphic::raycastTarget);
}

const std::shared_ptr<Material>& Graphic::DefaultMaterial() {
    static Immortal<std::shared_ptr<Material>> material([] {
        const auto made = New<Material>(Shader::Find("UI/Default"));
        made->SetName("Default UI Material");
        return made;
    }());
    return *material;
}

void Graphic::SetColor(Color color) {
    if (Assign(color_, color)) SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    if (Assign(material_, std::move(material))) SetMaterialDirty();
}

std::shared_ptr<Texture> Graphic::MainTexture() const {
    const auto own = material_ ? material_->GetTexture("_MainTex") : nullptr;
    return own ? own : Texture2D::White();
}

Ref<Canvas> Graphic::GetCanvas() const {
    // While the object is inactive, no notification keeps the answer fresh.
    if (!canvas_ || !IsAwake() || !GetGameObject()->ActiveInHierarchy()) canvas_ = GetComponentInParent<Canvas>(true);
    return canvas_;
}

Ref<CanvasRenderer> Graphic::GetCanvasRenderer() const {
    if (!renderer_) renderer_ = GetComponent<CanvasRenderer>();
    return renderer_;
}

// Null leads back to the renderer on the graphic's own object, because GetCanvasRenderer looks
// again while its cache is empty.
void Graphic::SetCanvasRenderer(const Ref<CanvasRenderer>& renderer) {
    if (const Ref<CanvasRenderer> before = GetCanvasRenderer()) {
        before->SetGraphic(nullptr);
        before->Clear();
    }
    renderer_ = renderer;
    SynchronizeRenderer();
    // The new renderer has not been given this graphic's mesh or material yet.
    SetAllDirty();
}

int Graphic::Depth() const {
    const Ref<CanvasRenderer> renderer = GetCanvasRenderer();
    return renderer && IsActiveAndEnabled() ? renderer->Depth() : -1;
}

bool Graphic::Raycast(Vector2 screenPoint, const Ref<Camera>& eventCamera) {
    bool passes = IsActiveAndEnabled();
    bool groupsCount = true;
    // The walk ends at the first object whose filters refuse the point.
    for (const Transform* at = GetTransform().Get(); at && passes; at = at->Parent().Get()) {
        ForEachEnabled<ICanvasRaycastFilter>(*at, [&](ICanvasRaycastFilter& filter) {
            if (const auto* group = dynamic_cast<CanvasGroup*>(&filter)) {
                if (!groupsCount) return;
                // The group that ignores its parents is still asked itself; groups met after it
                // are skipped. With a button in group B in group A, where B ignores its parents, B
                // can block the button but A cannot. Filters that are not groups go on counting.
                groupsCount = !group->IgnoreParentGroups();
            }
            if (!Maskable() && dynamic_cast<MaskBase*>(&filter)) return;
            passes = passes && filter.IsRaycastLocationValid(screenPoint, eventCamera);
        });
        // Tested after the object's filters have run, so those beside the sorting canvas still
        // count.
        if (const Ref<Canvas> canvas = at->GetComponent<Canvas>(); canvas && canvas->OverrideSorting()) break;
    }
    return passes;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void Graphic::SetVerticesDirty() {
    MarkDirty(verticesDirty_);
}

void Graphic::SetMaterialDirty() {
    MarkDirty(materialDirty_);
}

void Graphic::MarkDirty(bool& flag) {
    flag = true;
    // An inactive graphic keeps its flag but is not queued; OnEnable marks everything dirty again.
    // The exchange keeps a graphic that is already waiting from being queued twice.
    if (IsActive() && !std::exchange(queued_, true)) CanvasUpdate::Enqueue(*this);
}

void Graphic::Rebuild() {
    if (!GetCanvasRenderer()) return;
    // The flag is lowered before the update, so a change made during it raises the flag again and
    // is not lost. Without a renderer, the return above leaves both flags up.
    if (std::exchange(verticesDirty_, false)) UpdateGeometry();
    if (std::exchange(materialDirty_, false)) UpdateMaterial();
}

void Graphic::OnTransformParentChanged() {
    OnCanvasHierarchyChanged();
    // The layout of the old parent was marked before the move; this marks that of the new one.
    SetLayoutDirty();
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnCanvasHierarchyChanged() {
    // The cache must be emptied first, or GetCanvas could answer with the old canvas.
    const Ref<Canvas> before = std::exchange(canvas_, nullptr);
    // A canvas of its own may itself have come under another root.
    if (GetCanvas() != before || (canvas_ && !canvas_->IsRootCanvas())) SetAllDirty();
}

void Graphic::OnEnable() {
    canvas_ = GetComponentInParent<Canvas>(true);
    SynchronizeRenderer();
    SetAllDirty();
}

void Graphic::OnDisable() {
    // Also fills renderer_ if it was not looked up before, so that the next line can clear it.
    SynchronizeRenderer();
    if (renderer_) renderer_->Clear();
    // Called directly, since SetLayoutDirty does nothing for a graphic that is not active.
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
    mesh.AddRect(GetRect(), color_);
}

void Graphic::UpdateGeometry() {
    // Borrowed rather than shared, since filling one mesh may rebuild another graphic.
    static Immortal<VertexHelper> spare;
    VertexHelper mesh = std::move(*spare);
    mesh.Clear();
    const Rect rect = GetRect();
    // A rectangle of negative size leaves the mesh empty, and the empty mesh then replaces the one
    // shown before.
    if (rect.width >= 0 && rect.height >= 0) OnPopulateMesh(mesh);
    // Filling the mesh is virtual and may have destroyed this graphic, so its components must not
    // be touched before this check.
    if (IsDestroyed()) return;
    ForEachEnabled<IMeshModifier>(*this, [&](IMeshModifier& modifier) { modifier.ModifyMesh(mesh); });
    if (IsActiveAndEnabled()) GetCanvasRenderer()->SetMesh(mesh.Vertices(), mesh.Indices());
    *spare = std::move(mesh);
}

void Graphic::UpdateMaterial() {
    if (IsActiveAndEnabled()) GetCanvasRenderer()->SetMaterial(GetMaterial(), MainTexture());
}

void Graphic::SynchronizeRenderer() {
    if (const Ref<CanvasRenderer> renderer = GetCanvasRenderer())
        renderer->SetGraphic(IsAwake() && IsActiveAndEnabled() ? this : nullptr, Maskable());
}

void Graphic::Resize(Vector2 size) {
    RectTransform& rect = *GetRectTransform();
    // With both anchors in one point, the size delta is the size itself. Between spread anchors it
    // would be added to the span: 50 across a span of 200 gives 250.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(size);
}

void MaskableGraphic::Describe(TypeBuilder<MaskableGraphic>& type) {
    type.Field("maskable", &MaskableGraphic::Maskable, &MaskableGraphic::SetMaskable);
}

void MaskableGraphic::SetMaskable(bool maskable) {
    // Masking does not change the mesh, so telling the renderer is enough.
    if (Assign(maskable_, maskable)) SynchronizeRenderer();
}

}  // namespace qz::engine
