#pragma once

#include "frame/core/scene/GameObjectExtension.h"

namespace qz {

/// Single coordinates of a local position.
class TransformExtension {
public:
    using Target = Ref<engine::Transform>;

    /// Stretches the rectangle over its parent; without a parent it stays as it is.
    static void AnchorToCorners(const Ref<engine::RectTransform>& transform);

    static float GetLocalPositionX(const Target& t) { return t->LocalPosition().x; }
    static float GetLocalPositionY(const Target& t) { return t->LocalPosition().y; }
    static float GetLocalPositionZ(const Target& t) { return t->LocalPosition().z; }
    static void SetLocalPosition(const Target& t, float x, float y, float z) { t->SetLocalPosition({x, y, z}); }
    static void SetLocalPositionX(const Target& t, float offset) { SetCoordinate(t, 0, offset); }
    static void SetLocalPositionY(const Target& t, float offset) { SetCoordinate(t, 1, offset); }
    static void SetLocalPositionZ(const Target& t, float offset) { SetCoordinate(t, 2, offset); }
    static void SetLocalPositionOffsetX(const Target& t, float offset) {
        SetCoordinate(t, 0, GetLocalPositionX(t) + offset);
    }
    static void SetLocalPositionOffsetY(const Target& t, float offset) {
        SetCoordinate(t, 1, GetLocalPositionY(t) + offset);
    }
    static void SetLocalPositionOffsetZ(const Target& t, float offset) {
        SetCoordinate(t, 2, GetLocalPositionZ(t) + offset);
    }

private:
    static void SetCoordinate(const Target& t, int axis, float value);
};

/// Making, placing and scaling children.
class TransformExtensions {
public:
    using Target = Ref<engine::Transform>;

    static Ref<engine::Component> GetOrAddComponent(const Target& transform, const Type& type) {
        return GameObjectExtensions::GetOrAddComponent(transform->GetGameObject(), type);
    }
    template <class T>
    static Ref<T> GetOrAddComponent(const Target& transform) {
        return transform->GetGameObject()->GetOrAddComponent<T>();
    }

    /// The child of that name; a missing one is made at the world's origin.
    static Ref<engine::GameObject> GetNewChild(const Target& object, const std::string& name);
    /// Always a new child, at the parent's origin.
    static Ref<engine::GameObject> AddNewChild(const Target& object, std::string name);
    static std::vector<Ref<engine::GameObject>> GetChilds(const Target& object);

    static void SetParentOrigin(const Target& object, const Target& parent);
    static void SetParentMaxStretch(const Ref<engine::RectTransform>& t, const Target& parent);

    /// Two ways to a given scale in the world. The second makes the transform its parent's last child.
    static void SetGlobalScale(const Target& transform, engine::Vector3 globalScale);
    static void SetLossyScale(const Target& transform, engine::Vector3 lossyScale);
};

enum class AnchorPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    BottomStretch,
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll
};
enum class PivotPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

/// Anchors, pivots and sizes of a rectangle, one value at a time.
class RectTransformExtensions {
public:
    using Target = Ref<engine::RectTransform>;

    static Target AnchoredPosition(const Target& self, float x, float y);
    static Target AnchoredPosition(const Target& self, engine::Vector3 anchoredPosition) {
        return AnchoredPosition(self, anchoredPosition.x, anchoredPosition.y);
    }
    static Target AnchoredPositionX(const Target& self, float x) {
        return AnchoredPosition(self, x, self->AnchoredPosition().y);
    }
    static Target AnchoredPositionY(const Target& self, float y) {
        return AnchoredPosition(self, self->AnchoredPosition().x, y);
    }

    /// `BottomStretch` sets only the position.
    static void SetAnchor(const Target& source, AnchorPresets align, int offsetX = 0, int offsetY = 0);
    static void SetPivot(const Target& source, PivotPresets preset);
    static void SetWidth(const Target& source, float width) { source->SetSizeDelta({width, source->SizeDelta().y}); }
    static void SetHeight(const Target& source, float height) { source->SetSizeDelta({source->SizeDelta().x, height}); }
};

}  // namespace qz
