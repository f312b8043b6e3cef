/*
 * Turns runs of bits into signed 32-bit numbers. GetNumeral copies the wanted bits into a new
 * array and leaves the conversion and the length check to ToNumeral.
 */
#include "widgets/misc/BitArrayExtension.h"

#include "engine/platform/Console.h"
#include "runtime/Exception.h"

namespace qz {

std::int32_t BitArrayExtension::ToNumeral(const BitArray* bits) {
    if (!bits) {
        engine::Console::Error("array is nothing.");
        return 0;
    }
    if (bits->size() > 32) {
        engine::Console::Error("must be at most 32 bits long.");
        return 0;
    }
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < bits->size(); ++i) {
        // Bits 1, 0, 1 give 1 + 4 = 5. The shift is unsigned so that bit 31 can be set as well.
        if ((*bits)[i]) number |= 1u << i;
    }
    return static_cast<std::int32_t>(number);
}

std::int32_t BitArrayExtension::GetNumeral(const BitArray& bits, int startIndex, int bitLength) {
    if (startIndex < 0) throw ArgumentOutOfRangeException("startIndex must not be negative");
    if (bitLength < 0) throw ArgumentOutOfRangeException("bitLength must not be negative");
    BitArray part(static_cast<std::size_t>(bitLength));
    for (std::size_t i = 0; i < part.size(); ++i) {
        // From index 8 of a 10-bit array, a length of 4 reads bits 8 and 9 and then two zeros.
        const std::size_t from = static_cast<std::size_t>(startIndex) + i;
        part[i] = from < bits.size() && bits[from];
    }
    return ToNumeral(part);
}

}  // namespace qz
