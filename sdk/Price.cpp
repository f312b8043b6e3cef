/*
 * Writes the amount as decimal text with integer arithmetic, so that nothing is rounded.
 */
#include "sdk/Price.h"

#include "runtime/text/Format.h"
#include "runtime/text/Text.h"

namespace qz {

std::string Price::ToString() const {
    // The sign is written apart, because -500000 / 1000000 is 0 and would lose it.
    const std::string text = Format("{0}{1}.{2:D6}", micros < 0 ? "-" : "", std::abs(micros / kMicrosPerUnit),
                                    std::abs(micros % kMicrosPerUnit));
    // The zeros go first, then a bare point: "10.000000" becomes "10." and then "10". The point
    // keeps the zeros of the whole part from being trimmed.
    return TrimEnd(TrimEnd(text, "0"), ".");
}

}  // namespace qz
