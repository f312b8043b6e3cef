#pragma once

#include <cstdint>
#include <vector>

namespace qz {

/// A run of bits; bit 0 is the least significant.
using BitArray = std::vector<bool>;

/// Reading a run of bits as a number.
class BitArrayExtension {
public:
    /// The 32-bit signed number whose bit i is bit i of the array; missing high bits are 0, and a set bit 31 makes it
    /// negative. No array, or one of more than 32 bits, logs an error and gives 0.
    static std::int32_t ToNumeral(const BitArray* bits);
    static std::int32_t ToNumeral(const BitArray& bits) { return ToNumeral(&bits); }
    /// ToNumeral of `bitLength` bits from `startIndex` on, those past the end counting as 0. Throws
    /// ArgumentOutOfRangeException for a negative index or length.
    static std::int32_t GetNumeral(const BitArray& bits, int startIndex, int bitLength);
};

}  // namespace qz
