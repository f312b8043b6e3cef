#include "runtime/DynamicCast.h"

#include <cstdint>
#include <memory>
#include <mutex>

#include "runtime/Immortal.h"

namespace qz::detail {

/// Open addressing, never more than half full. A table only gains entries; a larger one replaces it whole, and the
/// old one stays, since a lookup may still be reading it.
struct CastCache::Table {
    struct Entry {
        /// Set last, so that a lookup that sees it also sees the rest.
        std::atomic<const std::type_info*> type{nullptr};
        std::ptrdiff_t source = 0;
        std::ptrdiff_t target = 0;
    };

    Table(std::size_t size, Table* replaced) : capacity(size), entries(new Entry[size]), previous(replaced) {}

    std::size_t Slot(const std::type_info& type, std::ptrdiff_t source) const {
        auto key = reinterpret_cast<std::uintptr_t>(&type) ^ (static_cast<std::uintptr_t>(source) << 40);
        key *= 0x9E3779B97F4A7C15u;
        return (key >> 32) & (capacity - 1);
    }

    const Entry* Find(const std::type_info& type, std::ptrdiff_t source) const {
        for (std::size_t i = Slot(type, source);; i = (i + 1) & (capacity - 1)) {
            const Entry& entry = entries[i];
            const std::type_info* held = entry.type.load(std::memory_order_acquire);
            if (!held) return nullptr;
            if (held == &type && entry.source == source) return &entry;
        }
    }

    void Add(const std::type_info& type, std::ptrdiff_t source, std::ptrdiff_t target) {
        std::size_t i = Slot(type, source);
        while (entries[i].type.load(std::memory_order_relaxed)) i = (i + 1) & (capacity - 1);
        entries[i].source = source;
        entries[i].target = target;
        entries[i].type.store(&type, std::memory_order_release);
        ++used;
    }

    const std::size_t capacity;
    const std::unique_ptr<Entry[]> entries;
    std::size_t used = 0;
    /// Kept for lookups that began before this table replaced it.
    const std::unique_ptr<Table> previous;
};

namespace {

std::mutex& Additions() {
    static Immortal<std::mutex> mutex;
    return *mutex;
}

}  // namespace

bool CastCache::Find(const std::type_info& type, std::ptrdiff_t source, std::ptrdiff_t& target) const {
    const Table* table = table_.load(std::memory_order_acquire);
    const Table::Entry* entry = table ? table->Find(type, source) : nullptr;
    if (entry) target = entry->target;
    return entry != nullptr;
}

void CastCache::Add(const std::type_info& type, std::ptrdiff_t source, std::ptrdiff_t target) {
    const std::scoped_lock lock(Additions());
    Table* table = table_.load(std::memory_order_relaxed);
    // Another thread may have got there first.
    if (table && table->Find(type, source)) return;
    if (!table || (table->used + 1) * 2 > table->capacity) {
        auto* larger = new Table(table ? table->capacity * 2 : 16, table);
        for (std::size_t i = 0; table && i < table->capacity; ++i) {
            const Table::Entry& entry = table->entries[i];
            if (const std::type_info* held = entry.type.load(std::memory_order_relaxed))
                larger->Add(*held, entry.source, entry.target);
        }
        larger->Add(type, source, target);
        table_.store(larger, std::memory_order_release);
        return;
    }
    table->Add(type, source, target);
}

}  // namespace qz::detail
