#include "frame/assets/cache/ObjectCache.h"

#include <algorithm>

#include "frame/assets/service/LoadedAsset.h"

namespace qz {

ObjectCache::ObjectCache(int capacity) : Capacity(capacity) {
    AutoReleaseList.reserve(std::max(capacity, 0));
}

void ObjectCache::AddToCache(const Ref<IRefObject>& obj) {
    const auto object = Shared(&*obj);
    if (std::ranges::find(AutoReleaseList, object) != AutoReleaseList.end()) return;
    CheckCapacity();
    object->Retain();
    AutoReleaseList.push_back(object);
}

void ObjectCache::removeFromCache(const Ref<IRefObject>& obj) {
    const auto entry = std::ranges::find(AutoReleaseList, obj.Lock());
    if (entry != AutoReleaseList.end()) ObjectCache::Evict(static_cast<int>(entry - AutoReleaseList.begin()));
}

void ObjectCache::CheckCapacity() {
    while (isCacheFull()) {
        const int oldest = findOldestIndex();
        if (oldest >= Count()) return;
        Evict(oldest);
    }
}

int ObjectCache::findOldestIndex() const {
    int index = 0;
    while (index < Count() && !MayEvict(index)) ++index;
    return index;
}

bool ObjectCache::MayEvict(int index) const {
    const IRefObject& entry = *AutoReleaseList[index];
    if (entry.RefCount() > 1) return true;
    const auto* handle = dynamic_cast<const LoadedAsset*>(&entry);
    return !handle || !handle->IsLoading();
}

void ObjectCache::Evict(int index) {
    const auto entry = std::move(AutoReleaseList[index]);
    AutoReleaseList.erase(AutoReleaseList.begin() + index);
    entry->Release();
}

}  // namespace qz
