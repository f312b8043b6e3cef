/*
 * Caches asset handles in two stages: a list of recently used ones, and a recycle list that
 * evicted handles enter while their object still exists. Adding a handle first looks for the same
 * asset among the recycled ones and takes the object over. CheckCapacity evicts through the base
 * class, then sweeps the recycle list, and asks the engine for a collection after enough
 * disposals. A parallel array of cast handles and a running memory sum are rebuilt only when they
 * no longer match the list.
 */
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
    const auto isSameAsset = [&](std::uint32_t place) {
        const LoadedAsset& old = *recycled_[place].handle;
        return old.AssetName == asset->AssetName && old.BundlePath == asset->BundlePath;
    };
    // Different assets may share a hash, so the names decide. Indexed places never point at a gap,
    // because Unlist removes the index entry before it empties the place.
    if (const std::uint32_t* place = recycledAt_.Find(HashOf(*asset), isSameAsset)) {
        if (!asset->IsLoaded()) asset->SetAsset(recycled_[*place].handle->GetWeakAssetObject());
        Unlist(*place);
    }
    AddToCache(asset);
}

AssetCache::RecycleList AssetCache::recyceList() const {
    RecycleList listed;
    listed.reserve(recycledCount_);
    for (const Recycled& entry : recycled_) {
        if (entry.handle) listed.push_back(entry.handle);
    }
    return listed;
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
    // Must come before the comparison: a rebuild in Handles() resets `sizedAt_`, which forces a
    // new sum.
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
    // The new handle is already appended, so the sizes agree only if the list grew by exactly this
    // entry; otherwise the next Handles() rebuilds.
    if (!IsInStep()) return void(outOfStep_ = true);
    if (sizedAt_ == LoadedAsset::FillCount()) totalMem_ += handle.MemorySize();
}

void AssetCache::Leaving(int index) {
    if (!IsInStep()) return void(outOfStep_ = true);
    if (sizedAt_ == LoadedAsset::FillCount()) totalMem_ -= handles_[index]->MemorySize();
    handles_.erase(handles_.begin() + index);
}

// A count of 1 is the cache's own hold. With a held handle used at 10 s and an unheld one at 12 s,
// the second is chosen at 16 s, but at 14 s the first is. Returns Count() when the list is empty
// or has only unheld handles that are still loading.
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
    // The handle moves to the recycle list before the base class lets go of it, so the cache's
    // hold is not the last one.
    if (auto handle = Shared(Handles()[index]); HasObject(*handle)) Recycle(std::move(handle));
    ObjectCache::Evict(index);
}

int AssetCache::SweepRecycleList(int spared) {
    std::vector<std::shared_ptr<LoadedAsset>> surplus;
    int unheld = 0;
    // Walks from the newest to the oldest, so the spared ones are the newest: with 13 unheld and
    // 10 spared, the 3 oldest are disposed. Unlist leaves gaps and does not shift the places still
    // to be visited.
    for (std::uint32_t place = recycled_.size(); place-- > 0;) {
        if (!recycled_[place].handle) continue;
        const LoadedAsset& handle = *recycled_[place].handle;
        if (!HasObject(handle)) {
            Unlist(place);
        } else if (handle.RefCount() == 0 && ++unheld > spared) {
            surplus.push_back(recycled_[place].handle);
            Unlist(place);
        }
    }
    for (const auto& handle : surplus) handle->Dispose();
    // Read after the disposals, so that this sweep's own do not call for another.
    sweptAt_ = LoadedAsset::DisposalCount();
    return static_cast<int>(surplus.size());
}

void AssetCache::Recycle(std::shared_ptr<LoadedAsset> handle) {
    // Comes first because it renumbers the places, and the new place is taken from the size
    // afterwards.
    Squeeze();
    const std::size_t hash = HashOf(*handle);
    recycledAt_.Add(hash, static_cast<std::uint32_t>(recycled_.size()));
    recycled_.push_back({.handle = std::move(handle), .hash = hash});
    ++recycledCount_;
}

void AssetCache::Unlist(std::uint32_t place) {
    Recycled& entry = recycled_[place];
    recycledAt_.Remove(entry.hash, [&](std::uint32_t indexed) { return indexed == place; });
    --recycledCount_;
    // The handle's destructor may come back here, so it runs once the list is consistent again.
    const auto leaving = std::move(entry.handle);
}

void AssetCache::Squeeze() {
    // With 10 entries the list is rebuilt at 36 places, so the cost of indexing again is spread
    // over many evictions.
    if (recycled_.size() < 2 * static_cast<std::size_t>(recycledCount_) + 16) return;
    std::erase_if(recycled_, [](const Recycled& entry) { return !entry.handle; });
    recycledAt_.Clear();
    for (std::uint32_t place = 0; place < recycled_.size(); ++place) recycledAt_.Add(recycled_[place].hash, place);
}

}  // namespace qz
