#pragma once

#include <optional>

#include "runtime/io/File.h"

namespace qz::patch {

/// The comment's length stands in the two bytes before it.
inline constexpr std::int64_t kCommentLengthSize = 2;

/// Where the comment of a zip archive begins; it runs to the end of the file. None when the file is no archive.
std::optional<std::int64_t> FindZipComment(const File& file);

/// A file's first `size` bytes, with the last two of them read as zero when `blanksLength` is set: an archive as it
/// would be without its comment.
struct FilePrefix {
    const File& file;
    std::int64_t size;
    bool blanksLength;

    /// As File::ReadAt.
    std::size_t ReadAt(std::int64_t offset, std::span<std::uint8_t> buffer) const;
};

}  // namespace qz::patch
