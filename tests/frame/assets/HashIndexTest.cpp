#include <gtest/gtest.h>

#include <random>

#include "frame/assets/cache/HashIndex.h"

namespace qz::test {
namespace {

/// Against a plain list in the order of addition: the first entry of a hash must always be the oldest one left, through
/// growth, removals in the middle of runs and runs that wrap round the end of the table. Few distinct hashes, 0 among
/// them, make long runs of equal and colliding hashes. A value tells its hash, as a caller's value tells its key.
TEST(HashIndex, FindsTheOldestEntryOfAHashThroughAnyMixOfChanges) {
    HashIndex<int> index;
    std::vector<std::pair<std::size_t, int>> model;
    std::mt19937 random(7);
    const auto ofHash = [](std::size_t hash) { return [hash](int value) { return value % 32 == int(hash); }; };
    const auto oldest = [&](std::size_t hash) {
        for (const auto& [h, value] : model) {
            if (h == hash) return value;
        }
        return -1;
    };
    for (int step = 0; step < 20000; ++step) {
        const std::size_t hash = random() % 24;
        if (random() % 3 != 0 || model.empty()) {
            index.Add(hash, step * 32 + int(hash));
            model.emplace_back(hash, step * 32 + int(hash));
        } else {
            const auto [removedHash, removed] = model[random() % model.size()];
            ASSERT_TRUE(index.Remove(removedHash, [&](int value) { return value == removed; }));
            std::erase(model, std::pair(removedHash, removed));
        }
        const int* found = index.Find(hash, ofHash(hash));
        ASSERT_EQ(found ? *found : -1, oldest(hash)) << "at step " << step;
    }
    EXPECT_EQ(index.Count(), static_cast<int>(model.size()));
    for (const auto& [hash, value] : model) {
        EXPECT_TRUE(index.Find(hash, [&](int candidate) { return candidate == value; })) << value;
    }
    EXPECT_FALSE(index.Remove(3, [](int value) { return value < 0; }));
    EXPECT_EQ(index.Find(1ull << 40, [](int) { return true; }), nullptr);
    index.Clear();
    EXPECT_EQ(index.Find(model.front().first, ofHash(model.front().first)), nullptr);
}

}  // namespace
}  // namespace qz::test
