/*
 * Gathers header fields, and the head of a response from the lines in which it arrives. ValueOf
 * finds or appends the field that Set overwrites and AddLine extends, so a name that differs only
 * in case gets no second entry.
 */
#include "engine/net/HttpHeaders.h"

#include <algorithm>

#include "runtime/text/Parse.h"
#include "runtime/text/Text.h"

namespace qz::engine {

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    for (const Field& field : fields_) {
        if (EqualsIgnoreCase(field.first, name)) return field.second;
    }
    return std::nullopt;
}

void HttpHeaders::Set(const std::string& name, const std::string& value) {
    // A line break in the value would start another field. The length 3 is given because the NUL
    // would otherwise end the literal.
    if (!IsHttpToken(name) || value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        throw ArgumentException("The header \"" + name + "\" contains invalid characters");
    }
    ValueOf(name) = value;
}

void HttpHeaders::AddLine(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    std::string& value = ValueOf(Trim(line.substr(0, colon)));
    if (!value.empty()) value += ", ";
    value += Trim(line.substr(colon + 1));
}

std::string& HttpHeaders::ValueOf(const std::string& name) {
    for (Field& field : fields_) {
        if (EqualsIgnoreCase(field.first, name)) return field.second;
    }
    return fields_.emplace_back(name, "").second;
}

bool IsHttpToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        // Bytes from 0x80 up fail one of the two comparisons, whether char is signed or not.
        return c > ' ' && c < 0x7f && !Contains("\"(),/:;<=>?@[\\]{}", {&c, 1});
    });
}

bool ResponseHead::AddLine(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        const std::vector<std::string> words = Split(line, " ");
        *this = {.status = words.size() > 1 ? TryParse<int>(words[1]).value_or(0) : 0, .statusLine = Trim(line)};
        return false;
    }
    headers.AddLine(line);
    // A 304 without Location is final, while the head of a 302 with one gives way to the next
    // status line.
    const bool isRedirect = status / 100 == 3 && !headers.Find("Location").value_or("").empty();
    return IsBlank(line) && status >= 200 && !isRedirect;
}

}  // namespace qz::engine
