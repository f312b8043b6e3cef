#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/net/HttpHeaders.h"
#include "runtime/Delegate.h"
#include "runtime/io/File.h"
#include "tests/support/Certificate.h"

struct ssl_ctx_st;

namespace qz::test {

struct HttpRequest {
    std::string method;
    /// With the query, as it was sent.
    std::string target;
    engine::HttpHeaders headers;
    std::string body;

    std::string Path() const { return target.substr(0, target.find('?')); }
    /// Empty when absent.
    std::string Header(std::string_view name) const { return headers.Find(name).value_or(""); }
};

/// An answer, or a way of failing to give one. Written with designators: `{.status = 503}`.
struct HttpResponse {
    enum class Fault {
        None,
        /// Closes the connection without a word.
        Drop,
        /// Says nothing until Release.
        Hang,
        /// Closes the connection after `faultAfter` bytes of the body.
        Cut,
        /// Stops after `faultAfter` bytes of the body until Release.
        Stall,
    };

    int status = 200;
    std::string body;
    /// Empty sends none.
    std::string type = "application/octet-stream";
    std::vector<engine::HttpHeaders::Field> headers;
    /// Whether a 200 becomes a 206 or 416 for a request with a range.
    bool honoursRange = true;
    Fault fault = Fault::None;
    std::size_t faultAfter = 0;

    static HttpResponse Redirect(const std::string& url) { return {.status = 302, .headers = {{"Location", url}}}; }
};

/// A scripted HTTP/1.1 server on a free loopback port, with keep-alive and a thread per connection.
/// A path that has no script is answered with 404.
class HttpServer {
public:
    /// Runs on a connection's thread, possibly on several at once.
    using Handler = Delegate<HttpResponse(const HttpRequest&)>;

    /// With a certificate it speaks HTTPS.
    explicit HttpServer(const Certificate* certificate = nullptr);
    ~HttpServer();

    int Port() const { return port_; }
    /// "127.0.0.1:port".
    std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string Url(std::string_view path = "/") const { return (tls_ ? "https://" : "http://") + Host().append(path); }

    /// Each replaces the path's earlier script. A path that ends in "*" stands for all that begin like it.
    void On(const std::string& path, Handler handler);
    void Serve(const std::string& path, HttpResponse response) { ServeInTurn(path, {std::move(response)}); }
    /// The last one is repeated.
    void ServeInTurn(const std::string& path, std::vector<HttpResponse> responses);
    /// Serves the files below `folder` under the path `prefix`, which ends in "/".
    void ServeFolder(const std::string& prefix, const std::string& folder);
    /// Lets every answer that hangs or stalls go on, now and from now on.
    void Release();

    /// In the order of arrival; a request is listed before it is answered.
    std::vector<HttpRequest> Requests() const;
    int RequestCount() const;
    int ConnectionCount() const;
    /// Body bytes that the sockets have taken.
    std::size_t SentBytes() const { return sentBytes_; }

private:
    class Connection;

    void Accept();
    void Converse(Connection& connection);
    HttpResponse ResponseTo(const HttpRequest& request);
    /// False when the connection is to be closed.
    bool Answer(Connection& connection, const HttpRequest& request, HttpResponse response);
    void WaitForRelease();

    std::shared_ptr<ssl_ctx_st> tls_;
    File listener_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
    std::map<std::string, Handler, std::greater<>> handlers_;
    std::vector<HttpRequest> requests_;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::atomic<std::size_t> sentBytes_ = 0;
    std::thread acceptor_;
};

}  // namespace qz::test
