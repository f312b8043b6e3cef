#pragma once

#include <vector>

#include "frame/assets/cache/HashIndex.h"
#include "frame/assets/cache/ObjectCache.h"
#include "frame/assets/service/LoadedAsset.h"

namespace qz {

/// Keeps the cacheable handles that were used last, within a count and a memory size. Evicted ones go to a recycle
/// list, from which a handle of the same asset gets the object back for as long as the engine has not collected it.
class AssetCache : public ObjectCache {
public:
    using RecycleList = std::vector<std::shared_ptr<LoadedAsset>>;

    AssetCache() : ObjectCache(40) {}

    /// In bytes.
    int MemCapacity = 100 * 1024 * 1024;
    /// How many handles that nobody holds stay in the recycle list.
    int PersistUnusedCount = 10;

    /// Oldest first.
    RecycleList recyceList() const;

    /// Refills an empty handle from the recycle list, and then AddToCache.
    void AddAssetToCache(const std::shared_ptr<LoadedAsset>& asset);
    /// Counts as a use of the handle, which enters only when it is cacheable. What is no handle throws.
    void AddToCache(const Ref<IRefObject>& obj) override;
    std::int64_t getTotalAssetMem() const;
    bool isCacheFull() const override { return ObjectCache::isCacheFull() || getTotalAssetMem() > MemCapacity; }
    void CheckCapacity() override;
    /// The first that nobody else has held or used for 3 s, else the one used longest ago.
    int findOldestIndex() const override;

    /// Lets go of everything, and asks for the engine's collection.
    void ClearCache();
    void ClearLastGCCount() { removeCountSinceLastGC = 0; }

private:
    /// The listed handles in the list's order, cast once each.
    const std::vector<LoadedAsset*>& Handles() const;
    bool IsInStep() const { return !outOfStep_ && handles_.size() == AutoReleaseList.size(); }
    /// Keeps the handles and the memory sum in step with an entry just appended.
    void Entered(LoadedAsset& handle);
    void Leaving(int index) override;
    void Evict(int index) override;
    /// Drops the entries whose object is gone, and the unheld ones beyond the newest `spared`, which it counts.
    int SweepRecycleList(int spared);
    void Recycle(std::shared_ptr<LoadedAsset> handle);
    void Unlist(std::uint32_t place);
    /// Closes the gaps that Unlist leaves, once they outnumber the entries.
    void Squeeze();

    /// Kept in step with the list entry by entry, and built again when the list has been changed from outside.
    mutable std::vector<LoadedAsset*> handles_;
    mutable bool outOfStep_ = false;
    /// The summed MemorySize of the listed handles as of LoadedAsset::FillCount() `sizedAt_`. A size changes only
    /// when a handle is filled, so between fills the sum is kept up to date entry by entry.
    mutable std::int64_t totalMem_ = 0;
    mutable std::int64_t sizedAt_ = -1;
    struct Recycled {
        /// Null once it has left the list.
        std::shared_ptr<LoadedAsset> handle;
        /// Of its bundle path and asset name.
        std::size_t hash = 0;
    };
    /// The recycle list, oldest first, with gaps where entries have left. An ask for a handle touches its place here
    /// and the slot that indexes it, not the neighbours of a linked list.
    std::vector<Recycled> recycled_;
    int recycledCount_ = 0;
    /// The places in `recycled_` by the hash of bundle path and asset name.
    HashIndex<std::uint32_t> recycledAt_;
    /// LoadedAsset::DisposalCount at the last sweep.
    std::int64_t sweptAt_ = 0;
    int removeCountSinceLastGC = 0;
};

}  // namespace qz
