#pragma once

#include <memory>

#include "engine/net/HttpHeaders.h"
#include "runtime/Delegate.h"
#include "runtime/io/Bytes.h"

namespace qz::engine {

/// A blocking HTTP or HTTPS request for worker threads, whose body is read piece by piece and as it was sent.
/// Redirects are left to the caller. The connection stays open for the thread's next request.
/// A failure, a time-out and a cancellation each throw IOException.
class HttpStream {
public:
    struct Request {
        std::string url;
        std::string method = "GET";
        HttpHeaders headers;
        /// Seconds until the head of the response, and for each read.
        double responseTimeout = 20;
        double readTimeout = 30;
        /// Asked many times a second while the stream waits.
        Delegate<bool()> isCancelled;
    };

    /// Returns when the status and the headers have arrived.
    explicit HttpStream(Request request);
    ~HttpStream();

    const std::string& Url() const { return request_.url; }
    const ResponseHead& Head() const;
    /// Waits for at least one byte, and returns 0 at the end of the body.
    std::size_t Read(std::span<std::uint8_t> buffer);

private:
    class Exchange;

    void WaitUntil(double timeout, auto isReady);

    Request request_;
    std::unique_ptr<Exchange> exchange_;
};

}  // namespace qz::engine
