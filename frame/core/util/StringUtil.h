#pragma once

#include <sstream>

#include "runtime/OrderedMap.h"
#include "runtime/io/Bytes.h"
#include "runtime/text/Format.h"

namespace qz {

/// A text argument that may be absent.
using OptionalText = std::optional<std::string_view>;

/// Lists and tables as separated text, display widths and short number texts. What is absent stays absent.
class StringUtil {
public:
    static constexpr std::string_view ms_separator = ";|";

    /// Splits at any of the separator characters; a part that is no number gives 0.
    static std::optional<std::vector<int>> ToIntArray(OptionalText text, std::string_view separator = {});
    /// Keys and values in turn; none when one is no number or a key repeats.
    static std::optional<OrderedMap<int, int>> ToIntDict(OptionalText text, std::string_view separator = {});
    static std::optional<std::string> ArrayToString(const std::optional<std::vector<int>>& valList, char separator);
    /// `separator1` stands between key and value, and `separator2` between entries.
    static std::optional<std::string> DictToString(const std::optional<OrderedMap<int, int>>& valDict, char separator1,
                                                   char separator2);
    static std::optional<std::string> DictToString(const std::optional<OrderedMap<std::string, std::string>>& valDict,
                                                   char separator1, char separator2);
    /// Skips the parts that are no pair, and throws ArgumentException for a repeated key.
    static OrderedMap<std::string, std::string> StringToDict(std::string_view msg, char separator1, char separator2);

    /// Everything beyond ASCII counts as Chinese.
    static bool CheckIsChinese(char32_t c) { return c >= 128; }
    static bool IsChinese(std::string_view str);
    /// Display width: 1 for each ASCII character and 2 for each other UTF-16 unit.
    static int GetCharLength(std::string_view str);

    static std::string Concat(const std::vector<std::string>& words, char seperator);
    static std::string BytesToString(ByteView byteList, char separator);
    /// "1023", "1.5K" or "1,024.0M", with `dot` decimals.
    static std::string NumberToString(std::int64_t number, int dot);
    static std::string Format(std::string_view formatStr, const auto&... args) {
        return qz::Format(formatStr, args...);
    }

    /// Replaces every match of the pattern `rules`, ignoring case.
    static std::string FilterString(std::string_view sourceString, std::string_view rules, std::string_view replaceStr);
    static bool IsNumberic(std::string_view str);
    static std::vector<std::string> Split(std::string_view str, char separator);
    static std::string StringBuilderToString(const std::ostringstream* strBuilder);
    static std::string Replace(OptionalText str, std::string_view oldValue, std::string_view newValue);
    static bool Contaions(OptionalText str, std::string_view value);
    static bool EqualString(OptionalText str1, OptionalText str2) { return str1 && str1 == str2; }

    static void SetClipboardString(const std::string& text);
    static std::string GetClipboardString();
};

/// Texts as bytes, and values as texts.
class StringHelper {
public:
    static Bytes ToBytes(std::string_view str) { return qz::ToBytes(str); }
    static Bytes ToByteArray(std::string_view str) { return qz::ToBytes(str); }
    static Bytes ToUtf8(std::string_view str) { return qz::ToBytes(str); }
    /// Throws ArgumentException for an odd number of digits and FormatException for any other character.
    static Bytes HexToBytes(std::string_view hexString);

    static std::string Fmt(std::string_view text, const auto&... args) { return Format(text, args...); }
    /// A comma follows every element, the last too.
    static std::string ListToString(const auto& list) {
        std::string text;
        for (const auto& element : list) text += ToText(element) + ",";
        return text;
    }
    static std::string MessageToStr(const auto& message) { return ToText(message); }
    /// Dictionary order: case only breaks ties, lower case first. Absent goes before everything.
    static int CompareTo(OptionalText a, OptionalText b);
};

}  // namespace qz
