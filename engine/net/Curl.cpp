/*
 * Configures a libcurl transfer for the engine's HTTP clients. The constructor sets what holds for
 * the handle's whole life, and SetHttpRequest sets what belongs to one request. During the
 * transfer libcurl calls back into MaySend, which can stop a redirect and leaves a flag that
 * ErrorText reads afterwards.
 */
#include "engine/net/Curl.h"

#include <fmt/format.h>
#include <utility>

#include "runtime/Exception.h"
#include "runtime/text/Text.h"

namespace qz::engine {
namespace {

constexpr long kMaxRedirects = 32;

/// Percent-encodes the blanks, control characters and non-ASCII bytes after the host.
std::string EscapeTarget(std::string_view url) {
    const std::size_t scheme = url.find("://");
    const std::size_t target = url.find_first_of("/?", scheme == std::string_view::npos ? 0 : scheme + 3);
    std::string escaped(url.substr(0, target));
    for (const std::uint8_t byte : AsBytes(url.substr(escaped.size()))) {
        // A '%' passes unchanged, so parts that are already encoded are not encoded twice.
        escaped += byte > ' ' && byte < 0x7f ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace

CurlHandle::CurlHandle(const std::string& trustFile) {
    // Runs once per process, and the outcome is kept: if it fails, every later handle throws too.
    static const bool isInitialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (isInitialised) easy_.reset(curl_easy_init());
    if (!easy_) throw IOException("Cannot start the network library");
    // libcurl keeps this pointer, so the buffer must stay in place until the handle is cleaned up.
    // Declaring error_ before easy_ makes it outlive the handle.
    Set(CURLOPT_ERRORBUFFER, error_.data());
    Set(CURLOPT_NOSIGNAL, 1L);
    // Giving a transfer up must not wait for a name lookup that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!trustFile.empty()) Set(CURLOPT_CAINFO, trustFile.c_str());
}

void CurlHandle::SetHttpRequest(const std::string& url, const std::string& method, const HttpHeaders& headers,
                                ByteView body) {
    // libcurl copies string options, so the temporary may end with this statement.
    Set(CURLOPT_URL, EscapeTarget(Trim(url)).c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // Without this reset, an http request after an https one on the same handle would count as a
    // downgrade.
    wasSecure_ = wasDowngraded_ = false;
    Set(CURLOPT_PREREQDATA, this);
    Set(
        CURLOPT_PREREQFUNCTION, +[](void* self, char*, char*, int, int) {
            return static_cast<CurlHandle*>(self)->MaySend() ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
        });
    SetHeaders(headers);

    // POST and PUT count as having a body even when it is empty, so that a length of 0 is sent.
    const bool hasBody = !body.empty() || method == "POST" || method == "PUT";
    Set(CURLOPT_HTTPGET, 1L);
    if (hasBody) {
        // The size must be set before the copy, which otherwise ends at the first zero byte. An
        // empty body passes "" because null would make libcurl ask a read callback for the data.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, body.empty() ? "" : AsText(body).data());
    }
    if (method == "HEAD") Set(CURLOPT_NOBODY, 1L);
    // A verb that is given by name would also be kept where a redirect asks for a GET.
    Set(CURLOPT_CUSTOMREQUEST, method == (hasBody ? "POST" : "GET") ? nullptr : method.c_str());
}

std::string CurlHandle::ErrorText(CURLcode code) const {
    // Checked first, since libcurl itself knows only that a callback aborted the transfer.
    if (wasDowngraded_) return "Insecure redirect from https to http";
    return error_[0] ? error_.data() : curl_easy_strerror(code);
}

void CurlHandle::SetHeaders(const HttpHeaders& headers) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers.Fields()) {
        // "Name;" makes libcurl send the field with an empty value, whereas "Name:" would remove
        // it.
        list = curl_slist_append(list, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    // Without a value, this takes back the field that the library would add by itself.
    if (!headers.Find("Expect")) list = curl_slist_append(list, "Expect:");
    // libcurl does not copy the list, so headers_ owns it for the transfer. The old list is freed
    // only after the handle points to the new one.
    Set(CURLOPT_HTTPHEADER, list);
    headers_.reset(list);
}

bool CurlHandle::MaySend() {
    const char* url = nullptr;
    curl_easy_getinfo(Get(), CURLINFO_EFFECTIVE_URL, &url);
    const bool isSecure = url && ToLower(url).starts_with("https:");
    // Compares with the hop before and remembers this one. In http, https, http the third is
    // refused; the first is never a downgrade, because the flag starts as false.
    wasDowngraded_ = std::exchange(wasSecure_, isSecure) && !isSecure;
    return !wasDowngraded_;
}

}  // namespace qz::engine
