#pragma once

#include <unordered_set>

#include "frame/core/object/IReleaseList.h"

namespace qz {

/// A release list of bounded length that lets go of its oldest entries first. The bound is tested before an object is
/// added, so it holds one more than `Capacity`; and more still while loads are under way whose handles nobody else
/// holds, since evicting those would cancel them. Main thread only.
class ObjectCache : public IReleaseList {
public:
    explicit ObjectCache(int capacity);

    int Capacity;

    /// Retains the object, unless it is here already.
    virtual void AddToCache(const Ref<IRefObject>& obj);
    virtual void removeFromCache(const Ref<IRefObject>& obj);
    virtual void CheckCapacity();
    virtual void Clear() { DisposeReleaseList(); }
    virtual bool isCacheFull() const { return Count() > Capacity; }
    /// The next to go; past the end when none may.
    virtual int findOldestIndex() const;

protected:
    int Count() const { return static_cast<int>(AutoReleaseList.size()); }
    bool Contains(const IRefObject& object) const;
    bool MayEvict(int index) const;
    /// Removes the entry and releases it.
    virtual void Evict(int index);
    /// Told of each entry that the cache itself removes, before it does.
    virtual void Leaving(int /*index*/) {}

private:
    /// The listed objects, so that an addition does not walk the list. It is built again when the list has been
    /// changed from outside, as Clear does.
    mutable std::unordered_set<const IRefObject*> members_;
};

}  // namespace qz
