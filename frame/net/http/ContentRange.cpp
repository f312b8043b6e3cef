/*
 * Takes offsets and sizes out of response headers, with fallbacks for values that are absent or
 * malformed.
 */
#include "frame/net/http/ContentRange.h"

#include "frame/core/log/Log.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Regex.h"

namespace qz {

std::optional<std::int64_t> ContentRange::Start(std::string_view rangeStr) {
    const auto match = Regex(R"((?i)^bytes[ =](\d+)-)").Find(rangeStr);
    return match ? TryParse<std::int64_t>(match->Group(1).value) : std::nullopt;
}

std::int64_t ContentRange::Total(std::string_view rangeStr) {
    const std::size_t slash = rangeStr.rfind('/');
    if (slash == std::string_view::npos || slash == 0) return -1;
    try {
        return Parse<std::int64_t>(rangeStr.substr(slash + 1));
    } catch (const FormatException& error) {
        Log::Error("[ERROR]getTotalSizeInRange:" + std::string(rangeStr) + " at:" + ExceptionText(error));
        return -1;
    }
}

std::int64_t ContentRange::FileSize(const engine::HttpHeaders& headers) {
    const std::int64_t total = Total(headers.Find("Content-Range").value_or(""));
    // A response without Content-Range gives -1 from Total, with no log line, and its
    // Content-Length is used instead.
    return total > 0 ? total : TryParse<std::int64_t>(headers.Find("Content-Length").value_or("")).value_or(0);
}

}  // namespace qz
