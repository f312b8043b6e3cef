#pragma once

#include "engine/scene/SceneElement.h"

namespace qz::engine {

/// Class mark: adding the component first adds one of this type when the object has none.
class RequireComponent : public Attribute {
public:
    explicit RequireComponent(const Type& required) : type(&required) {}

    const Type* type;
};

/// A part of a scene object. What leaves a callback is logged, and the engine goes on.
class Component : public SceneElement {
    QZ_TYPE(Component, SceneElement, "Engine.Component")

public:
    /// The object's name.
    const std::string& Name() const final;
    void SetName(std::string name) final;

    // Notifications reach the created components of active objects, enabled or not.
    virtual void OnBeforeTransformParentChanged() {}
    /// Also when the parent of an ancestor changed.
    virtual void OnTransformParentChanged() {}
    /// A child came, went or changed its place.
    virtual void OnTransformChildrenChanged() {}
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    Component() = default;

    /// The creation callback: runs once, as soon as the component is on an active object.
    virtual void Awake() {}
    /// Runs only when Awake has. The component and its object are still live during the call.
    virtual void OnDestroy() {}
    /// Runs instead of OnDestroy when the component goes without ever having been on an active object.
    virtual void OnDiscard() {}

    /// Whether Awake has returned and destruction has not begun.
    bool IsAwake() const { return stage_ == Stage::Awake; }
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class Behaviour;

    enum class Stage : std::uint8_t { New, Waking, Awake, Ended };

    /// Runs the callbacks that bring the component in line with its object. A callback may change anything, so
    /// this looks only at the present state and does nothing when repeated.
    void Synchronize();
    /// Runs the last callbacks; false when that has been done before.
    bool End();
    virtual void SynchronizeEnabled() {}
    virtual void OnAwakeFailed() {}
    virtual void StopOwnRoutines() {}

    Stage stage_ = Stage::New;
};

}  // namespace qz::engine
