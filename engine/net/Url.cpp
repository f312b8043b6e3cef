/*
 * Converts between text, paths and URLs with libcurl's escaping and URL parser. EscapeUrlPart does
 * the encoding for the two wider escape functions and for FileUrl, which LocalPathOf reverses.
 * Text that libcurl allocates is copied into a string and freed by CurlText.
 */
#include "engine/net/Url.h"

#include <curl/curl.h>

#include "runtime/io/File.h"
#include "runtime/text/Text.h"

namespace qz::engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

}  // namespace

std::string EscapeUrlPart(std::string_view text) {
    // A length of 0 would make the library measure the text itself, up to a NUL that a view need
    // not have.
    if (text.empty()) return {};
    return CurlText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free).get();
}

std::string EscapeWholeUrl(std::string_view url) {
    // The percent sign is not in the list, so "%20" becomes "%2520".
    return EscapeUrlBytes(url, [](unsigned char byte) {
        return std::string_view(":/?#[]@!$&'()*+,;=").find(static_cast<char>(byte)) == std::string_view::npos;
    });
}

std::string EscapeUrlBytes(std::string_view text, bool (*isEscaped)(unsigned char)) {
    std::string escaped;
    for (const char& byte : text) escaped += isEscaped(byte) ? EscapeUrlPart({&byte, 1}) : std::string(1, byte);
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    if (text.empty()) return {};
    int size = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &size), curl_free);
    // The size comes from the library, so a decoded "%00" does not cut the text short.
    return {plain.get(), static_cast<std::size_t>(size)};
}

std::optional<std::string> ResolveUrl(const std::string& base, const std::string& reference) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // A second URL set on the same handle is resolved against the first: at a base with the path
    // "/a/b", the reference "c" gives "/a/c".
    for (const std::string& part : {base, reference}) {
        if (curl_url_set(url.get(), CURLUPART_URL, part.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK) return std::nullopt;
    }
    char* resolved = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &resolved, 0) != CURLUE_OK) return std::nullopt;
    return CurlText(resolved, curl_free).get();
}

std::string FileUrl(std::string_view path) {
    // A "%2F" that stood in the path itself has become "%252F" by now, which the replacement does
    // not match.
    return std::string(kFileScheme) + Replace(EscapeUrlPart(path), "%2F", "/");
}

std::optional<std::string> LocalPathOf(std::string_view url) {
    if (url.starts_with('/')) return std::string(url);
    if (!EqualsIgnoreCase(url.substr(0, kFileScheme.size()), kFileScheme)) return std::nullopt;
    // Callers often just put the scheme before a path, in which a "%" stands for itself.
    const std::string path(url.substr(kFileScheme.size()));
    return FileExists(path) ? path : UnescapeUrl(path);
}

}  // namespace qz::engine
