/*
 * Capitalizes a text by passing only its first byte through ToUpper and appending the remaining
 * bytes as they are.
 */
#pragma once

#include "runtime/Exception.h"
#include "runtime/text/Text.h"

namespace qz {

class StringExtensions {
public:
    /// Throws for an empty text.
    static std::string ToUpperFirst(std::string_view value) {
        if (value.empty()) throw ArgumentOutOfRangeException("The text is empty");
        return ToUpper(value.substr(0, 1)).append(value.substr(1));
    }
};

}  // namespace qz
