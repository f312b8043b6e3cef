/*
 * Checks the bit-to-number conversion and the Pair type, both by value and at their limits.
 * Conversions that cannot give a number either throw, for negative arguments, or log an error and
 * return 0. Pairs are handled through shared pointers whose comparison and hash look at the
 * members, and the hash depends on a width stored once per Pair type.
 */
#include <unordered_map>

#include "tests/support/EngineTest.h"
#include "widgets/misc/BitArrayExtension.h"
#include "widgets/misc/Pair.h"

namespace qz::test {
namespace {

using Utilities = EngineTest;

// Bit i of the range adds 2 to the power i, so 1, 0, 1, 1 reads as 1 + 4 + 8 = 13. Counting starts
// anew at the given offset: from bit 2 the remaining 1, 1 give 3.
TEST_F(Utilities, BitsReadAsANumberFromTheLeastSignificant) {
    const BitArray bits{true, false, true, true};
    EXPECT_EQ(BitArrayExtension::GetNumeral(bits, 0, 4), 13);
    EXPECT_EQ(BitArrayExtension::GetNumeral(bits, 2, 4), 3);  // the two bits past the end count as 0
    // A start beyond the end is not an error; every bit read there counts as 0.
    EXPECT_EQ(BitArrayExtension::GetNumeral(bits, 9, 3), 0);
    EXPECT_EQ(BitArrayExtension::ToNumeral(BitArray{}), 0);

    // Bit 31 is the sign bit of the 32-bit result: alone it gives the smallest integer, and bit 0
    // adds 1 to that. All 32 bits set give -1.
    BitArray top(32);
    top[31] = true;
    top[0] = true;
    EXPECT_EQ(BitArrayExtension::ToNumeral(top), std::numeric_limits<std::int32_t>::min() + 1);
    EXPECT_EQ(BitArrayExtension::GetNumeral(BitArray(32, true), 0, 32), -1);

    EXPECT_THROW(BitArrayExtension::GetNumeral(bits, -1, 2), ArgumentOutOfRangeException);
    EXPECT_THROW(BitArrayExtension::GetNumeral(bits, 0, -2), ArgumentOutOfRangeException);
}

TEST_F(Utilities, TooManyBitsOrNoneLogAnErrorAndGiveZero) {
    // The limit applies to the requested length of 33, although the array has enough bits to fill
    // it.
    EXPECT_EQ(BitArrayExtension::GetNumeral(BitArray(40, true), 0, 33), 0);
    // Taking the logs also consumes them, so the next count covers only the call that follows.
    EXPECT_EQ(TakeLogs("must be at most 32 bits long."), 1);
    EXPECT_EQ(BitArrayExtension::ToNumeral(nullptr), 0);
    EXPECT_EQ(TakeLogs("array is nothing."), 1);
}

TEST_F(Utilities, PairsAreEqualByTheirMembersAndHashAlike) {
    const auto a = New<Pair<int, std::string>>(7, "seven");
    const auto b = New<Pair<int, std::string>>(7, "seven");
    // Same members in the other order make a different Pair type, which Equals must reject rather
    // than misread.
    const auto swapped = New<Pair<std::string, int>>("seven", 7);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a->Equals(b.get()));
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    EXPECT_FALSE(a->Equals(swapped.get()));
    EXPECT_FALSE(a->Equals(nullptr));

    b->SetB("eight");
    EXPECT_TRUE(a != b);
    // Copying takes over the members but not the identity: the copy gets an Id of its own.
    const auto copy = New<Pair<int, std::string>>(*b);
    EXPECT_EQ(copy->A(), 7);
    EXPECT_EQ(copy->B(), "eight");
    EXPECT_NE(copy->Id(), b->Id());

    using Missing = std::shared_ptr<Pair<int, std::string>>;
    // Comparison has to cope with a missing pair on either side: two missing ones are equal, and a
    // missing one differs from an existing one.
    const Missing none;
    EXPECT_TRUE(none == Missing());
    EXPECT_FALSE(none == a);
    EXPECT_FALSE(a == none);
    EXPECT_FALSE(none);
    EXPECT_TRUE(a);

    const auto empty = New<Pair<int, std::string>>();
    EXPECT_EQ(empty->A(), 0);
    EXPECT_EQ(empty->B(), "");
    EXPECT_EQ(a->ToString(), "(7, seven)");

    // Two missing members are equal.
    using Objects = Pair<std::shared_ptr<Object>, std::shared_ptr<Object>>;
    EXPECT_TRUE(New<Objects>() == New<Objects>());
    // A missing member contributes 0 to the hash, so two of them give 0.
    EXPECT_EQ(New<Objects>()->GetHashCode(), 0);

    // KeyHash and KeyEqual make the map look at the members. With the standard hash of a shared
    // pointer, the freshly made (7, seven) would not be found, since its address differs from that
    // of a.
    std::unordered_map<std::shared_ptr<Pair<int, std::string>>, int, Pair<int, std::string>::KeyHash,
                       Pair<int, std::string>::KeyEqual>
        map;
    map[a] = 1;
    EXPECT_EQ(map.count(New<Pair<int, std::string>>(7, "seven")), 1);
    // b became (7, eight) above, so it no longer matches the key.
    EXPECT_EQ(map.count(b), 0);
}

// The hash is A + width * B. The width is static state of each Pair type, so the default has to be
// checked before SetHashWidth(10) replaces it; afterwards (3, 2) gives 3 + 10 * 2 = 23.
TEST_F(Utilities, HashWidthStartsAt64536AndBelongsToOnePairType) {
    using Ints = Pair<int, int>;
    using Longs = Pair<std::int64_t, int>;
    EXPECT_EQ(Ints::HashWidth(), 64536);
    EXPECT_EQ(New<Ints>(3, 2)->GetHashCode(), 3 + 64536 * 2);
    // 32-bit arithmetic wraps around.
    EXPECT_EQ(New<Ints>(0, 40000)->GetHashCode(), static_cast<std::int32_t>(64536u * 40000u));

    // Taken before the width of Ints changes, to show that Longs keeps its own.
    const std::int32_t before = New<Longs>(3, 2)->GetHashCode();
    Ints::SetHashWidth(10);
    EXPECT_EQ(New<Ints>(3, 2)->GetHashCode(), 23);
    EXPECT_EQ(New<Longs>(3, 2)->GetHashCode(), before);
    EXPECT_EQ(Longs::HashWidth(), 64536);
}

}  // namespace
}  // namespace qz::test
