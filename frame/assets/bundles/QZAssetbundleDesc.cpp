/*
 * Converts bundle hashes between text and bytes, two hexadecimal digits for each byte.
 */
#include "frame/assets/bundles/QZAssetbundleDesc.h"

#include <charconv>

#include "runtime/Exception.h"
#include "runtime/io/Digest.h"

namespace qz {

Hash128 Hash128::Parse(std::string_view text) {
    Hash128 hash;
    bool valid = text.size() == 2 * hash.bytes.size();
    for (std::size_t i = 0; valid && i < hash.bytes.size(); ++i) {
        const char* digits = text.data() + 2 * i;
        // Parsing must use up both characters: "1g" stops after one and is refused. The length
        // check above keeps each pair inside the text.
        valid = std::from_chars(digits, digits + 2, hash.bytes[i], 16).ptr == digits + 2;
    }
    if (!valid) throw FormatException("\"" + std::string(text) + "\" is not a 128-bit hash");
    return hash;
}

std::string Hash128::ToString() const {
    return ToHex(bytes);
}

}  // namespace qz
