#pragma once

#include "engine/scene/Component.h"

namespace qz {

/// A component that wants to know what its pool does with it.
class IPoolable {
    QZ_INTERFACE(IPoolable, "QZFrame.IPoolable")

    /// Once, while the new clone of `spawner` is inactive.
    virtual void OnPooledAlloc(const Ref<engine::Component>& spawner) = 0;
    /// After it has been activated.
    virtual void OnPooledGet() = 0;
    /// Before it is deactivated.
    virtual void OnPooledRelease() = 0;
};

}  // namespace qz
