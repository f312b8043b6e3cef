#pragma once

// Text is UTF-8. Bytes that are not count as U+FFFD; nothing here depends on the locale, and case is ASCII case.

#include <string>
#include <string_view>
#include <vector>

namespace qz {

inline constexpr std::string_view kBlanks = " \t\r\n\v\f";

std::string Trim(std::string_view text, std::string_view characters = kBlanks);
std::string TrimStart(std::string_view text, std::string_view characters = kBlanks);
std::string TrimEnd(std::string_view text, std::string_view characters = kBlanks);
/// Empty or only blanks.
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
/// Replaces every occurrence; an empty `from` replaces nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

enum class SplitOptions { KeepEmpty, DropEmpty };
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::KeepEmpty);
/// Lines end with "\n", "\r\n" or "\r"; a final line break starts no further line.
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(std::string_view separator, const std::vector<std::string>& parts);

/// `width` counts UTF-16 units.
std::string PadLeft(std::string_view text, int width, char padding = ' ');
std::string PadRight(std::string_view text, int width, char padding = ' ');

int Utf16Length(std::string_view text);
/// The whole characters that lie within `length` UTF-16 units from unit `start`; the range is clamped to the text.
std::string Utf16Substring(std::string_view text, int start, int length = 0x7fffffff);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);
std::u32string ToUtf32(std::string_view text);
std::string FromUtf32(std::u32string_view text);
/// Valid UTF-8 from outside bytes, without a leading byte-order mark.
std::string DecodeUtf8(std::string_view bytes);

}  // namespace qz
