/*
 * Converts whole buffers to and from gzip and bzip2, and unpacks a bzip2 stream piece by piece.
 * Gzip and Gunzip share one loop and differ in the zlib step and flush mode they hand it.
 * Bzip2Reader keeps the library's state and unused input between calls, so that each Read goes on
 * where the last one stopped.
 */
#include "runtime/io/Compression.h"

#define ZLIB_CONST
#include <bzlib.h>
#include <zlib.h>

#include "runtime/Exception.h"
#include "runtime/ScopeExit.h"

namespace qz {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own.
constexpr int kGzipWindow = MAX_WBITS + 16;

// The libraries count in 32 bits, and a plain cast would silently drop the upper bits of a larger
// size.
unsigned Narrow(std::size_t size) {
    if (size > 0xFFFFFFFFu) throw ArgumentException("More than 4 GiB cannot be converted in memory");
    return static_cast<unsigned>(size);
}

/// Runs zlib's deflate or inflate over the whole input.
Bytes Convert(z_stream& stream, ByteView input, int (*step)(z_stream*, int), int flush) {
    stream.next_in = input.data();
    stream.avail_in = Narrow(input.size());
    Bytes output;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        // total_out bytes are finished, and each turn adds a whole free block behind them. The
        // resize may move the buffer, so next_out is set anew each time.
        output.resize(stream.total_out + kBlockSize);
        stream.next_out = output.data() + stream.total_out;
        stream.avail_out = kBlockSize;
        status = step(&stream, flush);
        // There is always room for output here, so a lack of progress can only mean that the input
        // has run out.
        if (status == Z_BUF_ERROR) throw EndOfStreamException("The gzip data ends early");
        if (status != Z_OK && status != Z_STREAM_END) throw InvalidDataException("The gzip data is damaged");
    }
    output.resize(stream.total_out);
    return output;
}

}  // namespace

Bytes Gzip(ByteView bytes, int level) {
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw ArgumentOutOfRangeException("The compression level must be from 0 to 9");
    }
    const ScopeExit end([&] { deflateEnd(&stream); });
    return Convert(stream, bytes, deflate, Z_FINISH);
}

Bytes Gunzip(ByteView compressed) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw std::bad_alloc();
    const ScopeExit end([&] { inflateEnd(&stream); });
    return Convert(stream, compressed, inflate, Z_NO_FLUSH);
}

Bytes Bzip2(ByteView bytes) {
    // The library's own bound on what it may write.
    unsigned size = Narrow(bytes.size() + bytes.size() / 100 + 600);
    Bytes output(size);
    // An empty view may hold a null pointer, which the library refuses even for a length of 0.
    auto* input = const_cast<char*>(bytes.empty() ? "" : AsText(bytes).data());
    if (BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(output.data()), &size, input, Narrow(bytes.size()), 9, 0, 0) !=
        BZ_OK) {
        throw std::bad_alloc();
    }
    output.resize(size);
    return output;
}

// The library's state points back to its bz_stream, so this must stay at one address, which the
// unique_ptr ensures.
struct Bzip2Reader::Stream : bz_stream {
    Source source;
    Bytes input = Bytes(kBlockSize);
    bool ended = false;
};

Bzip2Reader::Bzip2Reader(Source source) : stream_(std::make_unique<Stream>()) {
    stream_->source = std::move(source);
    if (BZ2_bzDecompressInit(stream_.get(), 0, 0) != BZ_OK) throw std::bad_alloc();
}

Bzip2Reader::~Bzip2Reader() {
    BZ2_bzDecompressEnd(stream_.get());
}

std::size_t Bzip2Reader::Read(std::span<std::uint8_t> buffer) {
    Stream& stream = *stream_;
    stream.next_out = reinterpret_cast<char*>(buffer.data());
    stream.avail_out = Narrow(buffer.size());
    while (stream.avail_out > 0 && !stream.ended) {
        const int status = BZ2_bzDecompress(&stream);
        if (status != BZ_OK && status != BZ_STREAM_END) throw InvalidDataException("The bzip2 data is damaged");
        stream.ended = status == BZ_STREAM_END;
        // More input is fetched only when the old is used up and the buffer still has room. The
        // first pass gets here with no input at all, which the library accepts as BZ_OK.
        if (stream.ended || stream.avail_out == 0 || stream.avail_in > 0) continue;
        stream.next_in = reinterpret_cast<char*>(stream.input.data());
        stream.avail_in = Narrow(stream.source(stream.input));
        if (stream.avail_in == 0) throw EndOfStreamException("The bzip2 data ends early");
    }
    return buffer.size() - stream.avail_out;
}

}  // namespace qz
