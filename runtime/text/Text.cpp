/*
 * String helpers over UTF-8 that work on two levels. Trimming, searching, splitting and case
 * changes treat the text as bytes, while the UTF-16 and UTF-32 functions decode it through
 * ForEachCharacter and encode through Append, which both put U+FFFD in place of what is invalid.
 * Results are new strings, so they do not depend on the lifetime of the views passed in.
 */
#include "runtime/text/Text.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cstdint>

namespace qz {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr auto kNotFound = std::string_view::npos;

// Bytes from 0x80 up pass unchanged, so multi-byte characters stay intact.
char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

// Characters above U+FFFF take a surrogate pair in UTF-16.
int UnitsOf(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

// Decodes each valid run without further checks, then gives one U+FFFD per invalid byte and
// resumes at the next. A cut-off "\xE2\x82" therefore yields two.
void ForEachCharacter(std::string_view text, auto&& visit) {
    for (auto at = text.begin(); at != text.end();) {
        const auto invalid = utf8::find_invalid(at, text.end());
        while (at != invalid) visit(static_cast<char32_t>(utf8::unchecked::next(at)));
        if (at == text.end()) return;
        visit(kReplacement);
        ++at;
    }
}

void Append(std::string& text, char32_t character) {
    // Surrogates and values above U+10FFFF have no UTF-8 form, and the unchecked append would
    // write them as broken bytes.
    const bool isValid = character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
    utf8::unchecked::append(isValid ? character : kReplacement, std::back_inserter(text));
}

std::string Padding(std::string_view text, int width, char padding) {
    // A width of zero or less asks for no padding, and testing it first keeps the subtraction from
    // overflowing. A text already wider than `width` is not cut.
    return std::string(width > 0 ? std::max(width - Utf16Length(text), 0) : 0, padding);
}

}  // namespace

std::string Trim(std::string_view text, std::string_view characters) {
    // When nothing but trimmed characters is found, npos + 1 wraps to 0 and leaves an empty text.
    return TrimStart(text.substr(0, text.find_last_not_of(characters) + 1), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // The min turns npos into the text's size; substr would throw for npos itself.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(kBlanks) == kNotFound;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != kNotFound;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Empty parts must be kept for this to work: replacing "X" by "-" in "aXbX" splits into "a",
    // "b" and "", which join to "a-b-".
    return Join(to, Split(text, from));
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerCase);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperCase);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerCase, LowerCase);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would be found at 0 each time and the loop would not end, so the text
        // stays one part. An empty text gives one empty part, or none with DropEmpty.
        const auto end = separator.empty() ? kNotFound : text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || options == SplitOptions::KeepEmpty) parts.emplace_back(part);
        if (end == kNotFound) return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = std::ranges::find_if(text, [](char c) { return c == '\r' || c == '\n'; });
        // The new line's length is also how far to advance. "a\r\n\r\nb" gives "a", "" and "b", as
        // "\r\n" is removed as one break.
        text.remove_prefix(lines.emplace_back(text.begin(), end).size());
        if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    }
    return lines;
}

std::string Join(std::string_view separator, const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        // The first part is told by its address, not by `text` being empty, so an empty first part
        // still gets its separator.
        if (&part != parts.data()) text += separator;
        text += part;
    }
    return text;
}

std::string PadLeft(std::string_view text, int width, char padding) {
    return Padding(text, width, padding).append(text);
}

std::string PadRight(std::string_view text, int width, char padding) {
    return std::string(text) + Padding(text, width, padding);
}

int Utf16Length(std::string_view text) {
    int length = 0;
    ForEachCharacter(text, [&](char32_t character) { length += UnitsOf(character); });
    return length;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
    // 64 bits, because a positive start plus the default length would overflow an int.
    const std::int64_t end = std::int64_t{start} + length;
    std::string part;
    std::int64_t unit = 0;
    ForEachCharacter(text, [&](char32_t character) {
        // A character that straddles either edge is dropped whole. In "a😀b" the emoji takes units
        // 1 and 2, so start 2 with length 2 gives just "b".
        if (unit >= start && unit + UnitsOf(character) <= end) Append(part, character);
        unit += UnitsOf(character);
    });
    return part;
}

std::u16string ToUtf16(std::string_view text) {
    // The round trip through UTF-32 replaces invalid bytes first, since the unchecked conversion
    // below relies on valid input.
    const std::string valid = FromUtf32(ToUtf32(text));
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string FromUtf16(std::u16string_view text) {
    // The library rejects the whole text for one stray surrogate, so pairs are picked out for it.
    std::string result;
    for (auto at = text.begin(); at != text.end();) {
        // The masks accept a high surrogate (D800 to DBFF) followed by a low one (DC00 to DFFF).
        // Any other unit goes to Append alone, where a stray surrogate becomes U+FFFD.
        if (text.end() - at > 1 && (at[0] & 0xFC00) == 0xD800 && (at[1] & 0xFC00) == 0xDC00) {
            utf8::unchecked::utf16to8(at, at + 2, std::back_inserter(result));
            at += 2;
        } else {
            Append(result, *at++);
        }
    }
    return result;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string characters;
    ForEachCharacter(text, [&](char32_t character) { characters += character; });
    return characters;
}

std::string FromUtf32(std::u32string_view text) {
    std::string result;
    for (char32_t character : text) Append(result, character);
    return result;
}

std::string DecodeUtf8(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    // Valid bytes are copied as they are; only broken input pays for decoding and encoding again.
    return utf8::is_valid(bytes.begin(), bytes.end()) ? std::string(bytes) : FromUtf32(ToUtf32(bytes));
}

}  // namespace qz
