/*
 * Checks that the setters assign and return true only when the new value differs, for colours by
 * their components and for shared pointers by address.
 */
#include "widgets/misc/SetPropertyUtilityExt.h"

#include <gtest/gtest.h>

#include <memory>

namespace qz {
namespace {

TEST(SetPropertyUtilityExt, ChangesAndReportsOnlyWhatDiffers) {
    engine::Color colour{0.1f, 0.2f, 0.3f, 1};
    EXPECT_FALSE(SetPropertyUtilityExt::SetColor(colour, engine::Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_TRUE(SetPropertyUtilityExt::SetColor(colour, engine::Color{0.1f, 0.2f, 0.3f, 0.5f}));
    EXPECT_EQ(colour.a, 0.5f);

    // Two separate objects with equal contents: going from first to second must count as a change,
    // because SetClass compares the pointers and not the integers.
    const auto first = std::make_shared<int>(1), second = std::make_shared<int>(1);
    std::shared_ptr<int> current;
    const struct {
        std::shared_ptr<int> next;
        bool changes;
    } steps[] = {{nullptr, false}, {first, true}, {first, false}, {second, true}, {nullptr, true}};
    for (const auto& [next, changes] : steps) {
        EXPECT_EQ(SetPropertyUtilityExt::SetClass(current, next), changes);
        EXPECT_EQ(current, next);
    }
}

}  // namespace
}  // namespace qz
