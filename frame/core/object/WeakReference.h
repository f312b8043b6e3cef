#pragma once

#include "runtime/Exception.h"
#include "runtime/Ref.h"

namespace qz {

/// A typed reference that does not keep its target alive.
template <class T>
class WeakReference {
public:
    WeakReference() = default;
    /// The implicit conversion, which needs a target.
    WeakReference(const std::shared_ptr<T>& target) : target_(target) {
        if (!target) throw ArgumentNullException("target");
    }
    /// Takes a missing target too. The flag makes no difference, since a freed object never comes back.
    explicit WeakReference(Ref<T> target, bool /*trackResurrection*/ = false) : target_(std::move(target)) {}

    /// None once the target is gone.
    std::shared_ptr<T> Target() const { return target_.Lock(); }
    void SetTarget(Ref<T> target) { target_ = std::move(target); }
    operator std::shared_ptr<T>() const { return Target(); }

private:
    Ref<T> target_;
};

}  // namespace qz
