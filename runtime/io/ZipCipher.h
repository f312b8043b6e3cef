#pragma once

#include <array>
#include <string>

#include "runtime/io/Bytes.h"

namespace qz {

/// Decrypts one entry of a zip archive with a password, front to back. A wrong password gives wrong bytes.
class ZipCipher {
public:
    /// An encrypted entry begins with this many bytes that are no part of its content.
    static constexpr std::size_t kHeaderSize = 12;

    explicit ZipCipher(const std::string& password);

    void Decrypt(std::span<std::uint8_t> bytes);

private:
    std::array<unsigned long, 256> crcTable_;
    std::array<unsigned long, 3> keys_;
};

}  // namespace qz
