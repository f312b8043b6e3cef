#pragma once

#include "engine/scene/Component.h"

namespace qz::engine {

/// A component that can be enabled, and that takes part in the frame while it is.
/// One whose Awake throws is disabled.
class Behaviour : public Component {
    QZ_TYPE(Behaviour, Component, "Engine.Behaviour")

public:
    static void Describe(TypeBuilder<Behaviour>& type);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

protected:
    Behaviour() = default;

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Runs once, before the first of the per-frame callbacks.
    virtual void Start() {}

private:
    friend class World;

    enum Pass { kStart, kFixedUpdate, kUpdate, kLateUpdate, kPassCount };

    // The per-frame callbacks, to be overridden. These defaults take the component out of their pass for good, so
    // that one without the callback costs nothing; they are private so that an override cannot call them.
    virtual void FixedUpdate() { Decline(kFixedUpdate); }
    virtual void Update() { Decline(kUpdate); }
    virtual void LateUpdate() { Decline(kLateUpdate); }

    void SynchronizeEnabled() final;
    void OnAwakeFailed() final { enabled_ = false; }
    void RunStart();
    void JoinPasses();
    void Leave(Pass pass);
    void Decline(Pass pass);

    bool enabled_ = true;
    /// Between OnEnable and OnDisable.
    bool running_ = false;
    std::array<bool, kPassCount> declined_{};
    /// Its place in each of the world's passes, or -1.
    std::array<int, kPassCount> places_{-1, -1, -1, -1};
};

}  // namespace qz::engine
