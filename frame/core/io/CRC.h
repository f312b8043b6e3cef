#pragma once

#include "frame/core/util/ByteHelper.h"
#include "runtime/io/Digest.h"

namespace qz {

/// The standard reflected CRC-32, in one call or piece by piece.
class CRC {
public:
    static std::uint32_t CalculateDigest(ByteView bytes, int offset, int length) {
        return Crc32(Slice(bytes, offset, length));
    }

    void Update(ByteView bytes, int offset, int count) { digest_ = Crc32(Slice(bytes, offset, count), digest_); }
    std::uint32_t GetDigest() const { return digest_; }

private:
    std::uint32_t digest_ = 0;
};

}  // namespace qz
