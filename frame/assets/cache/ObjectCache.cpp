/*
 * Keeps a list of objects in the order they were added, holding one reference on each, and evicts
 * from the front once the list is over capacity. AddToCache makes room before it appends, and an
 * entry leaves through Evict, which gives the reference back. A set of pointers mirrors the list
 * to tell quickly whether an object is already in it.
 */
#include "frame/assets/cache/ObjectCache.h"

#include <algorithm>

#include "frame/assets/service/LoadedAsset.h"

namespace qz {

ObjectCache::ObjectCache(int capacity) : Capacity(capacity) {
    AutoReleaseList.reserve(std::max(capacity, 0));
}

void ObjectCache::AddToCache(const Ref<IRefObject>& obj) {
    const auto object = Shared(&*obj);
    if (Contains(*object)) return;
    // With Capacity 2, a third object evicts nothing, since 2 is not above 2; a fourth first
    // evicts one, so three remain.
    CheckCapacity();
    object->Retain();
    AutoReleaseList.push_back(object);
    members_.insert(object.get());
}

void ObjectCache::removeFromCache(const Ref<IRefObject>& obj) {
    const IRefObject* object = obj.Get();
    if (!object || !Contains(*object)) return;
    const auto entry = std::ranges::find(AutoReleaseList, object, &std::shared_ptr<IRefObject>::get);
    ObjectCache::Evict(static_cast<int>(entry - AutoReleaseList.begin()));
}

void ObjectCache::CheckCapacity() {
    while (isCacheFull()) {
        const int oldest = findOldestIndex();
        // No entry may go, so the list stays too long; without this return, Evict would index past
        // its end.
        if (oldest >= Count()) return;
        Evict(oldest);
    }
}

int ObjectCache::findOldestIndex() const {
    int index = 0;
    while (index < Count() && !MayEvict(index)) ++index;
    return index;
}

bool ObjectCache::Contains(const IRefObject& object) const {
    if (members_.size() != AutoReleaseList.size()) {
        members_.clear();
        for (const auto& entry : AutoReleaseList) members_.insert(entry.get());
    }
    return members_.contains(&object);
}

bool ObjectCache::MayEvict(int index) const {
    const IRefObject& entry = *AutoReleaseList[index];
    // Somebody besides the cache holds a reference, so giving up ours cannot cancel a load.
    if (entry.RefCount() > 1) return true;
    const auto* handle = dynamic_cast<const LoadedAsset*>(&entry);
    return !handle || !handle->IsLoading();
}

void ObjectCache::Evict(int index) {
    Leaving(index);
    // Moved out first, so that the object outlives its list entry until Release has run.
    const auto entry = std::move(AutoReleaseList[index]);
    AutoReleaseList.erase(AutoReleaseList.begin() + index);
    members_.erase(entry.get());
    entry->Release();
}

}  // namespace qz
