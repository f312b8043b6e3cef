#pragma once

#include <span>

#include "runtime/Reflection.h"

namespace qz {

/// One value as text. A number takes the patterns D, X, F, N and G with optional digits ("D2", "X8", "N0"), or a
/// picture of 0, #, a point and a grouping comma ("00", "#0.00", "#,##0.##"); halves round away from zero. Without a
/// pattern a real has the fewest digits that read back as itself. A date takes its own patterns.
std::string FormatValue(const Value& value, std::string_view pattern);

/// Format with its arguments in a list.
std::string FormatList(std::string_view format, std::span<const Value> arguments);

/// The composite formatter: "{index[,alignment][:pattern]}", with "{{" and "}}" for braces. Never depends on the
/// locale. Throws FormatException for a malformed placeholder or a missing argument.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<Value, sizeof...(Args)> arguments{Value::Of(args)...};
    return FormatList(format, arguments);
}

/// The value as "{0}" writes it.
std::string ToText(const auto& value) {
    return Value::Of(value).ToString();
}

}  // namespace qz
