/*
 * Turns runs of floats into text and back: the writers build a list of parts and join them, while
 * the reader splits at commas and parses each piece.
 */
#include "frame/action/math/Components.h"

#include <algorithm>

#include "runtime/text/Format.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Text.h"

namespace qz {

std::string JoinNumbers(std::span<const float> numbers, std::string_view separator) {
    std::vector<std::string> parts;
    for (float number : numbers) parts.push_back(ToText(number));
    return Join(separator, parts);
}

std::string LabelAxes(std::span<const float> numbers) {
    std::vector<std::string> parts;
    // The count of parts so far picks the letter, so the third number gets Z.
    for (float number : numbers) parts.push_back(Format("{0}:{1}", "XYZW"[parts.size()], number));
    return "{" + Join(" ", parts) + "}";
}

std::array<float, 4> ParseNumbers(std::string_view text, std::size_t count) {
    const std::vector<std::string> parts = Split(text, ",");
    if (parts.size() != count) throw FormatException(Format("\"{0}\" is not a list of {1} numbers", text, count));
    // Slots past `count` stay 0, and `count` must be at most 4, the room there is.
    std::array<float, 4> numbers{};
    std::ranges::transform(parts, numbers.begin(),
                           [](const std::string& part) { return Parse<float>(Trim(part, "{} ")); });
    return numbers;
}

}  // namespace qz
