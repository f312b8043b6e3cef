#include "engine/net/FtpUpload.h"

#include <algorithm>
#include <cstring>

#include "engine/net/Curl.h"
#include "runtime/Exception.h"

namespace qz::engine {

void FtpUpload::Store(const std::string& url, const std::string& user, const std::string& password, ByteView content,
                      std::chrono::milliseconds timeout) {
    CurlHandle curl;
    ByteView remaining = content;
    curl.Set(CURLOPT_URL, url.c_str());
    curl.Set(CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    // The account and the file never cross in the clear: the control connection turns to TLS before the login, and
    // so does the connection that carries the file.
    curl.Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl.Set(CURLOPT_UPLOAD, 1L);
    curl.Set(CURLOPT_TRANSFERTEXT, 0L);
    curl.Set(CURLOPT_USERNAME, user.c_str());
    curl.Set(CURLOPT_PASSWORD, password.c_str());
    curl.Set(CURLOPT_FORBID_REUSE, 1L);
    curl.Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl.Set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(content.size()));
    curl.Set(CURLOPT_READDATA, &remaining);
    curl.Set(
        CURLOPT_READFUNCTION, +[](char* buffer, std::size_t size, std::size_t count, void* data) {
            auto& rest = *static_cast<ByteView*>(data);
            const std::size_t taken = std::min(size * count, rest.size());
            if (taken > 0) std::memcpy(buffer, rest.data(), taken);
            rest = rest.subspan(taken);
            return taken;
        });
    if (const CURLcode code = curl_easy_perform(curl.Get()); code == CURLE_USE_SSL_FAILED) {
        throw IOException("The FTP server does not offer TLS, so nothing was sent: the upload needs explicit FTPS");
    } else if (code != CURLE_OK) {
        // The library's own words for the code: its detailed message names the server, which the log never shows.
        throw IOException(curl_easy_strerror(code));
    }
}

}  // namespace qz::engine
