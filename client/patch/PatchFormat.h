#pragma once

// A patch is a header and three bzip2 blocks: control, diff and extra. Each control triple says how many bytes to
// make by adding diff bytes to old ones, how many to copy from the extra block, and how far the old position then
// moves.

#include <algorithm>

#include "runtime/io/Bytes.h"

namespace qz::patch {

inline constexpr std::string_view kMagic = "BSDIFF40";
inline constexpr std::size_t kIntegerSize = 8;
/// The magic, the compressed lengths of the control and diff blocks, and the size of the new file.
inline constexpr std::size_t kHeaderSize = 4 * kIntegerSize;
/// Files stay below this size.
inline constexpr std::int64_t kSizeLimit = std::int64_t{1} << 31;

/// Integers are sign and magnitude, least significant byte first. Reads the one at `index`.
inline std::int64_t IntegerAt(ByteView bytes, std::size_t index) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < kIntegerSize; ++i) bits |= std::uint64_t{bytes[index * kIntegerSize + i]} << (8 * i);
    const auto magnitude = static_cast<std::int64_t>(bits << 1 >> 1);
    return bits >> 63 ? -magnitude : magnitude;
}

inline void AppendInteger(Bytes& bytes, std::int64_t value) {
    const std::uint64_t bits = value < 0 ? static_cast<std::uint64_t>(-value) | std::uint64_t{1} << 63 : value;
    for (std::size_t i = 0; i < kIntegerSize; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

}  // namespace qz::patch
