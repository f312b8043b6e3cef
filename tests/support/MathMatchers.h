#pragma once

#include <gmock/gmock.h>

#include "engine/math/Math.h"

namespace glm {

template <length_t N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* out) {
    *out << qz::Value(vector).ToString();
}

}  // namespace glm

namespace qz::test {

/// Matches a vector within 0.001 of the expected one.
MATCHER_P(IsNear, expected, "is near " + testing::PrintToString(expected)) {
    return glm::distance(arg, expected) <= 1e-3f;
}

}  // namespace qz::test
