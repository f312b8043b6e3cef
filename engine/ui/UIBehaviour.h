#pragma once

#include "engine/scene/GameObject.h"

namespace qz::engine {

/// Base of the interface's scripted components. Like other notifications, its own reach enabled and disabled
/// components of active objects. An override of any callback calls that of its base.
class UIBehaviour : public Script {
    QZ_TYPE(UIBehaviour, Script, "Engine.UIBehaviour")

public:
    virtual bool IsActive() const { return IsActiveAndEnabled(); }

    /// A canvas group on this object or above it came, went or changed one of its switches. Its alpha does not count.
    virtual void OnCanvasGroupChanged() {}
    /// A canvas on this object or above it was enabled or disabled, or changed its way of sorting.
    virtual void OnCanvasHierarchyChanged() {}
    /// The root canvas has a new scale factor or a new number of reference pixels per unit.
    virtual void OnCanvasScaleChanged() {}
    /// An animation has written to this component.
    virtual void OnDidApplyAnimationProperties() {}

    /// Sends one of the notifications to the interface components of an object and of its descendants.
    static void Broadcast(const SceneElement& from, void (UIBehaviour::*notification)());

protected:
    UIBehaviour() = default;
};

/// Stores the value and tells whether it differs from the one before.
template <class T>
bool Assign(T& setting, std::type_identity_t<T> value) {
    if (setting == value) return false;
    setting = std::move(value);
    return true;
}

/// Shows `visit` each T of the object, but for behaviours that are not active and enabled.
template <class T>
void ForEachEnabled(const SceneElement& object, auto&& visit) {
    object.ForEachComponent<T>([&](T& found) {
        const auto* behaviour = DynamicCast<const Behaviour>(&found);
        if (!behaviour || behaviour->IsActiveAndEnabled()) visit(found);
    });
}

template <class T>
bool HasEnabled(const SceneElement& object) {
    bool has = false;
    ForEachEnabled<T>(object, [&](T&) { has = true; });
    return has;
}

}  // namespace qz::engine
