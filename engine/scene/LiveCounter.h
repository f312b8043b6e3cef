#pragma once

#include <atomic>

namespace qz::engine {

/// Counts the objects of the class `Counted` that are in memory, from any thread. A class holds one as a member, so
/// that each of its constructors and its destructor count without being written to.
template <class Counted>
class LiveCounter {
public:
    LiveCounter() noexcept { ++count_; }
    LiveCounter(const LiveCounter&) noexcept { ++count_; }
    LiveCounter& operator=(const LiveCounter&) noexcept = default;
    ~LiveCounter() { --count_; }

    static int Count() { return count_.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<int> count_ = 0;
};

}  // namespace qz::engine
