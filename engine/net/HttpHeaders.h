#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qz::engine {

/// The header fields of a request or response, in order. Names compare ignoring case.
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    std::optional<std::string> Find(std::string_view name) const;
    /// Replaces an earlier value. Throws ArgumentException for a name or value that would break the message.
    void Set(const std::string& name, const std::string& value);
    /// Takes a received "Name: value" line and ignores any other. The values of a repeated name are joined by ", ".
    void AddLine(std::string_view line);
    const std::vector<Field>& Fields() const { return fields_; }

private:
    std::string& ValueOf(const std::string& name);

    std::vector<Field> fields_;
};

/// Whether the text can be a verb or the name of a header field.
bool IsHttpToken(std::string_view text);

/// What a server says before the body.
struct ResponseHead {
    /// 0 while there is no response.
    int status = 0;
    /// As in "HTTP/1.1 404 Not Found".
    std::string statusLine;
    HttpHeaders headers;

    /// Takes the next received line, a status line starting a new head. True when the line ends the head of the
    /// final response, which is neither an interim one nor a redirect.
    bool AddLine(std::string_view line);
};

}  // namespace qz::engine
