/*
 * Checks the value types and helpers beneath the actions: points, rectangles, affine transforms,
 * colours, integer boxes, the random generator and the lightning track. The cases sit mostly at
 * edges, such as zero lengths, touching borders, NaN, wrapping or clamped channels and the widest
 * integer range. Where rounding is part of the rule the comparison is exact; elsewhere a small
 * tolerance is used.
 */
#include <gmock/gmock.h>

#include "frame/action/math/CCLightningTrack.h"
#include "frame/action/math/CCRandom.h"
#include "frame/action/values/CCBoundingBoxI.h"
#include "frame/action/values/CCTypes.h"

namespace qz {
namespace {

TEST(CCPoint, NormalizesOnlyWhatHasADirectionAndMeasuresSignedAngles) {
    CCPoint point(3, 4);
    EXPECT_EQ(point.Normalize(), 5);
    EXPECT_TRUE(CCPoint::FuzzyEqual(point, {0.6f, 0.8f}, 1e-7f));
    // The second value lies below the smallest normal float, so it counts as having no direction
    // either: the length returned is 0 and the point stays untouched.
    for (const CCPoint tiny : {CCPoint(0, 0), CCPoint(1e-39f, 0)}) {
        CCPoint normalized = tiny;
        EXPECT_EQ(normalized.Normalize(), 0);
        EXPECT_EQ(normalized, tiny);
    }
    // The static form has no such guard and gives NaN for a zero vector, so its callers must rule
    // that out themselves.
    EXPECT_TRUE(std::isnan(CCPoint::Normalize(CCPoint::Zero).X));

    EXPECT_FLOAT_EQ(CCPoint::AngleSigned({1, 0}, {0, 1}), MathHelper::PiOver2);
    // The sign tells the side, negative for a clockwise turn, and the length of 3 makes no
    // difference.
    EXPECT_FLOAT_EQ(CCPoint::AngleSigned({1, 0}, {0, -3}), -MathHelper::PiOver2);
    EXPECT_EQ(CCPoint::AngleSigned({1, 0}, {1, 0}), 0);
    // The bounds may come in either order: 10 and 0 work like 0 and 10.
    EXPECT_EQ(CCPoint::Clamp(5, 10, 0), 5);
    EXPECT_EQ(CCPoint::Clamp(15, 10, 0), 10);
    EXPECT_TRUE(CCPoint::FuzzyEqual({0, 0}, {0.1f, -0.1f}, 0.1f));
    EXPECT_EQ(CCPoint::Unrotate(CCPoint::Rotate({2, 1}, {0, 1}), {0, 1}), CCPoint(2, 1));
    // Relative to the pivot (1, 1) the point is (1, 0); a quarter turn makes it (0, 1), hence (1,
    // 2).
    EXPECT_TRUE(CCPoint::FuzzyEqual(CCPoint::RotateByAngle({2, 1}, {1, 1}, MathHelper::PiOver2), {1, 2}, 1e-6f));
}

TEST(CCPoint, RotatesAboutAPivotAddingTermByTermFromThePivotOn) {
    // To the last bit: p + (dx cos) - (dy sin), and p + (dx sin) + (dy cos), in that order.
    for (int i = 0; i < 200; ++i) {
        const CCPoint v(37.3f * i - 911.7f, 7.9f - 13.1f * i);
        const CCPoint pivot(0.37f * i + 123.456f, -0.71f * i - 55.5f);
        // Runs from -3 to about 11.5 radians, so negative angles and more than one full turn are
        // covered.
        const float angle = 0.0731f * i - 3;
        const MathHelper::SinCos turn(angle);
        const float dx = v.X - pivot.X;
        const float dy = v.Y - pivot.Y;
        // Float addition depends on grouping: computing dx cos - dy sin first and adding the pivot
        // afterwards could change the last bit and fail the exact comparison.
        const CCPoint expected(pivot.X + dx * turn.cos - dy * turn.sin, pivot.Y + dx * turn.sin + dy * turn.cos);
        ASSERT_EQ(CCPoint::RotateByAngle(v, pivot, angle), expected) << i;
    }
}

TEST(CCPoint, SegmentsOnOneLineMeetOnlyWhereTheyOverlap) {
    // Each segment is tested against the one from (0, 0) to (2, 2). The second crosses its line
    // only at (4.5, 4.5), beyond the end; the fifth touches it at the end point (2, 2), which
    // counts; the last is a mere point lying on it, which does not.
    const std::tuple<CCPoint, CCPoint, bool> cases[] = {
        {{0, 2}, {2, 0}, true}, {{0, 9}, {9, 0}, false}, {{0, 1}, {2, 3}, false}, {{1, 1}, {5, 5}, true},
        {{3, 3}, {2, 2}, true}, {{3, 3}, {5, 5}, false}, {{1, 1}, {1, 1}, false}};
    for (const auto& [from, to, meets] : cases)
        EXPECT_EQ(CCPoint::SegmentIntersect({0, 0}, {2, 2}, from, to), meets) << from.ToString();
    EXPECT_EQ(CCPoint::IntersectPoint({0, 0}, {1, 1}, {0, 1}, {1, 0}), CCPoint(0.5f, 0.5f));

    // The lines themselves: a point is no line, parallel ones never meet, and one line meets itself.
    float s = 7;
    // The 7s are markers: the call with a degenerate line must return without writing to s.
    float t = 7;
    EXPECT_FALSE(CCPoint::LineIntersect({1, 1}, {1, 1}, {0, 0}, {1, 0}, s, t));
    EXPECT_EQ(s, 7);
    EXPECT_FALSE(CCPoint::LineIntersect({0, 0}, {1, 0}, {0, 1}, {1, 1}, s, t));
    EXPECT_TRUE(CCPoint::LineIntersect({0, 0}, {1, 0}, {5, 0}, {9, 0}, s, t));
    EXPECT_TRUE(CCPoint::LineIntersect({0, 0}, {1, 1}, {0, 1}, {1, 0}, s, t));
    // The lines cross half way along both.
    EXPECT_EQ(s, 0.5f);
    EXPECT_EQ(t, 0.5f);
}

TEST(CCRect, IncludesAllOfItsEdges) {
    // The two squares share only the edge x = 1, and that is enough.
    EXPECT_TRUE(CCRect(0, 0, 1, 1).IntersectsRect({1, 0, 1, 1}));
    EXPECT_EQ(CCRect::Parse("{{0, 0}, {2, 2}}").Intersection({1, 1, 5, 1}), CCRect(1, 1, 1, 1));
    EXPECT_EQ(CCRect(0, 0, 2, 2).Intersection({0, 0, 2, 2}), CCRect(0, 0, 2, 2));
    EXPECT_EQ(CCRect(0, 0, 1, 1).Intersection({2, 2, 1, 1}), CCRect::Zero);
    // The union runs from (0, -1) to (4, 1), so its size is 4 by 2.
    EXPECT_EQ(CCRect(0, 0, 1, 1).Union({3, -1, 1, 1}), CCRect(0, -1, 4, 2));

    CCPoint unknown(NAN, 1);
    // ContainsPoint writes to its argument: a NaN coordinate is replaced by 0 in the caller's
    // point, and the test is then made with that.
    EXPECT_TRUE(CCRect::ContainsPoint(CCRect(0, 0, 1, 1), unknown));
    EXPECT_EQ(unknown, CCPoint(0, 1));
}

TEST(CCAffineTransform, ConcatenatesInOrderInvertsAndKeepsSkew) {
    using Affine = CCAffineTransform;
    // The first argument is applied first: zero moves to (10, 0) and is then turned to (0, 10).
    // The other order would leave it at (10, 0).
    const Affine both = Affine::Concat(Affine::Translate(Affine::Identity, 10, 0),
                                       Affine::Rotate(Affine::Identity, MathHelper::PiOver2));
    EXPECT_TRUE(CCPoint::FuzzyEqual(both.Transform(CCPoint::Zero), {0, 10}, 1e-5f));
    EXPECT_TRUE(CCPoint::FuzzyEqual(Affine::Invert(both).Transform(CCPoint(0, 10)), {}, 1e-5f));

    Affine skewed(2, 0, 1, 1, 0, 0);
    // Setting the rotation turns both axes together, so the angle of -45 degrees between them and
    // the x scale of 2 must survive.
    skewed.SetRotation(1);
    EXPECT_NEAR(skewed.GetRotationY() - skewed.GetRotationX(), -MathHelper::PiOver4, 1e-5);
    EXPECT_NEAR(skewed.GetScaleX(), 2, 1e-5);
    // The matrix is a quarter turn, (x, y) to (-y, x), which swaps the order of the corners, so
    // minimum and maximum must be sorted out anew.
    EXPECT_EQ(CCBoundingBoxI(1, 2, 3, 4).Transform({0, 1, -1, 0, 0, 0}), CCBoundingBoxI(-4, 1, -2, 3));
}

TEST(Colours, ConvertEachByItsOwnRule) {
    // Floats are taken here as byte values, with the fraction cut and the rest wrapped: 257
    // becomes 1.
    EXPECT_EQ(CCColor4B(0.5f, 0.5f, 257.f, 1.f).ToString(), "0,0,1,1");
    // Alpha is multiplied in when it is dropped: 1 * 0.5 * 255 = 127.5 gives 127, and 0.5 * 0.5 *
    // 255 = 63.75 gives 63.
    EXPECT_EQ(static_cast<CCColor3B>(CCColor4F::Parse("1,0.5,0,0.5")), CCColor3B(127, 63, 0));
    // CCColor clamps instead of wrapping, 300 to 255 and -5 to 0, and packs alpha in the highest
    // byte and red in the lowest.
    EXPECT_EQ(CCColor(300, -5, 128).PackedValue(), 0xFF8000FFu);
    EXPECT_EQ(CCColor(1.5f, 0.5f, -1.f).ToString(), "{R:255 G:127 B:0 A:255}");
    EXPECT_EQ(CCColor::Lerp(CCColor::Black, CCColor::White, 2), CCColor::White);
    // Channels are scaled by alpha: 128 * 128 / 255 = 64.25, cut to 64.
    EXPECT_EQ(CCColor::FromNonPremultiplied(255, 128, 0, 128), CCColor(128, 64, 0, 128));
    // Hue is counted in sixths of the circle, not degrees: 2 is pure green, and 5.5 lies between
    // magenta and red.
    EXPECT_EQ(CCTypes::HSVToColor(5.5f, 1, 1), CCColor4F(1, 0, 0.5f, 1));
    // A wrong number of parts and a part outside the byte range raise different exceptions.
    EXPECT_THROW(CCColor4B::Parse("1,2,3"), ArgumentOutOfRangeException);
    EXPECT_THROW(CCColor4B::Parse("1,2,256,3"), FormatException);
    EXPECT_EQ(CCColor4B::Parse("1,2,3,4").ToString(), "1,2,3,4");
    // Adding a number brightens the three colour channels and leaves alpha alone.
    EXPECT_EQ(CCColor4F(0.2f, 0.2f, 0.2f, 0.5f) + 0.1f, CCColor4F(0.3f, 0.3f, 0.3f, 0.5f));
    EXPECT_EQ(CCTypes::HSVToColor(0, 0, 0.5f), CCColor4F(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(CCTypes::HSVToColor(2, 1, 1), CCColor4F(0, 1, 0, 1));
    EXPECT_NE(CCColor(CCColor3B::Gray), CCColor::Gray);
}

TEST(CCBoundingBoxI, GrowsFromNullAndMeasuresInWholeNumbers) {
    CCBoundingBoxI box = CCBoundingBoxI::Null;
    // The null box must take on the first point as both of its corners, without its own former
    // bounds leaking in.
    box.ExpandToPoint(3, 4);
    EXPECT_EQ(box, CCBoundingBoxI(3, 4, 3, 4));
    box.ExpandToCircle(0, 0, 2);
    EXPECT_EQ(box, CCBoundingBoxI(-2, -2, 3, 4));
    // The size is the plain difference of the corners, 3 - (-2) = 5 and 4 - (-2) = 6.
    EXPECT_EQ(static_cast<CCRect>(box), CCRect(-2, -2, 5, 6));
    EXPECT_TRUE(box.Intersects({3, 4, 9, 9}));
    EXPECT_EQ(CCPointI(0, 0).Distance({3, 4}), 5);
    // The root of 2 is cut to a whole 1.
    EXPECT_EQ(CCPointI(0, 0).Distance({1, 1}), 1);
}

TEST(CCFastRandom, IsMarsagliasGeneratorAndStaysWithinTheWidestBounds) {
    CCFastRandom random(0);
    // With seed 0 the seeded word adds nothing to the mix, so the first number depends on the last
    // state word alone.
    EXPECT_EQ(random.NextUInt(), 273326509u ^ (273326509u >> 19));
    // Copying the generator copies its state, so the twin continues with the same numbers.
    CCFastRandom twin = random;
    // One draw supplies 32 booleans, so 33 of them use two draws, and the twin makes two to keep
    // level.
    for (int i = 0; i < 33; ++i) random.NextBool();
    twin.NextUInt();
    twin.NextUInt();
    EXPECT_EQ(random.NextUInt(), twin.NextUInt());
    // The width of this range does not fit in a signed int. Each result must still be the raw draw
    // shifted down by 2^31, give or take 1 for rounding.
    for (int i = 0; i < 100; ++i)
        EXPECT_NEAR(random.Next(INT32_MIN, INT32_MAX), static_cast<double>(twin.NextUInt()) + INT32_MIN, 1);
    EXPECT_THROW(random.Next(5, 4), ArgumentOutOfRangeException);
}

TEST(CCLightningTrack, RunsFromItsStartToItsEndEvenWhenTheyAreOne) {
    const auto bolt = New<CCLightningTrack>(CCPoint(0, 0), CCPoint(100, 0));
    ASSERT_EQ(bolt->Track().size(), 52u);
    EXPECT_EQ(bolt->GetPoint(0), CCPoint::Zero);
    // Positions past 1 are held at the end point.
    EXPECT_EQ(bolt->GetPoint(2), CCPoint(100, 0));
    EXPECT_EQ(bolt->Track().front(), CCPoint::Zero);
    EXPECT_EQ(bolt->Track().back(), CCPoint(100, 0));
    // A sway below 1 is raised to 1, and changing it must leave a full track that still begins at
    // the start.
    bolt->SetSway(0.5f);
    EXPECT_EQ(bolt->Sway(), 1);
    ASSERT_EQ(bolt->Track().size(), 52u);
    EXPECT_EQ(bolt->GetPoint(0), CCPoint::Zero);

    // With no length to divide along, the track is just the start and the end, and a point asked
    // for in between must not become NaN.
    const auto spark = New<CCLightningTrack>(CCPoint(3, 4), CCPoint(3, 4));
    EXPECT_EQ(spark->Track(), std::vector<CCPoint>(2, CCPoint(3, 4)));
    EXPECT_EQ(spark->GetPoint(0.5f), CCPoint(3, 4));
}

}  // namespace
}  // namespace qz
