#pragma once

#include "engine/scene/GameObject.h"

namespace qz {

/// A component that can destroy itself, once.
class MonoComponent : public engine::Script {
    QZ_TYPE(MonoComponent, engine::Script, "QZClient.MonoComponent")

public:
    /// Unlike that of Object, true as soon as Destroy has been called.
    bool IsDestroyed() const { return destroyRequested_; }
    void Destroy(bool immediate);

private:
    bool destroyRequested_ = false;
};

/// A component that hands over its authored settings when it is created, and goes when it starts.
class OnceComponent : public MonoComponent {
    QZ_TYPE(OnceComponent, MonoComponent, "QZClient.OnceComponent")

public:
    static void Describe(TypeBuilder<OnceComponent>& type);

    /// Whether its whole object goes with it.
    bool destroySceneObject = true;

protected:
    void Start() override;
};

class HotfixComponent : public OnceComponent {
    QZ_TYPE(HotfixComponent, OnceComponent, "QZClient.HotfixComponent")
};

}  // namespace qz
