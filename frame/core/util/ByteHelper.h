#pragma once

#include <concepts>
#include <string>

#include "runtime/io/Bytes.h"

namespace qz {

/// `count` bytes from `offset`; throws ArgumentOutOfRangeException unless all of them lie within `bytes`.
ByteView Slice(ByteView bytes, int offset, int count);
std::span<std::uint8_t> MutableSlice(std::span<std::uint8_t> bytes, int offset, int count);

/// Bytes as upper-case hexadecimal or as UTF-8 text, and numbers as bytes.
class ByteHelper {
public:
    static std::string ToHex(std::uint8_t b) { return ToHex(ByteView(&b, 1)); }
    static std::string ToHex(ByteView bytes);
    /// Each byte in the number format, as in "x2".
    static std::string ToHex(ByteView bytes, std::string_view format);
    static std::string ToHex(ByteView bytes, int offset, int count) { return ToHex(Slice(bytes, offset, count)); }

    static std::string ToStr(ByteView bytes);
    static std::string ToStr(ByteView bytes, int index, int count) { return ToStr(Slice(bytes, index, count)); }
    static std::string Utf8ToStr(ByteView bytes) { return ToStr(bytes); }
    static std::string Utf8ToStr(ByteView bytes, int index, int count) { return ToStr(bytes, index, count); }

    /// As many bytes as the type of `num` has, the least significant first.
    static void WriteTo(std::span<std::uint8_t> bytes, int offset, std::integral auto num) {
        auto bits = static_cast<std::uint64_t>(num);
        for (std::uint8_t& byte : MutableSlice(bytes, offset, sizeof num)) {
            byte = static_cast<std::uint8_t>(bits);
            bits >>= 8;
        }
    }
};

}  // namespace qz
