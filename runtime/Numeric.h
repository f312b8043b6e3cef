#pragma once

#include <cmath>
#include <concepts>
#include <iterator>
#include <limits>
#include <string>

#include "runtime/Exception.h"

namespace qz {

/// The one float-to-integer cast: toward zero, NaN gives 0, and values out of range give the nearest limit.
template <std::integral To = int, std::floating_point From>
constexpr To Truncate(From value) {
    if (value != value) return 0;
    if (value <= static_cast<From>(std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (value >= static_cast<From>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(value);
}

template <std::integral To = int>
To FloorToInt(std::floating_point auto value) {
    return Truncate<To>(std::floor(value));
}

template <std::integral To = int>
To CeilToInt(std::floating_point auto value) {
    return Truncate<To>(std::ceil(value));
}

/// Halves go to the even neighbour.
template <std::integral To = int>
To RoundToInt(std::floating_point auto value) {
    return Truncate<To>(std::nearbyint(value));
}

/// A container's size as the signed count that index arithmetic wants.
constexpr int CountOf(const auto& container) {
    return static_cast<int>(std::size(container));
}

/// container[index], throwing ArgumentOutOfRangeException for an index that is negative or past the end.
decltype(auto) At(auto& container, std::integral auto index) {
    if (static_cast<std::size_t>(index) >= std::size(container)) {
        throw ArgumentOutOfRangeException("Index " + std::to_string(index) + " is outside a collection of " +
                                          std::to_string(std::size(container)));
    }
    return container[static_cast<std::size_t>(index)];
}

}  // namespace qz
