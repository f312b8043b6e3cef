#include "client/patch/ZipComment.h"

#include <algorithm>

namespace qz::patch {

std::optional<std::int64_t> FindZipComment(const File& file) {
    constexpr std::int64_t kRecordSize = 22;
    const std::int64_t size = file.Size();
    Bytes tail(std::min(size, kRecordSize + 0xFFFF));
    const std::int64_t tailStart = size - std::ssize(tail);
    file.ReadAt(tailStart, tail);
    for (std::int64_t comment = std::ssize(tail); comment >= kRecordSize; --comment) {
        const int length = tail[comment - 2] | tail[comment - 1] << 8;
        const bool isRecord = AsText(tail).substr(comment - kRecordSize).starts_with("PK\5\6");
        if (isRecord && comment + length == std::ssize(tail)) return tailStart + comment;
    }
    return std::nullopt;
}

std::size_t FilePrefix::ReadAt(std::int64_t offset, std::span<std::uint8_t> buffer) const {
    if (offset >= size) return 0;
    const auto count =
        static_cast<std::int64_t>(file.ReadAt(offset, buffer.first(std::min(std::ssize(buffer), size - offset))));
    if (blanksLength) {
        for (auto i = std::max<std::int64_t>(size - kCommentLengthSize - offset, 0); i < count; ++i) buffer[i] = 0;
    }
    return count;
}

}  // namespace qz::patch
