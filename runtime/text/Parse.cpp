/*
 * Converts text to a bool or number by trimming it into a local string and handing the characters
 * to std::from_chars, which reports failure through a result code instead of throwing. The
 * template body lives here, so the instantiations at the end decide which types callers can link
 * against.
 */
#include "runtime/text/Parse.h"

#include <charconv>
#include <cstdint>

#include "runtime/text/Text.h"

namespace qz {

template <class T>
std::optional<T> TryParse(std::string_view text, [[maybe_unused]] int base) {
    const std::string trimmed = Trim(text);
    if constexpr (std::is_same_v<T, bool>) {
        if (EqualsIgnoreCase(trimmed, "true")) return true;
        if (EqualsIgnoreCase(trimmed, "false")) return false;
        return std::nullopt;
    } else {
        // from_chars takes a minus but no plus, so one plus is stepped over. In "+-5" it stays,
        // which makes the parse fail instead of giving -5.
        const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
        const char* first = trimmed.data() + hasPlus;
        const char* last = trimmed.data() + trimmed.size();
        T value{};
        std::from_chars_result result;
        if constexpr (std::is_integral_v<T>) {
            result = std::from_chars(first, last, value, base);
        } else {
            result = std::from_chars(first, last, value);
        }
        // Stopping early is a failure too: "12px" reads 12 but leaves the pointer at "p". "300" as
        // uint8_t fails through the error code.
        return result.ec == std::errc() && result.ptr == last ? std::optional(value) : std::nullopt;
    }
}

template std::optional<bool> TryParse(std::string_view, int);
template std::optional<std::uint8_t> TryParse(std::string_view, int);
template std::optional<std::int16_t> TryParse(std::string_view, int);
template std::optional<std::uint16_t> TryParse(std::string_view, int);
template std::optional<std::int32_t> TryParse(std::string_view, int);
template std::optional<std::uint32_t> TryParse(std::string_view, int);
template std::optional<std::int64_t> TryParse(std::string_view, int);
template std::optional<std::uint64_t> TryParse(std::string_view, int);
template std::optional<float> TryParse(std::string_view, int);
template std::optional<double> TryParse(std::string_view, int);

}  // namespace qz
