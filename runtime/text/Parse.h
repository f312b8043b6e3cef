#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/Exception.h"

namespace qz {

/// Reads a bool ("true" or "false" in any case) or a number, whatever the locale. Blanks around it and a leading "+"
/// are allowed; anything else, or a number that does not fit, gives none. `base` is for integers.
template <class T>
std::optional<T> TryParse(std::string_view text, int base = 10);

/// The same, throwing FormatException.
template <class T>
T Parse(std::string_view text, int base = 10) {
    if (const std::optional<T> value = TryParse<T>(text, base)) return *value;
    throw FormatException("\"" + std::string(text) + "\" is not in a correct format or out of range");
}

}  // namespace qz
