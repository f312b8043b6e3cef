/*
 * Checks the order, the lookups and the stability of OrderedMap. The order follows from places: a
 * removed key frees its place, a new key takes the place freed last, and with none free it goes to
 * the end. The expected key lists and the iterator walk are worked out from that rule. One test
 * also has values call back into the map while they are being removed.
 */
#include "runtime/OrderedMap.h"

#include <gmock/gmock.h>

#include <functional>

namespace qz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Map = OrderedMap<std::string, int>;

TEST(OrderedMap, KeepsInsertionOrderButANewKeyTakesTheLastFreedPlace) {
    const std::tuple<const char*, std::function<void(Map&)>, std::vector<std::string>> cases[] = {
        {"as inserted", [](Map&) {}, {"a", "b", "c", "d"}},
        {"a set value keeps its place", [](Map& map) { map.Set("a", 9); }, {"a", "b", "c", "d"}},
        {"a new key goes last", [](Map& map) { map["e"]; }, {"a", "b", "c", "d", "e"}},
        {"a removed key leaves a gap", [](Map& map) { map.Remove("b"); }, {"a", "c", "d"}},
        {"a key added again goes where the last freed place was",
         [](Map& map) {
             map.Remove("b");
             map.Add("b", 2);
         },
         {"a", "b", "c", "d"}},
        {"the last freed place first",
         [](Map& map) {
             // Frees the first place and then the third. x takes the third, which was freed last,
             // y takes the first, and z finds none free and goes to the end.
             map.Remove("a");
             map.Remove("c");
             for (const char* key : {"x", "y", "z"}) map.Add(key, 0);
         },
         {"y", "b", "x", "d", "z"}},
        {"a copy closes the gaps and keeps the order",
         [](Map& map) {
             map.Remove("a");
             map.Remove("c");
             // The copy holds b and d with no free place between or before them, so x goes last.
             // In the original it would have taken the place of c.
             Map copy = map;
             copy.Add("x", 0);
             map = copy;
         },
         {"b", "d", "x"}},
        {"cleared", [](Map& map) { map.Clear(); }, {}},
    };
    for (const auto& [name, change, keys] : cases) {
        SCOPED_TRACE(name);
        Map map{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
        change(map);
        EXPECT_EQ(map.Keys(), keys);
        EXPECT_EQ(map.Count(), static_cast<int>(keys.size()));
        EXPECT_EQ(map.IsEmpty(), keys.empty());
    }
}

TEST(OrderedMap, LooksUpAPresentOrAnAbsentKey) {
    Map map{{"a", 1}};
    EXPECT_TRUE(map.Contains("a"));
    EXPECT_EQ(*map.Find("a"), 1);
    EXPECT_EQ(map.GetOr("a", 7), 1);
    EXPECT_EQ(map.At("a"), 1);

    EXPECT_FALSE(map.Contains("b"));
    EXPECT_EQ(map.Find("b"), nullptr);
    EXPECT_EQ(std::as_const(map).Find("b"), nullptr);
    EXPECT_EQ(map.GetOr("b", 7), 7);
    EXPECT_EQ(map.GetOr("b"), 0);
    EXPECT_THROW(map.At("b"), KeyNotFoundException);
    EXPECT_THROW(std::as_const(map).At("b"), KeyNotFoundException);
    // None of the lookups above may have inserted b.
    EXPECT_EQ(map.Count(), 1);

    EXPECT_FALSE(map.TryAdd("a", 5));
    EXPECT_THROW(map.Add("a", 5), ArgumentException);
    EXPECT_EQ(map.At("a"), 1);
    EXPECT_FALSE(map.Remove("b"));
    // Unlike the lookups, the subscript does insert an absent key, with a value of 0.
    EXPECT_EQ(map["b"], 0);
    EXPECT_THAT(map.Keys(), ElementsAre("a", "b"));
    EXPECT_THAT(map.Values(), ElementsAre(1, 0));
}

TEST(OrderedMap, KeepsEachValueWhereItIsAndItsIteratorsThroughAnyChange) {
    Map map{{"a", 1}, {"b", 2}, {"c", 3}};
    int* const b = map.Find("b");
    std::vector<std::string> seen;
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
        seen.push_back(entry->first);
        if (entry->first == "a") {
            // Removes the very entry that the iterator stands on. n0 then takes the place of c and
            // n1 that of a, which the walk has passed, and the other 198 go to the end. The walk
            // therefore sees a, b, n0 and n2 to n199, 201 keys in all.
            map.Remove("a");
            map.Remove("c");
            // Enough to grow the index many times over.
            for (int i = 0; i < 200; ++i) map.Add("n" + std::to_string(i), i);
        }
    }
    // The pointer taken before the index grew must still be the address of the value.
    EXPECT_EQ(b, map.Find("b"));
    EXPECT_EQ(*b, 2);
    // The walk goes on from where it was: it sees "n0" in the place that "c" freed last and what went to the end, but
    // not "n1" in the place that it had passed.
    ASSERT_EQ(seen.size(), 201u);
    EXPECT_THAT(std::vector(seen.begin(), seen.begin() + 3), ElementsAre("a", "b", "n0"));
    EXPECT_EQ(seen.back(), "n199");
    EXPECT_EQ(map.Keys().front(), "n1");
}

TEST(OrderedMap, LetsARemovedValueComeBackIntoTheMapAsItGoes) {
    using Guarded = OrderedMap<std::string, std::shared_ptr<void>>;
    Guarded map;
    std::vector<std::string> whatItSaw;
    // Each value, as it goes, looks at the map and removes the next key.
    const auto guard = [&](std::string next) {
        // A shared pointer runs its deleter even when it holds null, so this one is nothing but a
        // callback for the moment when its last owner lets go.
        return std::shared_ptr<void>(nullptr, [&map, &whatItSaw, next](void*) {
            whatItSaw.push_back(std::to_string(map.Count()) + (map.Contains(next) ? " has " : " lacks ") + next);
            map.Remove(next);
        });
    };
    map.Add("a", guard("b"));
    map.Add("b", guard("c"));
    map.Add("c", guard("a"));
    // The entry has to be out of the map before its value is destroyed. The callback of a thus
    // sees two entries and removes b, that of b sees one and removes c, and that of c sees none.
    EXPECT_TRUE(map.Remove("a"));
    EXPECT_THAT(whatItSaw, ElementsAre("2 has b", "1 has c", "0 lacks a"));
    EXPECT_THAT(map.Keys(), IsEmpty());
}

TEST(OrderedMap, GivesSnapshotsOfItsKeysAndValues) {
    Map map{{"a", 1}, {"b", 2}};
    const std::vector<std::string> keys = map.Keys();
    const std::vector<int> values = map.Values();
    // Removing while walking works here because keys is a copy and not a view of the map.
    for (const std::string& key : keys) map.Remove(key);
    map.Add("c", 3);
    EXPECT_THAT(keys, ElementsAre("a", "b"));
    EXPECT_THAT(values, ElementsAre(1, 2));
}

}  // namespace
}  // namespace qz
