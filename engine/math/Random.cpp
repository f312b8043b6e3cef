/*
 * Draws every number from one shared Mersenne Twister, seeded from the system's random device on
 * first use. After InitState, results repeat only if the same calls follow in the same order.
 */
#include "engine/math/Random.h"

#include <random>

namespace qz::engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

float Random::Value() {
    // The distribution leaves out its upper bound, so the next float above 1 lets 1 itself occur.
    return std::uniform_real_distribution<float>(0, std::nextafter(1.f, 2.f))(Generator());
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    // The distribution requires ordered, inclusive bounds. Range(0, 3) therefore draws from 0 to
    // 2.
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

// Rejection keeps the spread even.
Vector2 Random::InsideUnitCircle() {
    while (true) {
        // The float literals matter: integers would select the other overload, which yields only
        // -1 and 0 here.
        const Vector2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace qz::engine
