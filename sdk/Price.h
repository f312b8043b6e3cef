#pragma once

#include <compare>

#include "runtime/Reflection.h"

namespace qz {

/// An exact amount of money.
struct Price {
    QZ_STRUCT(Price, "QZSDK.Price")

    static constexpr std::int64_t kMicrosPerUnit = 1'000'000;

    std::int64_t micros = 0;

    double ToDouble() const { return static_cast<double>(micros) / kMicrosPerUnit; }
    /// With as many decimals as it needs: "1.99", "2".
    std::string ToString() const;
    auto operator<=>(const Price&) const = default;
};

}  // namespace qz
