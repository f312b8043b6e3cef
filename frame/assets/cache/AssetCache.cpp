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
    if (!handle->cacheable || Contains(*handle)) return;
    ObjectCache::AddToCache(obj);
    Entered(*handle);
}

std::int64_t AssetCache::getTotalAssetMem() const {
    const auto& handles = Handles();
    if (sizedAt_ == LoadedAsset::FillCount()) return totalMem_;
    totalMem_ = 0;
    for (const LoadedAsset* handle : handles) totalMem_ += handle->MemorySize();
    sizedAt_ = LoadedAsset::FillCount();
    return totalMem_;
}

const std::vector<LoadedAsset*>& AssetCache::Handles() const {
    if (IsInStep()) return handles_;
    handles_.clear();
    for (const auto& entry : AutoReleaseList) handles_.push_back(&dynamic_cast<LoadedAsset&>(*entry));
    outOfStep_ = false;
    sizedAt_ = -1;
    return handles_;
}

void AssetCache::Entered(LoadedAsset& handle) {
    handles_.push_back(&handle);
    if (!IsInStep()) return void(outOfStep_ = true);
    if (sizedAt_ == LoadedAsset::FillCount()) totalMem_ += handle.MemorySize();
}

void AssetCache::Leaving(int index) {
    if (!IsInStep()) return void(outOfStep_ = true);
    if (sizedAt_ == LoadedAsset::FillCount()) totalMem_ -= handles_[index]->MemorySize();
    handles_.erase(handles_.begin() + index);
}

int AssetCache::findOldestIndex() const {
    const float now = Now();
    const auto& handles = Handles();
    const int count = Count();
    int oldest = count;
    float oldestVisit = 0;
    for (int i = 0; i < count; ++i) {
        const LoadedAsset& handle = *handles[i];
        const bool isOnlyCached = handle.RefCount() <= 1;
        if (isOnlyCached && handle.IsLoading()) continue;
        if (isOnlyCached && now - handle.visitTime > kIdleSeconds) return i;
        if (oldest == count || handle.visitTime < oldestVisit) {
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
    if (const auto handle = Shared(Handles()[index]); HasObject(*handle)) {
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
