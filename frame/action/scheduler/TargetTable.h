#pragma once

#include <algorithm>

#include "runtime/Numeric.h"
#include "runtime/Object.h"
#include "runtime/OrderedMap.h"
#include "runtime/ScopeExit.h"

namespace qz {

/// Lists of items (actions or timers) by target, with a pass over them that an item may change in any way while it
/// is being run. A target is listed, and kept alive, for as long as it has items.
///
/// `Entry` is the record of one target. Besides `Paused`, `Target` and `isDeleted` it names, through the member
/// pointers `kItems`, `kIndex`, `kCurrent` and `kSalvaged`, its list of items, the place of the pass in that list, the
/// item being run and whether that item has been removed meanwhile.
template <class Entry>
class TargetTable {
public:
    using Target = typename Entry::TargetType;
    using Item = typename Entry::ItemType;
    using ItemPtr = std::shared_ptr<Item>;
    /// The entries as a pass found them. The owner keeps it, and it is kept from pass to pass while the targets stay.
    using Snapshot = std::vector<Entry*>;

    /// `paused` counts only for a target's first item.
    void Add(Target& target, ItemPtr item, bool paused) {
        Entry* entry = Find(&target);
        if (!entry) {
            entry = new Entry();
            entry->Paused = paused;
            entry->Target = Shared(&target);
            entries_.Add(&target, std::unique_ptr<Entry>(entry));
            snapshotIsStale_ = true;
        }
        Items(*entry).push_back(std::move(item));
    }

    bool Contains(const Target* target) const { return Find(target); }
    /// The items of every target.
    int ItemCount() const {
        int count = 0;
        for (const auto& [key, entry] : entries_) count += CountOf(Items(*entry));
        return count;
    }
    int Count(const Target* target) const {
        const Entry* entry = Find(target);
        return entry ? CountOf(Items(*entry)) : 0;
    }
    /// Fills `targets` with a snapshot, in the order of the pass.
    void CopyTargets(std::vector<std::shared_ptr<Target>>& targets) const {
        targets.clear();
        for (const auto& [key, entry] : entries_) targets.push_back(entry->Target);
    }

    ItemPtr FindFirst(const Target* target, auto&& matches) const {
        const Entry* entry = Find(target);
        const int index = IndexOf(entry, matches);
        return index < 0 ? nullptr : Items(*entry)[index];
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
        auto removed = std::exchange(Items(*entry), {});
        if (IsRunning(*entry) && !Salvaged(*entry)) Salvage(*entry, std::move(removed[Index(*entry)]));
        DeleteIfIdle(*entry);
    }

    bool IsPaused(const Target* target) const {
        const Entry* entry = Find(target);
        return entry && entry->Paused;
    }
    void SetPaused(const Target* target, bool paused) {
        if (Entry* entry = Find(target)) entry->Paused = paused;
    }

    /// Calls `run` with each item of each target that is not paused. An item added to the target whose turn it is
    /// runs in this pass; a target that is new waits for the next.
    void Pass(Snapshot& snapshot, auto&& run) {
        if (std::exchange(passing_, true)) throw InvalidOperationException("A pass cannot be run from inside itself");
        const ScopeExit endPass([this] {
            passing_ = false;
            m_pCurrentTarget = nullptr;
            std::exchange(deleted_, {}).clear();
        });
        RefreshSnapshot(snapshot);
        for (Entry* entry : snapshot) {
            if (entry->isDeleted) entry = Find(entry->Target.get());
            if (entry && !entry->Paused) RunItems(*entry, run);
        }
    }

    /// Whether the item that the pass is running has been removed meanwhile.
    bool IsCurrentRemoved() const { return m_pCurrentTarget && Salvaged(*m_pCurrentTarget); }
    void RemoveCurrent() {
        if (!IsCurrentRemoved()) RemoveAt(*m_pCurrentTarget, Index(*m_pCurrentTarget));
    }

private:
    static auto& Items(Entry& entry) { return entry.*Entry::kItems; }
    static const auto& Items(const Entry& entry) { return entry.*Entry::kItems; }
    static int& Index(Entry& entry) { return entry.*Entry::kIndex; }
    static Item*& Current(Entry& entry) { return entry.*Entry::kCurrent; }
    static bool& Salvaged(Entry& entry) { return entry.*Entry::kSalvaged; }
    static bool Salvaged(const Entry& entry) { return entry.*Entry::kSalvaged; }

    Entry* Find(const Target* target) const {
        const auto* entry = entries_.Find(target);
        return entry ? entry->get() : nullptr;
    }

    static int IndexOf(const Entry* entry, auto&& matches) {
        if (!entry) return -1;
        const auto& items = Items(*entry);
        const auto found = std::ranges::find_if(items, [&](const ItemPtr& item) { return matches(*item); });
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }

    void RefreshSnapshot(Snapshot& snapshot) {
        if (!std::exchange(snapshotIsStale_, false) && snapshotOwner_ == &snapshot) return;
        snapshotOwner_ = &snapshot;
        snapshot.clear();
        for (const auto& [key, entry] : entries_) snapshot.push_back(entry.get());
    }

    bool IsRunning(Entry& entry) const { return &entry == m_pCurrentTarget && Current(entry); }

    void RunItems(Entry& entry, auto&& run) {
        m_bCurrentTargetSalvaged = false;
        const ScopeExit endTurn([&] {
            m_pCurrentTarget = nullptr;
            if (std::exchange(m_bCurrentTargetSalvaged, false)) DeleteIfIdle(entry);
        });
        for (Index(entry) = 0; Index(entry) < CountOf(Items(entry)); ++Index(entry)) {
            m_pCurrentTarget = &entry;
            Item* item = Current(entry) = Items(entry)[Index(entry)].get();
            const ScopeExit release([&] { EndRun(entry); });
            run(*item);
        }
    }

    void EndRun(Entry& entry) {
        Current(entry) = nullptr;
        if (!std::exchange(Salvaged(entry), false)) return;
        // What the removed item holds may come back here as it goes, and must then find nothing running.
        m_pCurrentTarget = nullptr;
        salvagedItem_.reset();
    }

    /// Keeps the running item alive until it returns.
    void Salvage(Entry& entry, ItemPtr item) {
        Salvaged(entry) = true;
        salvagedItem_ = std::move(item);
    }

    void RemoveAt(Entry& entry, int index) {
        auto& items = Items(entry);
        ItemPtr removed = std::move(items[index]);
        items.erase(items.begin() + index);
        if (IsRunning(entry) && index <= Index(entry)) {
            if (index == Index(entry) && !Salvaged(entry)) Salvage(entry, std::move(removed));
            --Index(entry);
        }
        DeleteIfIdle(entry);
    }

    void DeleteIfIdle(Entry& entry) {
        if (!Items(entry).empty() || entry.isDeleted) return;
        if (&entry == m_pCurrentTarget) {
            // Deleted at the end of its turn.
            m_bCurrentTargetSalvaged = true;
            return;
        }
        entry.isDeleted = snapshotIsStale_ = true;
        if (passing_) deleted_.push_back(std::move(entries_.At(entry.Target.get())));
        entries_.Remove(entry.Target.get());
    }

    OrderedMap<const Target*, std::unique_ptr<Entry>> entries_;
    bool snapshotIsStale_ = false;
    const Snapshot* snapshotOwner_ = nullptr;
    bool passing_ = false;
    /// Entries deleted during the pass, at which the snapshot still points.
    std::vector<std::unique_ptr<Entry>> deleted_;
    /// The entry whose items the pass is running, and whether it lost its last item meanwhile.
    Entry* m_pCurrentTarget = nullptr;
    bool m_bCurrentTargetSalvaged = false;
    ItemPtr salvagedItem_;
};

}  // namespace qz
