#pragma once

#include "runtime/Delegate.h"
#include "runtime/Immortal.h"
#include "runtime/Reflection.h"

namespace qz {

/// Base of the SDK layer's single instances, each made at its first use, on any thread, and never destroyed.
template <class T>
class QZSDKManagerBase : public Object {
public:
    static const std::shared_ptr<T>& Instance() {
        static Immortal<std::shared_ptr<T>> instance(New<T>());
        return *instance;
    }
};

}  // namespace qz
