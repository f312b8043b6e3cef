#pragma once

#include <string>

namespace qz::engine {

/// Named fields to post, URL-encoded in the order in which they were added.
class WebForm {
public:
    static constexpr const char* kContentType = "application/x-www-form-urlencoded";

    void AddField(std::string_view name, std::string_view value);
    void AddField(std::string_view name, int value) { AddField(name, std::to_string(value)); }
    const std::string& Encoded() const { return encoded_; }

private:
    std::string encoded_;
};

}  // namespace qz::engine
