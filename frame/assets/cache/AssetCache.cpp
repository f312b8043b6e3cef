#include "frame/assets/cache/AssetCache.h"

#include "engine/scene/Time.h"
#include "frame/assets/resource/ResourceUtil.h"

namespace qz {
namespace {

constexpr float kIdleSeconds = 3;
constexpr int kDisposalsPerCollection = 40;

float Now() {
    return static_cast<float>(engine::Time::Real());
}

std::size_t HashOf(const LoadedAsset& asset) {
    const std::hash<std::string> hash;
    return hash(asset.BundlePath) * 31 + hash(asset.AssetName);
}

bool HasObject(const LoadedAsset& asset) {
    return asset.IsLoaded() || asset.GetWeakAssetObject();
}

}  // namespace

void AssetCache::AddAssetToCache(const std::shared_ptr<LoadedAsset>& asset) {
    if (!asset) return;
    for (auto [found, end] = recycled_.equal_range(HashOf(*asset)); found != end; ++found) {
        const LoadedAsset& old = **found->second;
        if (old.AssetName != asset->AssetName || old.BundlePath != asset->BundlePath) continue;
        if (!asset->IsLoaded()) asset->SetAsset(old.GetWeakAssetObject());
        Unlist(found->second);
        break;
    }
    AddToCache(asset);
}

void AssetCache::AddToCache(const Ref<IRefObject>& obj) {
    if (!obj) return;
    const Ref<LoadedAsset> handle = Cast<LoadedAsset>(obj);
    if (!handle) throw InvalidCastException("The asset cache takes only loaded-asset handles");
    handle->visitTime = Now();
    if (handle->cacheable) ObjectCache::AddToCache(obj);
}

std::int64_t AssetCache::getTotalAssetMem() const {
    std::int64_t total = 0;
    for (int i = 0; i < Count(); ++i) total += At(i).MemorySize();
    return total;
}

int AssetCache::findOldestIndex() const {
    const float now = Now();
    int oldest = Count();
    float oldestVisit = 0;
    for (int i = 0; i < Count(); ++i) {
        const LoadedAsset& handle = At(i);
        const bool isOnlyCached = handle.RefCount() <= 1;
        if (isOnlyCached && handle.IsLoading()) continue;
        if (isOnlyCached && now - handle.visitTime > kIdleSeconds) return i;
        if (oldest == Count() || handle.visitTime < oldestVisit) {
            oldest = i;
            oldestVisit = handle.visitTime;
        }
    }
    return oldest;
}

void AssetCache::CheckCapacity() {
    const int count = Count();
    ObjectCache::CheckCapacity();
    if (Count() == count) return;
    // An entry becomes unheld only through a disposal. Without one, a walk of the whole list is spared.
    if (sweptAt_ != LoadedAsset::DisposalCount()) removeCountSinceLastGC += SweepRecycleList(PersistUnusedCount);
    if (removeCountSinceLastGC > kDisposalsPerCollection) ResourceUtil::UnloadUnusedAssets();
}

void AssetCache::ClearCache() {
    while (Count() > 0) Evict(Count() - 1);
    SweepRecycleList(0);
    ClearLastGCCount();
    ResourceUtil::UnloadUnusedAssets();
}

void AssetCache::Evict(int index) {
    if (const auto handle = Cast<LoadedAsset>(AutoReleaseList[index]); HasObject(*handle)) {
        recycled_.emplace(HashOf(*handle), recyceList_.insert(recyceList_.end(), handle));
    }
    ObjectCache::Evict(index);
}

int AssetCache::SweepRecycleList(int spared) {
    std::vector<std::shared_ptr<LoadedAsset>> surplus;
    int unheld = 0;
    for (auto entry = recyceList_.end(); entry != recyceList_.begin();) {
        const LoadedAsset& handle = **--entry;
        if (!HasObject(handle)) {
            entry = Unlist(entry);
        } else if (handle.RefCount() == 0 && ++unheld > spared) {
            surplus.push_back(*entry);
            entry = Unlist(entry);
        }
    }
    for (const auto& handle : surplus) handle->Dispose();
    sweptAt_ = LoadedAsset::DisposalCount();
    return static_cast<int>(surplus.size());
}

AssetCache::RecycleList::iterator AssetCache::Unlist(RecycleList::iterator entry) {
    auto indexed = recycled_.equal_range(HashOf(**entry)).first;
    while (indexed->second != entry) ++indexed;
    recycled_.erase(indexed);
    return recyceList_.erase(entry);
}

}  // namespace qz
