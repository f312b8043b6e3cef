/*
 * Turns lists, tables, numbers and hexadecimal digits into text or back, and measures, filters and
 * compares text. Integer parsing runs through one splitter that first unifies the separators,
 * while arrays, dictionaries and bytes are written by two joiners that both end in Concat. The
 * array and dictionary conversions that take optional input hand absence on to the caller; the
 * other methods treat it as empty, as no match or as lowest in order.
 */
#include "frame/core/util/StringUtil.h"

#include <algorithm>

#include "engine/platform/Clipboard.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Regex.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

std::vector<std::string> NumberTexts(std::string_view text, std::string_view separators) {
    // Blank text has no parts, so the callers return an empty list or table instead of a single 0
    // or a failure.
    if (IsBlank(text)) return {};
    // Must come before the uses of front() below, which need at least one separator.
    if (separators.empty()) separators = StringUtil::ms_separator;
    std::string trimmed = Trim(text);
    // Maps every separator to the first one, so a single split is enough: with ";|", "1|2;x"
    // becomes "1;2;x", which ToIntArray reads as 1, 2, 0.
    std::ranges::replace_if(trimmed, [&](char c) { return Contains(separators, {&c, 1}); }, separators.front());
    return Split(trimmed, separators.substr(0, 1));
}

std::string JoinValues(const auto& values, char separator) {
    std::vector<std::string> texts;
    for (const auto& value : values) texts.push_back(ToText(value));
    return StringUtil::Concat(texts, separator);
}

std::optional<std::string> JoinEntries(const auto& table, char withinEntry, char betweenEntries) {
    if (!table) return std::nullopt;
    std::vector<std::string> entries;
    for (const auto& [key, value] : *table) entries.push_back(ToText(key) + withinEntry + ToText(value));
    return StringUtil::Concat(entries, betweenEntries);
}

}  // namespace

std::optional<std::vector<int>> StringUtil::ToIntArray(OptionalText text, std::string_view separator) {
    if (!text) return std::nullopt;
    std::vector<int> numbers;
    for (const std::string& part : NumberTexts(*text, separator)) numbers.push_back(TryParse<int>(part).value_or(0));
    return numbers;
}

std::optional<OrderedMap<int, int>> StringUtil::ToIntDict(OptionalText text, std::string_view separator) {
    if (!text) return std::nullopt;
    const std::vector<std::string> parts = NumberTexts(*text, separator);
    OrderedMap<int, int> table;
    // A last key without a value is ignored: "1;2;3" gives only 1 -> 2. The sum stands on the left
    // because size() - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        const std::optional<int> key = TryParse<int>(parts[i]), value = TryParse<int>(parts[i + 1]);
        if (!key || !value || !table.TryAdd(*key, *value)) return std::nullopt;
    }
    return table;
}

std::optional<std::string> StringUtil::ArrayToString(const std::optional<std::vector<int>>& valList, char separator) {
    if (!valList) return std::nullopt;
    return JoinValues(*valList, separator);
}

std::optional<std::string> StringUtil::DictToString(const std::optional<OrderedMap<int, int>>& valDict, char separator1,
                                                    char separator2) {
    return JoinEntries(valDict, separator1, separator2);
}

std::optional<std::string> StringUtil::DictToString(const std::optional<OrderedMap<std::string, std::string>>& valDict,
                                                    char separator1, char separator2) {
    return JoinEntries(valDict, separator1, separator2);
}

OrderedMap<std::string, std::string> StringUtil::StringToDict(std::string_view msg, char separator1, char separator2) {
    OrderedMap<std::string, std::string> table;
    for (const std::string& part : Split(msg, separator2)) {
        const std::vector<std::string> pair = Split(part, separator1);
        // A key or value that itself contains `separator1` yields more than two pieces, as "a=b=c"
        // does with '=', and its entry is dropped. Text from DictToString therefore reads back in
        // full only if no key or value holds a separator.
        if (pair.size() == 2) table.Add(pair[0], pair[1]);
    }
    return table;
}

bool StringUtil::IsChinese(std::string_view str) {
    // In UTF-8 every byte of a non-ASCII character is at least 128, so the bytes can be tested
    // without decoding.
    return std::ranges::any_of(AsBytes(str), CheckIsChinese);
}

int StringUtil::GetCharLength(std::string_view str) {
    int width = 0;
    // "a中" gives 3. A character outside the Basic Multilingual Plane takes two units and so counts
    // 4.
    for (const char16_t unit : ToUtf16(str)) width += CheckIsChinese(unit) ? 2 : 1;
    return width;
}

std::string StringUtil::Concat(const std::vector<std::string>& words, char seperator) {
    return Join({&seperator, 1}, words);
}

std::string StringUtil::BytesToString(ByteView byteList, char separator) {
    return JoinValues(byteList, separator);
}

std::string StringUtil::NumberToString(std::int64_t number, int dot) {
    constexpr int kKilo = 1024, kMega = kKilo * kKilo;
    // Negative numbers of any size also leave here, unscaled.
    if (number < kKilo) return ToText(number);
    const bool isMega = number >= kMega;
    const float scaled = static_cast<float>(number) / static_cast<float>(isMega ? kMega : kKilo);
    // The unit is chosen before rounding, so 1048575 with one decimal gives "1,024.0K" and not
    // "1.0M".
    return FormatValue(scaled, "N" + ToText(dot)) + (isMega ? "M" : "K");
}

std::string StringUtil::FilterString(std::string_view sourceString, std::string_view rules,
                                     std::string_view replaceStr) {
    // The prefix switches case off for the whole pattern. `rules` is not literal text: characters
    // such as '.' or '|' keep their regex meaning.
    return Regex("(?i)" + std::string(rules)).Replace(sourceString, replaceStr);
}

bool StringUtil::IsNumberic(std::string_view str) {
    // Numeric here means that it parses as an int, so 3000000000 is not.
    return TryParse<int>(str).has_value();
}

std::vector<std::string> StringUtil::Split(std::string_view str, char separator) {
    return qz::Split(str, {&separator, 1});
}

std::string StringUtil::StringBuilderToString(const std::ostringstream* strBuilder) {
    return strBuilder ? strBuilder->str() : "";
}

std::string StringUtil::Replace(OptionalText str, std::string_view oldValue, std::string_view newValue) {
    return qz::Replace(str.value_or(""), oldValue, newValue);
}

bool StringUtil::Contaions(OptionalText str, std::string_view value) {
    return str && Contains(*str, value);
}

void StringUtil::SetClipboardString(const std::string& text) {
    engine::Clipboard::SetText(text);
}

std::string StringUtil::GetClipboardString() {
    return engine::Clipboard::Text();
}

Bytes StringHelper::HexToBytes(std::string_view hexString) {
    if (Utf16Length(hexString) % 2 != 0) {
        throw ArgumentException(Format("The binary key cannot have an odd number of digits: {0}", hexString));
    }
    // Past this check the text is pure ASCII, so its byte count equals the even digit count tested
    // above, and each step below takes exactly two digits: "0aFF" gives 10, 255.
    if (hexString.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
        throw FormatException("The text holds a character that is no hexadecimal digit");
    }
    Bytes bytes;
    for (std::size_t i = 0; i < hexString.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(Parse<int>(hexString.substr(i, 2), 16)));
    }
    return bytes;
}

int StringHelper::CompareTo(OptionalText a, OptionalText b) {
    if (a == b) return 0;
    // Two absent texts were equal above, so here at most one is present.
    if (!a || !b) return a ? 1 : -1;
    const int order = ToLower(*a).compare(ToLower(*b));
    // The texts differ from here on, so 0 is no longer possible. For "b" and "B" the lowered forms
    // tie; the raw comparison finds 'b' (98) greater than 'B' (66) and returns -1, which puts
    // lower case first.
    return (order != 0 ? order < 0 : *a > *b) ? -1 : 1;
}

}  // namespace qz
