/*
 * Checks the scalar helpers, the spline functions and the random sources against values worked out
 * by hand. The deterministic helpers are tried mostly at their ends and limits, where rounding,
 * clamping or a stale stored angle would show. The tests of the random classes fix their seeds
 * first, so a failure can be repeated. The last test works backwards from one chosen draw to the
 * seed that gives it, then sets the clock so that the macro's own generator starts from that seed.
 */
#include <gmock/gmock.h>

#include "frame/action/math/CCMacros.h"
#include "frame/action/math/CCMathHelper.h"
#include "frame/action/math/CCRandom.h"
#include "frame/action/math/CCSplineMath.h"
#include "runtime/Clock.h"

namespace qz {
namespace {

using testing::ThrowsMessage;

TEST(MathHelper, HitsItsEndsExactlyAndLetsTheLowerBoundWin) {
    // Integer results are cast to float so that one table can hold them all. Clamping 5 between 10
    // and 0 must give 10, not 0, so the lower bound has the last word. Angles wrap into the range
    // above -Pi up to and including Pi. The integer lerp cuts 5.5 to 5 and -5.5 to -5, where
    // rounding down would give -6.
    const std::tuple<float, float, const char*> cases[] = {
        {MathHelper::Hermite(0.1f, 3, 0.7f, -2, 0), 0.1f, "Hermite at 0"},
        {MathHelper::Hermite(0.1f, 3, 0.7f, -2, 1), 0.7f, "Hermite at 1"},
        {MathHelper::SmoothStep(0, 10, 1.5f), 10, "SmoothStep past its end"},
        {MathHelper::SmoothStep(0, 10, -1), 0, "SmoothStep before its start"},
        {MathHelper::Clamp(5.f, 10, 0), 10, "reversed bounds"},
        {static_cast<float>(MathHelper::Clamp(5, 10, 0)), 10, "reversed integer bounds"},
        {MathHelper::WrapAngle(3 * MathHelper::Pi / 2), -MathHelper::PiOver2, "three quarter turns"},
        {MathHelper::WrapAngle(MathHelper::Pi), MathHelper::Pi, "a half turn stays"},
        {MathHelper::WrapAngle(-MathHelper::Pi), MathHelper::Pi, "the lower end is outside"},
        {MathHelper::CatmullRom(0, 1, 2, 3, 0.5f), 1.5f, "CatmullRom of a line"},
        {static_cast<float>(CCMathHelper::Lerp(0, 10, 0.55f)), 5, "integer lerp truncates"},
        {static_cast<float>(CCMathHelper::Lerp(0, -10, 0.55f)), -5, "toward zero"},
    };
    for (const auto& [actual, expected, what] : cases) EXPECT_FLOAT_EQ(actual, expected) << what;
    EXPECT_TRUE(MathHelper::IsPowerOfTwo(64));
    EXPECT_FALSE(MathHelper::IsPowerOfTwo(0));
    // The smallest int has a single bit set, so a bare bit test would accept it; the sign has to
    // count too.
    EXPECT_FALSE(MathHelper::IsPowerOfTwo(std::numeric_limits<int>::min()));
}

TEST(CCMathHelper, StartsFromTheValuesAtZeroAndRemembersTheLastAngle) {
    EXPECT_EQ(CCMathHelper::Sin(0), 0);
    EXPECT_EQ(CCMathHelper::Cos(0), 1);
    EXPECT_FLOAT_EQ(CCMathHelper::Sin(MathHelper::PiOver2), 1);
    EXPECT_FLOAT_EQ(CCMathHelper::Cos(MathHelper::Pi), -1);
    // Returns to 0 after Pi / 2: a remembered sine that was not replaced along with its angle
    // would still be 1.
    EXPECT_FLOAT_EQ(CCMathHelper::Sin(0), 0);
}

TEST(CCSplineMath, RunsFromTheSecondPointToTheThirdWhateverTheTension) {
    const CCPoint p0(-5, 3), p1(0, 0), p2(4, 2), p3(9, -1);
    for (float tension : {-1.f, 0.f, 0.5f, 1.f, 2.f}) {
        EXPECT_EQ(CCSplineMath::CCCardinalSplineAt(p0, p1, p2, p3, tension, 0), p1) << tension;
        EXPECT_EQ(CCSplineMath::CCCardinalSplineAt(p0, p1, p2, p3, tension, 1), p2) << tension;
    }
    // Tension is held between 0 and 1, so 2 acts as 1 and -1 as 0. This needs a point inside the
    // curve, since the ends are the same for any tension.
    EXPECT_EQ(CCSplineMath::CCCardinalSplineAt(p0, p1, p2, p3, 2, 0.3f),
              CCSplineMath::CCCardinalSplineAt(p0, p1, p2, p3, 1, 0.3f));
    EXPECT_EQ(CCSplineMath::CCCardinalSplineAt(p0, p1, p2, p3, -1, 0.3f),
              CCSplineMath::CCCardinalSplineAt(p0, p1, p2, p3, 0, 0.3f));
    EXPECT_FLOAT_EQ(CCSplineMath::CubicBezier(0, 1, 2, 3, 0.5f), 1.5f);
    EXPECT_FLOAT_EQ(CCSplineMath::QuadBezier(0, 4, 0, 0.5f), 2);
}

TEST(CCFastRandom, RepeatsItsSeedFillsBytesLowFirstAndRefusesBadBounds) {
    CCFastRandom one(12345);
    CCFastRandom two(12345);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(one.Next(1000), two.Next(1000));

    // Six bytes use one whole 32-bit draw and the low half of a second, whose upper half is
    // dropped. Both generators have then made two draws, so their next ones must match again.
    std::array<std::uint8_t, 6> bytes{};
    one.NextBytes(bytes);
    const std::uint32_t first = two.NextUInt();
    const std::uint32_t second = two.NextUInt();
    EXPECT_THAT(bytes, testing::ElementsAre(first & 0xFF, first >> 8 & 0xFF, first >> 16 & 0xFF, first >> 24,
                                            second & 0xFF, second >> 8 & 0xFF));
    EXPECT_EQ(one.NextUInt(), two.NextUInt());

    EXPECT_THAT([&] { one.Next(-1); }, ThrowsMessage<ArgumentOutOfRangeException>("upperBound must be >=0"));
    EXPECT_THAT([&] { one.Next(5, 4); }, ThrowsMessage<ArgumentOutOfRangeException>("upperBound must be >=lowerBound"));
}

TEST(CCRandom, KeepsWithinItsBounds) {
    CCRandom::Randomize(99);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(CCRandom::GetRandomInt(3, 3), 3);
        const int die = CCRandom::GetRandomInt(1, 6);
        ASSERT_TRUE(die >= 1 && die <= 6) << die;
        // Here the upper bound is excluded, unlike in GetRandomInt, where a die can show its 6.
        const int below = CCRandom::Next(-4, 4);
        ASSERT_TRUE(below >= -4 && below < 4) << below;
        const float unit = CCRandom::Float_0_1();
        ASSERT_TRUE(unit >= 0 && unit < 1) << unit;
        const float signedUnit = CCRandom::Float_Minus1_1();
        ASSERT_TRUE(signedUnit >= -1 && signedUnit < 1) << signedUnit;
    }
}

/// The seed whose generator gives `value` first: each step of the first draw undone.
std::uint32_t SeedGiving(std::uint32_t value) {
    // The seed does not touch this word before the first draw, so its share can be cancelled by a
    // second xor.
    constexpr std::uint32_t kFourthWord = 273326509;
    const std::uint32_t shifted = value ^ kFourthWord ^ (kFourthWord >> 19);  // t ^ (t >> 8)
    std::uint32_t t = shifted;
    // The top 8 bits are right from the start and each pass settles 8 more below them. For t =
    // 0x01000000, shifted is 0x01010000 and the passes give 0x01000100, 0x01000001 and 0x01000000,
    // which then stays.
    for (int i = 0; i < 4; ++i) t = shifted ^ (t >> 8);
    std::uint32_t seed = t;  // t = seed ^ (seed << 11)
    // The same from the other end, 11 bits a pass: 0x801 becomes 0x400001, then 1, and 1 ^ (1 <<
    // 11) is 0x801 again.
    for (int i = 0; i < 3; ++i) seed = t ^ (seed << 11);
    return seed;
}

TEST(CCMacros, ARandomFractionStaysBelowOneForTheLargestIntegers) {
    const std::uint32_t seed = SeedGiving(std::numeric_limits<int>::max() - 1);
    // As a float 2147483646 rounds up to 2147483648, and so does the largest int, so dividing the
    // two as floats would give exactly 1.
    ASSERT_EQ(CCFastRandom(static_cast<int>(seed)).Next(), std::numeric_limits<int>::max() - 1);
    // Its generator is seeded with the complement of the local clock's ticks, when it is first used.
    const DateTime day(2026, 12, 29);
    Clock::StartStepping(day);
    const auto localTicks = [] { return static_cast<std::uint32_t>(DateTime::Now().Ticks()); };
    // The unsigned difference wraps, so the clock moves forward by less than 2^32 ticks and the
    // low 32 bits of local time land on ~seed, whatever the offset from local time.
    Clock::StartStepping(DateTime(day.Ticks() + (~seed - localTicks())));
    ASSERT_EQ(localTicks(), ~seed);
    // The fraction is the intended one only if nothing in the process has used the macro's
    // generator before.
    EXPECT_LT(CCMacros::CCRandomBetween0And1(), 1.f);
}

}  // namespace
}  // namespace qz
