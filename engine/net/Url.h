#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qz::engine {

/// Percent-encodes everything but letters, digits and "-._~": for one name or value of a query or form.
std::string EscapeUrlPart(std::string_view text);
/// Percent-encodes only what no address may hold; reserved characters such as "/", ":" and "&" stay.
std::string EscapeWholeUrl(std::string_view url);
/// EscapeUrlPart for the bytes that `isEscaped` picks.
std::string EscapeUrlBytes(std::string_view text, bool (*isEscaped)(unsigned char));
std::string UnescapeUrl(std::string_view text);
/// The absolute form of a reference that was found at `base`; none when it is malformed.
std::optional<std::string> ResolveUrl(const std::string& base, const std::string& reference);
/// The "file://" URL of an absolute path.
std::string FileUrl(std::string_view path);
/// The file that a "file://" URL or a bare absolute path names; none for any other URL.
std::optional<std::string> LocalPathOf(std::string_view url);

}  // namespace qz::engine
