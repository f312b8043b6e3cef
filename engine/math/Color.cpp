/*
 * Converts colour text to channel values and back, and registers the channels of both colour types
 * as named fields. Color::TryParse does the reading; Color::Parse turns its empty result into a
 * FormatException, and Color32::Parse goes through Color::Parse.
 */
#include "engine/math/Color.h"

#include "runtime/text/Format.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Text.h"

namespace qz::engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#00ffff"},    {"black", "#000000"},    {"blue", "#0000ff"},      {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},    {"darkblue", "#00008b"}, {"fuchsia", "#ff00ff"},   {"gray", "#808080"},
    {"green", "#008000"},   {"grey", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
    {"magenta", "#ff00ff"}, {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#ffa500"},  {"purple", "#800080"},   {"red", "#ff0000"},       {"silver", "#c0c0c0"},
    {"teal", "#008080"},    {"white", "#ffffff"},    {"yellow", "#ffff00"}};

}  // namespace

void Color::Describe(TypeBuilder<Color>& type) {
    type.Field("r", &Color::r);
    type.Field("g", &Color::g);
    type.Field("b", &Color::b);
    type.Field("a", &Color::a);
}

std::optional<Color> Color::TryParse(std::string_view text) {
    // A matching name is swapped for its code and the loop runs on. That is harmless, since a code
    // starts with '#' and equals no name.
    for (const auto& [name, code] : kNamedColors) {
        if (EqualsIgnoreCase(name, text)) text = code;
    }
    // Empty text fails the first test. A lone "#" passes both and is refused below for its number
    // of digits.
    if (!text.starts_with('#') || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) return std::nullopt;
    std::string digits;
    // The size counts the '#', so up to four digits are doubled: "#f80" becomes "ff8800", then
    // "ff8800ff" with the opaque alpha. "#ab" yields four digits and "#12345" five, and both are
    // refused.
    for (char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";
    if (digits.size() != 8) return std::nullopt;
    const auto channel = [&](int index) { return qz::Parse<std::uint8_t>(digits.substr(index * 2, 2), 16); };
    return Color32(channel(0), channel(1), channel(2), channel(3));
}

Color Color::Parse(std::string_view text) {
    if (const auto color = TryParse(text)) return *color;
    throw FormatException(Format("\"{0}\" is not a colour", text));
}

std::string Color::ToString() const {
    return Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", r, g, b, a);
}

void Color32::Describe(TypeBuilder<Color32>& type) {
    type.Field("r", &Color32::r);
    type.Field("g", &Color32::g);
    type.Field("b", &Color32::b);
    type.Field("a", &Color32::a);
}

Color32 Color32::Parse(std::string_view text) {
    // The result converts back to bytes with rounding, so each channel returns to the byte that
    // was written.
    return Color::Parse(text);
}

}  // namespace qz::engine
