#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qz {

/// A multimap from a hash that the caller computes to small values, kept in one flat array with linear probing. A
/// lookup reads the slots from the hash's home onward, mostly a single cache line, and needs no node of its own; the
/// caller tells by its values which of the entries of a hash it wants. The entries of one hash are visited in the order
/// in which they were added. Main thread only.
template <class Value>
class HashIndex {
public:
    int Count() const { return count_; }

    void Add(std::size_t hash, Value value) {
        if (2 * (count_ + 1) > static_cast<int>(slots_.size())) Grow();
        Place({Stored(hash), value});
        ++count_;
    }

    /// The first value of the hash that `wanted` accepts, or null.
    template <class Wanted>
    Value* Find(std::size_t hash, Wanted&& wanted) {
        const std::size_t at = Locate(Stored(hash), wanted);
        return at == kNone ? nullptr : &slots_[at].value;
    }

    /// Removes the first value of the hash that `wanted` accepts, and tells whether there was one.
    template <class Wanted>
    bool Remove(std::size_t hash, Wanted&& wanted) {
        const std::size_t at = Locate(Stored(hash), wanted);
        if (at == kNone) return false;
        Vacate(at);
        --count_;
        return true;
    }

    void Clear() {
        slots_.clear();
        count_ = 0;
    }

private:
    static constexpr std::size_t kNone = ~std::size_t{0};

    struct Slot {
        /// 0 for a free slot.
        std::size_t hash = 0;
        Value value{};
    };

    static std::size_t Stored(std::size_t hash) { return hash == 0 ? 1 : hash; }

    std::size_t Mask() const { return slots_.size() - 1; }
    /// Fibonacci hashing, so that a weak hash such as an integer's own value still spreads over the table.
    std::size_t Home(std::size_t hash) const {
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    template <class Wanted>
    std::size_t Locate(std::size_t hash, Wanted& wanted) {
        if (slots_.empty()) return kNone;
        for (std::size_t at = Home(hash);; at = (at + 1) & Mask()) {
            Slot& slot = slots_[at];
            if (slot.hash == 0) return kNone;
            if (slot.hash == hash && wanted(slot.value)) return at;
        }
    }

    void Place(Slot slot) {
        std::size_t at = Home(slot.hash);
        while (slots_[at].hash != 0) at = (at + 1) & Mask();
        slots_[at] = slot;
    }

    /// Shifts the rest of the run back over the freed slot, so that no lookup stops early and the entries of a hash
    /// keep their order.
    void Vacate(std::size_t hole) {
        for (std::size_t at = (hole + 1) & Mask(); slots_[at].hash != 0; at = (at + 1) & Mask()) {
            const std::size_t home = Home(slots_[at].hash);
            // The entry may fill the hole when its home does not lie cyclically in (hole, at].
            if (((at - home) & Mask()) < ((at - hole) & Mask())) continue;
            slots_[hole] = slots_[at];
            hole = at;
        }
        slots_[hole] = Slot{};
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        const std::size_t size = old.empty() ? 16 : 2 * old.size();
        slots_.assign(size, Slot{});
        shift_ = 64 - std::countr_zero(size);
        // From a free slot on, so that a run that wraps round the end is taken in its order.
        std::size_t start = 0;
        while (start < old.size() && old[start].hash != 0) ++start;
        for (std::size_t i = 0; i < old.size(); ++i) {
            const Slot& slot = old[(start + i) % old.size()];
            if (slot.hash != 0) Place(slot);
        }
    }

    std::vector<Slot> slots_;
    int shift_ = 64;
    int count_ = 0;
};

}  // namespace qz
