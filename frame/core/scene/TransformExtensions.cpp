/*
 * Places, stretches, scales and parents transforms through the engine's setters, keeping no state
 * of its own. The stretching methods reset the local placement first and call Stretch last, so
 * that its offsets have the final say. SetAnchor and SetPivot share GridPoint for the presets that
 * name a single point.
 */
#include "frame/core/scene/TransformExtensions.h"

namespace qz {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

void Stretch(RectTransform& rectangle) {
    rectangle.SetAnchors({0, 0}, {1, 1});
    rectangle.SetOffsets({0, 0}, {0, 0});
}

/// The first nine presets of both kinds are the points of a three by three grid, row by row from the top.
std::optional<Vector2> GridPoint(auto preset) {
    const int index = static_cast<int>(preset);
    if (index < 0 || index > 8) return std::nullopt;
    // The row is flipped because y grows upwards: MiddleRight is 5, so (2, 2 - 1) * 0.5 gives (1,
    // 0.5).
    return Vector2(index % 3, 2 - index / 3) * 0.5f;
}

}  // namespace

void TransformExtension::AnchorToCorners(const Ref<RectTransform>& transform) {
    if (!transform) throw ArgumentNullException("transform");
    if (!transform->Parent()) return;
    // Unlike SetParentMaxStretch, this leaves the rotation as it is.
    transform->SetLocalScale(Vector3(1));
    transform->SetLocalPosition({});
    Stretch(*transform);
}

void TransformExtension::SetCoordinate(const Target& t, int axis, float value) {
    // The whole vector is read and written back so that the other two axes keep their values;
    // `axis` must be 0 to 2.
    Vector3 position = t->LocalPosition();
    position[axis] = value;
    t->SetLocalPosition(position);
}

Ref<GameObject> TransformExtensions::GetNewChild(const Target& object, const std::string& name) {
    if (const Target existing = object->Find(name)) return existing->GetGameObject();
    const Ref<GameObject> child = GameObject::Create(name);
    // Parented only after its creation, so it keeps its place in the world, where AddNewChild
    // hands the parent to Create.
    child->GetTransform()->SetParent(object);
    return child;
}

Ref<GameObject> TransformExtensions::AddNewChild(const Target& object, std::string name) {
    return GameObject::Create(std::move(name), object);
}

std::vector<Ref<GameObject>> TransformExtensions::GetChilds(const Target& object) {
    std::vector<Ref<GameObject>> children;
    for (const Target& child : object->Children()) children.push_back(child->GetGameObject());
    return children;
}

void TransformExtensions::SetParentOrigin(const Target& object, const Target& parent) {
    // Parenting comes first, since the local values below are relative to the new parent.
    object->SetParent(parent);
    object->SetLocalPosition({});
    object->SetLocalRotation({});
    object->SetLocalScale(Vector3(1));
}

void TransformExtensions::SetParentMaxStretch(const Ref<RectTransform>& t, const Target& parent) {
    SetParentOrigin(t, parent);
    Stretch(*t);
}

void TransformExtensions::SetGlobalScale(const Target& transform, Vector3 globalScale) {
    // At a local scale of 1, LossyScale() is what the parents contribute. Under a parent scaled by
    // 2, a wanted 3 therefore becomes 3 / 2 = 1.5.
    transform->SetLocalScale(Vector3(1));
    transform->SetLocalScale(globalScale / transform->LossyScale());
}

void TransformExtensions::SetLossyScale(const Target& transform, Vector3 lossyScale) {
    const Target parent = transform->Parent();
    // Without a parent the local scale is the world scale, and parenting again converts it. The
    // parent is read beforehand because detaching loses it.
    transform->SetParent(nullptr);
    transform->SetLocalScale(lossyScale);
    transform->SetParent(parent);
}

RectTransformExtensions::Target RectTransformExtensions::AnchoredPosition(const Target& self, float x, float y) {
    self->SetAnchoredPosition({x, y});
    return self;
}

void RectTransformExtensions::SetAnchor(const Target& source, AnchorPresets align, int offsetX, int offsetY) {
    source->SetAnchoredPosition(Vector2(offsetX, offsetY));
    switch (align) {
        case AnchorPresets::VertStretchLeft: return source->SetAnchors({0, 0}, {0, 1});
        case AnchorPresets::VertStretchRight: return source->SetAnchors({1, 0}, {1, 1});
        case AnchorPresets::VertStretchCenter: return source->SetAnchors({0.5f, 0}, {0.5f, 1});
        case AnchorPresets::HorStretchTop: return source->SetAnchors({0, 1}, {1, 1});
        case AnchorPresets::HorStretchMiddle: return source->SetAnchors({0, 0.5f}, {1, 0.5f});
        case AnchorPresets::HorStretchBottom: return source->SetAnchors({0, 0}, {1, 0});
        case AnchorPresets::StretchAll: return source->SetAnchors({0, 0}, {1, 1});
        default:
            // Equal minimum and maximum anchors pin the rectangle to one point. BottomStretch is
            // 9, just past the grid, so it gets no point here.
            if (const auto point = GridPoint(align)) source->SetAnchors(*point, *point);
    }
}

void RectTransformExtensions::SetPivot(const Target& source, PivotPresets preset) {
    if (const auto point = GridPoint(preset)) source->SetPivot(*point);
}

}  // namespace qz
