/*
 * Computes CRC-32 and MD5 checksums of memory and of files, and turns bytes into hex or Base64
 * text and Base64 back into bytes. Files are visited block by block with reads at explicit
 * offsets, so several threads can work on one open file without disturbing each other. MD5 runs
 * through in order, while the CRC of a large file is put together from separately computed pieces.
 */
#include "runtime/io/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <limits>
#include <vector>

#include "runtime/Parallel.h"
#include "runtime/io/File.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

/// Pieces of a file whose CRCs are taken on threads of their own, and then joined.
constexpr std::int64_t kCrcPieceSize = 16 << 20;

/// Visits the file's bytes from `offset` on, up to `end` or to the file's end.
void ForEachBlock(const File& file, auto&& visit, std::int64_t offset = 0,
                  std::int64_t end = std::numeric_limits<std::int64_t>::max()) {
    Bytes buffer(128 * 1024);
    while (offset < end) {
        const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(std::ssize(buffer), end - offset));
        const std::size_t size = file.ReadAt(offset, std::span(buffer).first(wanted));
        // The file's end stops the visit without an error, so a caller that needs an exact length
        // has to count the bytes itself.
        if (size == 0) break;
        visit(ByteView(buffer.data(), size));
        offset += static_cast<std::int64_t>(size);
    }
}

// `feed` is handed a function that adds bytes to the digest and may call it any number of times,
// so memory and files share this code.
Bytes Md5Of(auto&& feed) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr)) throw NotSupportedException("MD5 is not available");
    feed([&](ByteView bytes) { EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()); });
    Bytes digest(16);
    EVP_DigestFinal_ex(context.get(), digest.data(), nullptr);
    return digest;
}

}  // namespace

std::uint32_t Crc32(ByteView bytes, std::uint32_t previous) {
    // zlib answers a null buffer with the starting value, which would lose `previous` when an
    // empty view comes in the middle.
    return bytes.empty() ? previous : static_cast<std::uint32_t>(crc32_z(previous, bytes.data(), bytes.size()));
}

std::uint32_t Crc32(const File& file) {
    // A large file is read on several cores at once, each taking its own pieces.
    const std::int64_t size = file.Size();
    // Only full pieces are counted: 40 MiB give 2, and the last 8 MiB are left to the loop at the
    // end. A file below 16 MiB has none. The pieces start at 0, the CRC of no bytes.
    std::vector<std::uint32_t> pieces(static_cast<std::size_t>(size / kCrcPieceSize));
    RunInParallel(WorkerCount(), pieces.size(), [&](std::size_t i) {
        const std::int64_t start = static_cast<std::int64_t>(i) * kCrcPieceSize;
        std::int64_t read = 0;
        ForEachBlock(
            file,
            [&](ByteView block) {
                // Each index has its own element, so the threads need no lock.
                pieces[i] = Crc32(block, pieces[i]);
                read += std::ssize(block);
            },
            start, start + kCrcPieceSize);
        // Joining assumes that every piece has its full length, so a short one would give a wrong
        // CRC without notice.
        if (read < kCrcPieceSize) throw EndOfStreamException("The file shrank while its CRC was taken");
    });
    std::uint32_t crc = 0;
    // Joining depends on the order, so this follows the file and not the order in which the
    // threads finished.
    for (const std::uint32_t piece : pieces)
        crc = static_cast<std::uint32_t>(crc32_combine64(crc, piece, kCrcPieceSize));
    // What is left, and whatever the file has grown by meanwhile.
    ForEachBlock(file, [&](ByteView block) { crc = Crc32(block, crc); }, std::ssize(pieces) * kCrcPieceSize);
    return crc;
}

Bytes Md5(ByteView bytes) {
    return Md5Of([&](auto add) { add(bytes); });
}

Bytes Md5(const File& file) {
    return Md5Of([&](auto add) { ForEachBlock(file, add); });
}

std::string ToHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string ToBase64(ByteView bytes) {
    // Every 3 bytes started take 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8. The encoder also
    // writes a closing NUL, which falls on the string's own.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

Bytes FromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return kBlanks.find(c) != std::string_view::npos; });
    const std::string body = TrimEnd(compact, "=");
    const std::size_t padding = compact.size() - body.size();
    Bytes bytes(compact.size() / 4 * 3);
    // The length is tested before decoding, so that the buffer fits exactly. The decoder reads "="
    // as zero bits and counts them in its result, hence the comparison with the full size and the
    // cut below: "TWE=" decodes to 3 bytes, of which 2 remain.
    if (compact.size() % 4 != 0 || padding > 2 || Contains(body, "=") ||
        EVP_DecodeBlock(bytes.data(), AsBytes(compact).data(), static_cast<int>(compact.size())) !=
            static_cast<int>(bytes.size())) {
        throw FormatException("The text is not valid Base64");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace qz
