#pragma once

#include "frame/assets/pools/CommonPool.h"

namespace qz {

/// A pool of plain objects, made by their constructor without arguments.
template <class T>
class ObjectPool : public CommonPool<std::shared_ptr<T>> {
public:
    using CommonPool<std::shared_ptr<T>>::CommonPool;

protected:
    std::shared_ptr<T> AllocObject() override {
        if constexpr (std::derived_from<T, Object>) {
            return New<T>();
        } else {
            return std::make_shared<T>();
        }
    }
};

}  // namespace qz
