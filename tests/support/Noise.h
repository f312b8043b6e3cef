#pragma once

#include <cstring>
#include <random>
#include <string>

namespace qz::test {

/// Bytes without a pattern, so that any that end up in the wrong place show. The same for the same size.
inline std::string Noise(std::size_t size) {
    std::string bytes(size, 0);
    std::mt19937_64 random(size);
    for (std::size_t offset = 0; offset < size; offset += sizeof(std::uint64_t)) {
        const std::uint64_t word = random();
        std::memcpy(bytes.data() + offset, &word, std::min(sizeof word, size - offset));
    }
    return bytes;
}

}  // namespace qz::test
