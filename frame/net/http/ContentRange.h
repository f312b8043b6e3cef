#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/net/HttpHeaders.h"

namespace qz {

/// Reads the value of a "Content-Range" header, as in "bytes 100-199/5000".
class ContentRange {
public:
    /// The first byte that is sent.
    static std::optional<std::int64_t> Start(std::string_view rangeStr);
    /// Whether the body of a response with this status and range begins at `offset` of the file. A server that
    /// ignores "Range" answers 200 and begins at 0.
    static bool BodyStartsAt(int status, std::string_view rangeStr, std::int64_t offset) {
        return status == 206 ? Start(rangeStr) == offset : status == 200 && offset == 0;
    }
    /// The size of the whole file; -1 when there is none, and after a log line when it is no number.
    static std::int64_t Total(std::string_view rangeStr);
    /// That size by the headers of a response, whether it answers a range or not; 0 when it is not given.
    static std::int64_t FileSize(const engine::HttpHeaders& headers);
};

}  // namespace qz
