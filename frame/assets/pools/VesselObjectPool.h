#pragma once

#include "frame/assets/pools/CommonPool.h"
#include "frame/core/object/IRefObject.h"

namespace qz {

/// A pool of engine objects that given functions make and destroy. Until it is disposed it retains `res`, usually
/// the handle of the asset that they are made from.
template <class T>
class VesselObjectPool : public CommonPool<T>, public std::enable_shared_from_this<VesselObjectPool<T>> {
public:
    using Hook = CommonPool<T>::Hook;
    using Allocator = Delegate<T(VesselObjectPool&)>;

    VesselObjectPool(std::shared_ptr<IRefObject> resource, Allocator allocFunc, Hook actionOnGet, Hook actionOnRelease,
                     Hook destroyFunc)
        : CommonPool<T>(std::move(actionOnGet), std::move(actionOnRelease)),
          m_Alloc(std::move(allocFunc)),
          m_Destroy(std::move(destroyFunc)),
          res(std::move(resource)) {
        if (res) res->Retain();
    }

    void Dispose() override {
        CommonPool<T>::Dispose();
        m_Alloc = nullptr;
        if (const auto resource = std::exchange(res, nullptr)) resource->Release();
    }

protected:
    T AllocObject() override { return m_Alloc(*this); }
    void Discard(const T& element) override {
        if (m_Destroy) m_Destroy(element);
    }

private:
    Allocator m_Alloc;
    Hook m_Destroy;
    std::shared_ptr<IRefObject> res;
};

}  // namespace qz
