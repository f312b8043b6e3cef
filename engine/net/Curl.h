#pragma once

// For the .cpp files of this folder only: libcurl stays out of every other header.

#include <curl/curl.h>

#include <array>
#include <memory>

#include "engine/net/HttpHeaders.h"
#include "engine/net/Network.h"
#include "runtime/io/Bytes.h"

namespace qz::engine {

/// A libcurl transfer with what every client of the engine shares: the library is initialised, signals are left
/// alone, and a server's certificate must be trusted and valid for its name. One thread at a time may use it.
class CurlHandle {
public:
    explicit CurlHandle(const std::string& trustFile = Network::TrustFile());
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;

    CURL* Get() const { return easy_.get(); }
    void Set(CURLoption option, auto value) { curl_easy_setopt(Get(), option, value); }

    /// Makes it an HTTP or HTTPS request. Redirects are followed, but never to another scheme nor from https to http.
    void SetHttpRequest(const std::string& url, const std::string& method, const HttpHeaders& headers,
                        ByteView body = {});
    /// The description of the failure with which the transfer ended.
    std::string ErrorText(CURLcode code) const;

private:
    void SetHeaders(const HttpHeaders& headers);
    /// Called before each request of a chain of redirects.
    bool MaySend();

    std::array<char, CURL_ERROR_SIZE> error_{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, curl_easy_cleanup};
    bool wasSecure_ = false;
    bool wasDowngraded_ = false;
};

}  // namespace qz::engine
