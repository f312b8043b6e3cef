#include "runtime/io/ZipCipher.h"

#include <zlib.h>

#include <algorithm>

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wregister"
#include <minizip/crypt.h>
#pragma clang diagnostic pop

namespace qz {

ZipCipher::ZipCipher(const std::string& password) {
    std::copy_n(get_crc_table(), crcTable_.size(), crcTable_.begin());
    init_keys(password.c_str(), keys_.data(), crcTable_.data());
}

void ZipCipher::Decrypt(std::span<std::uint8_t> bytes) {
    for (std::uint8_t& byte : bytes) zdecode(keys_.data(), crcTable_.data(), byte);
}

}  // namespace qz
