#pragma once

#include <algorithm>

#include "runtime/Numeric.h"
#include "runtime/Object.h"
#include "runtime/OrderedMap.h"
#include "runtime/ScopeExit.h"

namespace qz {

/// Lists of items (actions or timers) by target, with a pass over them that an item may change in any way while it
/// is being run. A target is listed, and kept alive, for as long as it has items.
template <class Target, class Item>
class TargetTable {
public:
    using ItemPtr = std::shared_ptr<Item>;

    /// `paused` counts only for a target's first item.
    void Add(Target& target, ItemPtr item, bool paused) {
        Entry* entry = Find(&target);
        if (!entry) {
            entry = new Entry{.paused = paused, .target = Shared(&target)};
            entries_.Add(&target, std::unique_ptr<Entry>(entry));
            snapshotIsStale_ = true;
        }
        entry->items.push_back(std::move(item));
    }

    bool Contains(const Target* target) const { return Find(target); }
    int Count(const Target* target) const {
        const Entry* entry = Find(target);
        return entry ? CountOf(entry->items) : 0;
    }
    /// A snapshot, in the order of the pass.
    std::vector<std::shared_ptr<Target>> Targets() const {
        std::vector<std::shared_ptr<Target>> targets;
        for (const auto& [key, entry] : entries_) targets.push_back(entry->target);
        return targets;
    }

    ItemPtr FindFirst(const Target* target, auto&& matches) const {
        const Entry* entry = Find(target);
        const int index = IndexOf(entry, matches);
        return index < 0 ? nullptr : entry->items[index];
    }

    bool RemoveFirst(const Target* target, auto&& matches) {
        Entry* entry = Find(target);
        const int index = IndexOf(entry, matches);
        if (index >= 0) RemoveAt(*entry, index);
        return index >= 0;
    }
    bool Remove(const Target* target, const Item& item) {
        return RemoveFirst(target, [&](const Item& listed) { return &listed == &item; });
    }

    void RemoveAll(const Target* target) {
        Entry* entry = Find(target);
        if (!entry) return;
        const auto removed = std::exchange(entry->items, {});
        if (entry == current_ && !salvaged_) salvaged_ = removed[index_];
        DeleteIfIdle(*entry);
    }

    bool IsPaused(const Target* target) const {
        const Entry* entry = Find(target);
        return entry && entry->paused;
    }
    void SetPaused(const Target* target, bool paused) {
        if (Entry* entry = Find(target)) entry->paused = paused;
    }

    /// Calls `run` with each item of each target that is not paused. An item added to the target whose turn it is
    /// runs in this pass; a target that is new waits for the next.
    void Pass(auto&& run) {
        if (std::exchange(passing_, true)) throw InvalidOperationException("A pass cannot be run from inside itself");
        const ScopeExit endPass([this] {
            passing_ = false;
            std::exchange(deleted_, {}).clear();
        });
        RefreshSnapshot();
        for (Entry* entry : snapshot_) {
            if (entry->isDeleted) entry = Find(entry->target.get());
            if (entry && !entry->paused) RunItems(*entry, run);
        }
    }

    /// Whether the item that the pass is running has been removed meanwhile.
    bool IsCurrentRemoved() const { return salvaged_ != nullptr; }
    void RemoveCurrent() {
        if (!salvaged_) RemoveAt(*current_, index_);
    }

private:
    struct Entry {
        std::vector<ItemPtr> items;
        bool paused = false;
        bool isDeleted = false;
        std::shared_ptr<Target> target;
    };

    Entry* Find(const Target* target) const {
        const auto* entry = entries_.Find(target);
        return entry ? entry->get() : nullptr;
    }

    static int IndexOf(const Entry* entry, auto&& matches) {
        if (!entry) return -1;
        const auto found = std::ranges::find_if(entry->items, [&](const ItemPtr& item) { return matches(*item); });
        return found == entry->items.end() ? -1 : static_cast<int>(found - entry->items.begin());
    }

    void RefreshSnapshot() {
        if (!std::exchange(snapshotIsStale_, false)) return;
        snapshot_.clear();
        for (const auto& [key, entry] : entries_) snapshot_.push_back(entry.get());
    }

    void RunItems(Entry& entry, auto&& run) {
        const ScopeExit endTurn([&] {
            current_ = nullptr;
            DeleteIfIdle(entry);
        });
        for (index_ = 0; index_ < CountOf(entry.items); ++index_) {
            current_ = &entry;
            const ScopeExit release([this] {
                if (salvaged_) ReleaseSalvaged();
            });
            run(*entry.items[index_]);
        }
    }

    /// What the item holds may come back here as it goes, and must then find nothing running.
    void ReleaseSalvaged() {
        current_ = nullptr;
        salvaged_.reset();
    }

    void RemoveAt(Entry& entry, int index) {
        const ItemPtr removed = std::move(entry.items[index]);
        entry.items.erase(entry.items.begin() + index);
        if (&entry == current_ && index <= index_) {
            if (index == index_ && !salvaged_) salvaged_ = removed;
            --index_;
        }
        DeleteIfIdle(entry);
    }

    void DeleteIfIdle(Entry& entry) {
        if (!entry.items.empty() || &entry == current_ || entry.isDeleted) return;
        entry.isDeleted = snapshotIsStale_ = true;
        if (passing_) deleted_.push_back(std::move(entries_.At(entry.target.get())));
        entries_.Remove(entry.target.get());
    }

    OrderedMap<const Target*, std::unique_ptr<Entry>> entries_;
    /// The entries as the pass found them. It is kept from frame to frame while the targets stay the same.
    std::vector<Entry*> snapshot_;
    bool snapshotIsStale_ = false;
    bool passing_ = false;
    /// Entries deleted during the pass, at which the snapshot still points.
    std::vector<std::unique_ptr<Entry>> deleted_;
    /// The entry and the place of the running item.
    Entry* current_ = nullptr;
    int index_ = 0;
    /// The running item once it has been removed, which keeps it alive until it returns.
    ItemPtr salvaged_;
};

}  // namespace qz
