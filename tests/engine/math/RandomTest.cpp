/*
 * Checks the shared random generator: a seed fixes the sequence, points cover the disc and the
 * ball, and ranges respect their bounds. All draws advance one state set by InitState, so the
 * order of calls matters.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace qz::test {
namespace {

using namespace engine;

TEST(Random, ASeedRepeatsTheSameDraws) {
    // A braced list is evaluated from left to right, so the draws happen in the same order in each
    // call.
    const auto draws = [](std::uint32_t seed) {
        Random::InitState(seed);
        return std::vector<float>{Random::Value(), Random::InsideUnitCircle().x, Random::InsideUnitSphere().z,
                                  static_cast<float>(Random::Range(0, 1000))};
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
}

TEST(Random, PointsFillTheDiscAndTheBallAndRangesKeepTheirBounds) {
    // The fixed seed makes the coverage checks below give the same result on each run.
    Random::InitState(1);
    // Quadrants (or octants) reached, and whether points came both near the middle and near the rim.
    std::set<int> circleParts;
    std::set<int> sphereParts;
    bool nearMiddle = false;
    bool nearRim = false;
    std::set<int> integers;
    for (int i = 0; i < 4000; ++i) {
        const Vector2 flat = Random::InsideUnitCircle();
        // The small allowance is for rounding in points right at the rim.
        ASSERT_LE(glm::length(flat), 1.0f + 1e-6f);
        // Numbers the quadrants 0 to 3: (-0.3, 0.4) gives 1 and (-0.3, -0.4) gives 3. The ball
        // adds 4 for a negative z, which makes 0 to 7.
        circleParts.insert((flat.x < 0) + 2 * (flat.y < 0));
        nearMiddle |= glm::length(flat) < 0.1f;
        nearRim |= glm::length(flat) > 0.95f;
        const Vector3 ball = Random::InsideUnitSphere();
        ASSERT_LE(glm::length(ball), 1.0f + 1e-6f);
        sphereParts.insert((ball.x < 0) + 2 * (ball.y < 0) + 4 * (ball.z < 0));
        const float value = Random::Range(2.f, 3.f);
        ASSERT_GE(value, 2);
        ASSERT_LE(value, 3);
        // The integer range leaves out its upper bound, so 2 must not turn up; the float range
        // above may reach both ends.
        integers.insert(Random::Range(-1, 2));
    }
    EXPECT_EQ(circleParts.size(), 4u);
    EXPECT_EQ(sphereParts.size(), 8u);
    EXPECT_TRUE(nearMiddle && nearRim);
    EXPECT_EQ(integers, (std::set<int>{-1, 0, 1}));
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

}  // namespace
}  // namespace qz::test
