/*
 * Checks the collection helpers and the geometry functions on small literal inputs, without an
 * engine fixture. The chain of three animal classes serves the search for subclasses, and its base
 * also serves the singleton check.
 */
#include "frame/core/collections/CollectionUtils.h"
#include "frame/core/collections/DictionaryCache.h"
#include "frame/core/collections/MultiMap.h"
#include "frame/core/object/Singleton.h"
#include "frame/core/util/MathUtil.h"
#include "runtime/reflect/Module.h"
#include "tests/support/MathMatchers.h"

namespace qz {
namespace {

using engine::Vector2;
using engine::Vector3;
using testing::ElementsAre;

class Animal : public Object, public Singleton<Animal> {
    QZ_TYPE(Animal, Object, "Test.Animal")
};
class Bird : public Animal {
    QZ_TYPE(Bird, Animal, "Test.Bird")
};
class Crow : public Bird {
    QZ_TYPE(Crow, Bird, "Test.Crow")
};

TEST(MultiMap, SortsItsKeysAndDropsOneWithItsLastValue) {
    MultiMap<int, char> map;
    for (const auto& [key, value] : {std::pair(2, 'a'), {1, 'b'}, {2, 'c'}}) map.Add(key, value);
    EXPECT_EQ(map.FirstKey(), 1);
    // The value 'a' is stored under 2, not 1. Removing 'b' then empties key 1, so key 2 comes
    // first, and a later GetOne(1) gives the default character.
    EXPECT_FALSE(map.Remove(1, 'a'));
    EXPECT_TRUE(map.Remove(1, 'b'));
    EXPECT_THAT(map.First().second, ElementsAre('a', 'c'));
    map.Add(3, 'd');
    EXPECT_THAT(*map[3], ElementsAre('d'));
    EXPECT_EQ(map.GetOne(1), '\0');
}

TEST(DictionaryCache, ForgetsItsOldestKeysOnceFull) {
    DictionaryCache<int, int> cache;
    for (int key = 1; key <= 11; ++key) cache.set(key, key);
    // Of eleven keys, 3 is gone and 4 remains, so the oldest go first.
    EXPECT_THROW(cache.get(3), KeyNotFoundException);
    EXPECT_EQ(cache.get(4), 4);
}

TEST(CollectionUtils, FindsSubclassesCreatesEntriesAndSortsStably) {
    // The base itself is not listed, but a subclass of a subclass is.
    EXPECT_THAT(*CollectionUtils::GetAssemblyAllType(Module::All().front(), TypeOf<Animal>()),
                ElementsAre(&TypeOf<Bird>(), &TypeOf<Crow>()));
    OrderedMap<std::string, std::shared_ptr<Crow>> crows;
    EXPECT_NE(CollectionUtils::GetOrCreate(crows, "first"), nullptr);
    EXPECT_EQ(CollectionUtils::First(CollectionUtils::ToArray(crows)).first, "first");
    EXPECT_EQ(Animal::Instance(), Animal::Instance());

    std::vector<std::string> list{"b1", "a", "b2"};
    // "b1" and "b2" compare as 0 because only first letters are subtracted, so they must keep
    // their order.
    ListExtension::StableSort(list, [](const auto& a, const auto& b) { return a[0] - b[0]; });
    EXPECT_THAT(list, ElementsAre("a", "b1", "b2"));
}

TEST(MathUtil, IntersectionsLieOnBothAndDegenerateLinesGiveTheirPoint) {
    // The second argument is a direction: (0, 4, 0) plus twice (2, -2, 0) meets the plane at (4,
    // 0, 0).
    EXPECT_EQ(MathUtil::LinePlaneIntersection({0, 4, 0}, {2, -2, 0}, engine::kUp, {}), Vector3(4, 0, 0));
    // Here each line is given by two points, and parallel lines have no answer.
    EXPECT_EQ(MathUtil::LineLineIntersection({0, 0}, {1, 1}, {0, 1}, {1, 0}), Vector2(0.5f));
    EXPECT_EQ(MathUtil::LineLineIntersection({0, 0}, {1, 1}, {0, 1}, {1, 2}), std::nullopt);
    // The same point is clamped to the end of the segment at 2 but reaches 5 on the ray, which has
    // no far end.
    EXPECT_EQ(MathUtil::ClosestPointFromLineSegment({5, 1}, {0, 0}, {2, 0}), Vector2(2, 0));
    EXPECT_EQ(MathUtil::ClosestPointFromRay({5, 1}, {0, 0}, {2, 0}), Vector2(5, 0));
    EXPECT_EQ(MathUtil::ClosestPointFromLine({5, 1}, {2, 3}, {2, 3}), Vector2(2, 3));
}

}  // namespace
}  // namespace qz
