/*
 * Cuts bounds-checked views out of byte ranges and turns bytes into text.
 */
#include "frame/core/util/ByteHelper.h"

#include "runtime/io/Digest.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"

namespace qz {

ByteView Slice(ByteView bytes, int offset, int count) {
    // Subtracting avoids the overflow that offset + count could cause. Of 10 bytes, offset 8
    // allows a count up to 2, and offset 11 fails even for 0.
    if (offset < 0 || count < 0 || count > std::ssize(bytes) - offset) {
        throw ArgumentOutOfRangeException(
            Format("{0} bytes from {1} do not lie within {2} bytes", count, offset, bytes.size()));
    }
    return bytes.subspan(offset, count);
}

std::span<std::uint8_t> MutableSlice(std::span<std::uint8_t> bytes, int offset, int count) {
    // Slice is called for its check; the result comes from the writable span.
    const std::size_t size = Slice(bytes, offset, count).size();
    return bytes.subspan(offset, size);
}

std::string ByteHelper::ToHex(ByteView bytes) {
    // Qualified, because the plain name would find this class's own overloads.
    return ToUpper(qz::ToHex(bytes));
}

std::string ByteHelper::ToHex(ByteView bytes, std::string_view format) {
    std::string text;
    for (const std::uint8_t byte : bytes) text += FormatValue(byte, format);
    return text;
}

std::string ByteHelper::ToStr(ByteView bytes) {
    return DecodeUtf8(AsText(bytes));
}

}  // namespace qz
