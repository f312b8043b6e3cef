/*
 * Holds models under a child transform and stretches and shifts that child until their measured
 * world box matches the UI rectangle. Adding an object, a changed rectangle size and a returning
 * scale all lead to the same fit. The fit measures twice, because the move depends on the box that
 * the scaling leaves behind.
 */
#include "widgets/layout/ui3d/Container3D.h"

#include <cmath>

#include "engine/render/renderers/Renderer.h"
#include "engine/scene/GameObject.h"

namespace qz {

using namespace engine;

void Container3D::Describe(TypeBuilder<Container3D>& type) {
    type.Field("layerMask", &Container3D::layerMask);
    type.Field("alignMode", &Container3D::alignMode);
    type.Field("ZOffsetRatio", &Container3D::ZOffsetRatio);
    type.Field("ZMatch", &Container3D::ZMatch);
    type.Field("ZOffsetValue", &Container3D::ZOffsetValue);
    type.Method("AddObject", &Container3D::AddObject);
    type.Method("ClearObjects", &Container3D::ClearObjects);
}

void Container3D::AddObject(const Ref<GameObject>& obj) {
    const Ref<Transform> holder = container();
    // The parent comes first, because the local scale and position set next are relative to it.
    // The object's rotation is not reset.
    obj->GetTransform()->SetParent(holder);
    obj->GetTransform()->SetLocalScale(Vector3(1));
    obj->GetTransform()->SetLocalPosition({});
    contents.push_back(obj);
    Fit();
}

void Container3D::ClearObjects() {
    const Ref<Transform> holder = container();
    for (const Ref<GameObject>& content : contents) {
        // An object that is gone or has been moved to another parent is left alone; clearing the
        // list below merely forgets it.
        if (!content || content->GetTransform()->Parent() != holder) continue;
        // A destroyed object stays until the frame ends; hidden now, it is neither drawn nor measured by a fit that
        // follows in this frame.
        content->SetActive(false);
        Destroy(content);
    }
    contents.clear();
}

Ref<Transform> Container3D::container() {
    // The reference turns null when the holder is destroyed, and the search by name then runs
    // again.
    if (_container) return _container;
    _container = GetTransform()->Find("container");
    if (_container) return _container;
    const auto holder = GameObject::Create("container");
    holder->AddComponent<RectTransform>();
    holder->layer = GetGameObject()->layer;
    holder->GetTransform()->SetParent(GetTransform(), false);
    _container = holder->GetTransform();
    return _container;
}

namespace {

bool IsShrunk(const Vector3& scale) {
    // One flat axis is enough, since Fit divides by each component of the scale. Mirrored,
    // negative scales count by their size.
    return std::abs(scale.x) < Container3D::ModelEpsilon || std::abs(scale.y) < Container3D::ModelEpsilon ||
           std::abs(scale.z) < Container3D::ModelEpsilon;
}

}  // namespace

const std::optional<Bounds>& Container3D::GatherBounds() {
    // The result refers to this one cache, which the next call overwrites, so Fit copies each
    // measurement.
    std::optional<Bounds>& box = _boundsCache;
    box.reset();
    const auto add = [&](const Component& part, Bounds bounds) {
        if (!checkMask(part.GetGameObject()->layer)) return;
        if (!box) {
            // The first part becomes the box itself; growing from an empty box would wrongly take
            // in the world origin.
            box = bounds;
            return;
        }
        box->Encapsulate(bounds.Min());
        box->Encapsulate(bounds.Max());
    };
    const Ref<Transform> holder = container();
    switch (alignMode) {
        case AlignMode::ByRenderer:
            for (const Ref<Renderer>& renderer : holder->GetComponentsInChildren<Renderer>()) {
                add(*renderer, renderer->GetBounds());
            }
            break;
        case AlignMode::ByCollider:
            for (const Ref<Collider>& collider : holder->GetComponentsInChildren<Collider>()) {
                add(*collider, collider->GetBounds());
            }
            break;
        case AlignMode::ByContainer3DCollider:
            for (const Ref<Container3DCollider>& marker : holder->GetComponentsInChildren<Container3DCollider>()) {
                if (const Ref<Collider> collider = marker->GetCollider()) add(*collider, collider->GetBounds());
            }
            break;
    }
    return box;
}

void Container3D::Fit() {
    const Ref<RectTransform> rect = GetRectTransform();
    if (!rect) return;
    const Rect area = rect->GetRect();
    // Recorded before any early return, so a skipped fit is not retried until the size changes or
    // the scale returns.
    fittedSize_ = area.Size();
    const Vector3 s = GetTransform()->LossyScale();
    // Shrunk to nothing, as at the start of a pop-in, it would squash the models to nothing for good: wait instead.
    // Growing back is no change of the rectangle's size, so the fit is owed until the scale returns.
    fitOwed_ = IsShrunk(s);
    if (fitOwed_) return;
    const std::optional<Bounds> model = GatherBounds();
    if (!model || model->size.x < ModelEpsilon || model->size.y < ModelEpsilon) return;
    // An empty rectangle would scale the holder to zero, and the models would then measure zero
    // and never fit again.
    if (area.width < UIEpsilon || area.height < UIEpsilon) return;
    const Ref<Transform> holder = container();
    const Vector3 k = holder->LocalScale();
    // The measured box already includes the holder's scale k. With k 1, a width of 200 at scale
    // 0.01 and a box 4 wide, x is 1 * 2 / 4 = 0.5. Fitting again gives 0.5 * 2 / 2, the same
    // value.
    const float x = k.x * area.width * s.x / model->size.x;
    const float y = k.y * area.height * s.y / model->size.y;
    holder->SetLocalScale({x, y, x * (1 - ZMatch) + y * ZMatch});

    // Scaling works about the holder's origin, not the box's centre, so the centre and depth have
    // to be measured anew.
    const std::optional<Bounds> fitted = GatherBounds();
    if (!fitted) return;
    const Vector3 p = GetTransform()->Position();
    const Vector3 c = fitted->center;
    const Vector3 shift{p.x - c.x, p.y - c.y, p.z - c.z + ZOffsetValue + ZOffsetRatio * fitted->size.z};
    // The shift is in world units and the local position is not: at scale 0.01, a shift of 0.5
    // becomes 50.
    holder->SetLocalPosition(holder->LocalPosition() + shift / s);
}

void Container3D::OnRectTransformDimensionsChange() {
    const Ref<RectTransform> rect = GetRectTransform();
    if (_running && rect && rect->GetRect().Size() != fittedSize_) Fit();
}

void Container3D::LateUpdate() {
    // A returning scale raises no size change, so it is polled for while a fit is owed. Fit clears
    // the flag itself.
    if (fitOwed_ && !IsShrunk(GetTransform()->LossyScale())) Fit();
}

}  // namespace qz
