#pragma once

// Damaged data throws InvalidDataException, and data that stops short EndOfStreamException.

#include <memory>

#include "runtime/Delegate.h"
#include "runtime/io/Bytes.h"

namespace qz {

Bytes Gzip(ByteView bytes, int level = 6);
Bytes Gunzip(ByteView compressed);

Bytes Bzip2(ByteView bytes);

/// Decompresses one bzip2 stream piece by piece, in constant memory.
class Bzip2Reader {
public:
    /// Fills a buffer with compressed bytes and returns how many; 0 at their end.
    using Source = Delegate<std::size_t(std::span<std::uint8_t>)>;

    explicit Bzip2Reader(Source source);
    ~Bzip2Reader();

    /// Fills the buffer and returns its size, or less at the end of the stream.
    std::size_t Read(std::span<std::uint8_t> buffer);

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

}  // namespace qz
