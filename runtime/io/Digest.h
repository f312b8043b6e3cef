#pragma once

#include <string>

#include "runtime/io/Bytes.h"

namespace qz {

class File;

/// The standard reflected CRC-32. Pass the result so far to go on over further bytes.
std::uint32_t Crc32(ByteView bytes, std::uint32_t previous = 0);
std::uint32_t Crc32(const File& file);

Bytes Md5(ByteView bytes);
Bytes Md5(const File& file);

/// Lower-case digits.
std::string ToHex(ByteView bytes);
std::string ToBase64(ByteView bytes);
/// Blanks are skipped; anything else that is not Base64 throws FormatException.
Bytes FromBase64(std::string_view text);

}  // namespace qz
