#include "runtime/io/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include "runtime/io/File.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

void ForEachBlock(const File& file, auto&& visit) {
    Bytes buffer(128 * 1024);
    for (std::int64_t offset = 0; const std::size_t size = file.ReadAt(offset, buffer); offset += size) {
        visit(ByteView(buffer.data(), size));
    }
}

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
    return bytes.empty() ? previous : static_cast<std::uint32_t>(crc32_z(previous, bytes.data(), bytes.size()));
}

std::uint32_t Crc32(const File& file) {
    std::uint32_t crc = 0;
    ForEachBlock(file, [&](ByteView block) { crc = Crc32(block, crc); });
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
    if (compact.size() % 4 != 0 || padding > 2 || Contains(body, "=") ||
        EVP_DecodeBlock(bytes.data(), AsBytes(compact).data(), static_cast<int>(compact.size())) !=
            static_cast<int>(bytes.size())) {
        throw FormatException("The text is not valid Base64");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace qz
