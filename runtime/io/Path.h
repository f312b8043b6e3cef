#pragma once

#include <string>
#include <string_view>

namespace qz {

/// `root` joined with a relative path that came from outside, back slashes counting as separators.
/// Throws ArgumentException when the path is empty, absolute, holds a NUL, or does not lie strictly below the root.
/// Only the text is judged: nothing in the project creates links.
std::string ConfinePath(std::string_view root, std::string_view relative);

/// Operations on the text of a path, which never touch the disk. Both "/" and "\" separate.
namespace Path {

/// Joins with one "/". An absolute `relative` replaces `folder`, so outside text goes through ConfinePath.
std::string Combine(std::string_view folder, std::string_view relative);
/// Up to the last separator, without it.
std::string Folder(std::string_view path);
std::string FileName(std::string_view path);
/// The file name without its last extension.
std::string Stem(std::string_view path);
/// With its dot; empty when there is none.
std::string Extension(std::string_view path);

}  // namespace Path
}  // namespace qz
