#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qz {

/// Reads the value of a "Content-Range" header, as in "bytes 100-199/5000".
class ContentRange {
public:
    /// The first byte that is sent.
    static std::optional<std::int64_t> Start(std::string_view rangeStr);
    /// The size of the whole file; -1 when there is none, and after a log line when it is no number.
    static std::int64_t Total(std::string_view rangeStr);
};

}  // namespace qz
