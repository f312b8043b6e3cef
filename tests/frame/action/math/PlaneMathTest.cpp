#include <gmock/gmock.h>

#include "frame/action/math/CCLightningTrack.h"
#include "frame/action/math/CCRandom.h"
#include "frame/action/values/CCBoundingBoxI.h"
#include "frame/action/values/CCTypes.h"

namespace qz {
namespace {

TEST(CCPoint, SegmentsOnOneLineMeetOnlyWhereTheyOverlap) {
    const std::tuple<CCPoint, CCPoint, bool> cases[] = {
        {{0, 2}, {2, 0}, true}, {{0, 9}, {9, 0}, false}, {{0, 1}, {2, 3}, false}, {{1, 1}, {5, 5}, true},
        {{3, 3}, {2, 2}, true}, {{3, 3}, {5, 5}, false}, {{1, 1}, {1, 1}, false}};
    for (const auto& [from, to, meets] : cases)
        EXPECT_EQ(CCPoint::SegmentIntersect({0, 0}, {2, 2}, from, to), meets) << from.ToString();
    EXPECT_EQ(CCPoint::IntersectPoint({0, 0}, {1, 1}, {0, 1}, {1, 0}), CCPoint(0.5f, 0.5f));
}

TEST(CCRect, IncludesAllOfItsEdges) {
    EXPECT_TRUE(CCRect(0, 0, 1, 1).IntersectsRect({1, 0, 1, 1}));
    EXPECT_EQ(CCRect::Parse("{{0, 0}, {2, 2}}").Intersection({1, 1, 5, 1}), CCRect(1, 1, 1, 1));
}

TEST(CCAffineTransform, ConcatenatesInOrderInvertsAndKeepsSkew) {
    using Affine = CCAffineTransform;
    const Affine both = Affine::Concat(Affine::Translate(Affine::Identity, 10, 0),
                                       Affine::Rotate(Affine::Identity, MathHelper::PiOver2));
    EXPECT_TRUE(CCPoint::FuzzyEqual(both.Transform(CCPoint::Zero), {0, 10}, 1e-5f));
    EXPECT_TRUE(CCPoint::FuzzyEqual(Affine::Invert(both).Transform(CCPoint(0, 10)), {}, 1e-5f));

    Affine skewed(2, 0, 1, 1, 0, 0);
    skewed.SetRotation(1);
    EXPECT_NEAR(skewed.GetRotationY() - skewed.GetRotationX(), -MathHelper::PiOver4, 1e-5);
    EXPECT_NEAR(skewed.GetScaleX(), 2, 1e-5);
    EXPECT_EQ(CCBoundingBoxI(1, 2, 3, 4).Transform({0, 1, -1, 0, 0, 0}), CCBoundingBoxI(-4, 1, -2, 3));
}

TEST(Colours, ConvertEachByItsOwnRule) {
    EXPECT_EQ(CCColor4B(0.5f, 0.5f, 257.f, 1.f).ToString(), "0,0,1,1");
    EXPECT_EQ(static_cast<CCColor3B>(CCColor4F::Parse("1,0.5,0,0.5")), CCColor3B(127, 63, 0));
    EXPECT_EQ(CCColor(300, -5, 128).PackedValue(), 0xFF8000FFu);
    EXPECT_EQ(CCColor(1.5f, 0.5f, -1.f).ToString(), "{R:255 G:127 B:0 A:255}");
    EXPECT_EQ(CCColor::Lerp(CCColor::Black, CCColor::White, 2), CCColor::White);
    EXPECT_EQ(CCColor::FromNonPremultiplied(255, 128, 0, 128), CCColor(128, 64, 0, 128));
    EXPECT_EQ(CCTypes::HSVToColor(5.5f, 1, 1), CCColor4F(1, 0, 0.5f, 1));
    EXPECT_THROW(CCColor4B::Parse("1,2,3"), ArgumentOutOfRangeException);
}

TEST(CCFastRandom, IsMarsagliasGeneratorAndStaysWithinTheWidestBounds) {
    CCFastRandom random(0);
    EXPECT_EQ(random.NextUInt(), 273326509u ^ (273326509u >> 19));
    CCFastRandom twin = random;
    for (int i = 0; i < 33; ++i) random.NextBool();
    twin.NextUInt();
    twin.NextUInt();
    EXPECT_EQ(random.NextUInt(), twin.NextUInt());
    for (int i = 0; i < 100; ++i)
        EXPECT_NEAR(random.Next(INT32_MIN, INT32_MAX), static_cast<double>(twin.NextUInt()) + INT32_MIN, 1);
    EXPECT_THROW(random.Next(5, 4), ArgumentOutOfRangeException);
}

TEST(CCLightningTrack, RunsFromItsStartToItsEndEvenWhenTheyAreOne) {
    const auto bolt = New<CCLightningTrack>(CCPoint(0, 0), CCPoint(100, 0));
    ASSERT_EQ(bolt->Track().size(), 52u);
    EXPECT_EQ(bolt->GetPoint(0), CCPoint::Zero);
    EXPECT_EQ(bolt->GetPoint(2), CCPoint(100, 0));
    EXPECT_EQ(New<CCLightningTrack>(CCPoint(3, 4), CCPoint(3, 4))->GetPoint(0.5f), CCPoint(3, 4));
}

}  // namespace
}  // namespace qz
