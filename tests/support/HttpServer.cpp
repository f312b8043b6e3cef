/*
 * Runs an HTTP/1.1 server inside the test's own process, over plain sockets or OpenSSL. One thread
 * accepts connections and gives each a thread of its own, which reads a request, records it, finds
 * the handler for its path and writes the answer, until one side ends the conversation. The mutex
 * guards the handlers, the requests, the connection list and the release flag, but is not held
 * while a handler runs. Destruction ends the accepting thread first and then wakes the
 * connections' threads so that they can be joined.
 */
#include "tests/support/HttpServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/Url.h"
#include "runtime/io/Path.h"
#include "runtime/text/Format.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Regex.h"
#include "runtime/text/Text.h"

namespace qz::test {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

// For a body of 10 bytes, "bytes=2-5" gives a 206 with 4 bytes and "bytes 2-5/10". A header of
// another form, such as "bytes=-5" or a list of ranges, does not match and leaves the whole body.
void ApplyRange(const std::string& range, HttpResponse& response) {
    const auto match = Regex(R"(^bytes=(\d+)-(\d*)$)").Find(range);
    if (!match || !response.honoursRange || response.status != 200) return;
    const std::size_t total = response.body.size();
    const auto first = Parse<std::size_t>(match->Group(1).value);
    // An open end, as in "bytes=4-", falls back to the total and is cut to the last byte. For an
    // empty body `total - 1` wraps round, but the next check then gives 416 whatever `last` is.
    const std::size_t last = std::min(TryParse<std::size_t>(match->Group(2).value).value_or(total), total - 1);
    if (first >= total || last < first) {
        // Replaces the whole answer, so the scripted headers and a Cut or Stall go with the body.
        response = {.status = 416, .headers = {{"Content-Range", Format("bytes */{0}", total)}}};
        return;
    }
    response.status = 206;
    response.headers.emplace_back("Content-Range", Format("bytes {0}-{1}/{2}", first, last, total));
    response.body = response.body.substr(first, last - first + 1);
}

// The length is that of the body after any range is applied. A Cut still announces it in full,
// which lets the client see that bytes are missing.
std::string HeadOf(const HttpResponse& response) {
    std::string head =
        Format("HTTP/1.1 {0} Scripted\r\nContent-Length: {1}\r\n", response.status, response.body.size());
    if (!response.type.empty()) head += "Content-Type: " + response.type + "\r\n";
    for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
    return head + "\r\n";
}

}  // namespace

// One client's socket, its TLS session if there is one, and the bytes read but not yet used. The
// thread is set after construction, because it needs a reference to this object, and it must be
// set before destruction, which joins it.
class HttpServer::Connection {
public:
    Connection(File socket, SSL_CTX* context) : socket_(std::move(socket)), tls_(context ? SSL_new(context) : nullptr) {
        const int on = 1;
        setsockopt(socket_.Descriptor(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    // Closing wakes a thread that is blocked on the socket, but not one in WaitForRelease, so the
    // server calls Release beforehand. The session is freed only when the thread that uses it has
    // ended.
    ~Connection() {
        Close();
        thread.join();
        SSL_free(tls_);
    }

    bool Handshake() { return !tls_ || (SSL_set_fd(tls_, socket_.Descriptor()) == 1 && SSL_accept(tls_) == 1); }
    // Shuts the socket down without giving up its descriptor, so another thread may call this
    // while the connection's own thread still uses it.
    void Close() { shutdown(socket_.Descriptor(), SHUT_RDWR); }

    // Bytes beyond this request stay in `input_` for the next call, since a client may send
    // several at once. Gives nothing when the connection ends early or the first line is not three
    // words.
    std::optional<HttpRequest> ReadRequest() {
        std::size_t headSize = 0;
        while ((headSize = input_.find("\r\n\r\n")) == std::string::npos) {
            if (!ReadMore()) return std::nullopt;
        }
        const std::vector<std::string> lines = SplitLines(Consume(headSize + 4));
        const std::vector<std::string> words = Split(lines.front(), " ");
        if (words.size() != 3) return std::nullopt;
        HttpRequest request{.method = words[0], .target = words[1]};
        for (const std::string& line : std::span(lines).subspan(1)) request.headers.AddLine(line);

        // Such a client may hold its body back until it gets this line, so it has to be sent
        // before the body is awaited.
        if (request.Header("Expect") == "100-continue") Write("HTTP/1.1 100 Continue\r\n\r\n");
        const std::size_t bodySize = TryParse<std::size_t>(request.Header("Content-Length")).value_or(0);
        while (input_.size() < bodySize) {
            if (!ReadMore()) return std::nullopt;
        }
        request.body = Consume(bodySize);
        return request;
    }

    bool Write(std::string_view bytes, std::atomic<std::size_t>* counter = nullptr) {
        while (!bytes.empty()) {
            // Small blocks fit the int that SSL_write takes, and let the counter advance while a
            // long body is still on its way.
            const int size = static_cast<int>(std::min(bytes.size(), kBlockSize));
            const long sent =
                tls_ ? SSL_write(tls_, bytes.data(), size) : write(socket_.Descriptor(), bytes.data(), size);
            if (sent <= 0) return false;
            if (counter) *counter += sent;
            bytes.remove_prefix(sent);
        }
        return true;
    }

    std::thread thread;

private:
    bool ReadMore() {
        char block[kBlockSize];
        const long size = tls_ ? SSL_read(tls_, block, sizeof block) : read(socket_.Descriptor(), block, sizeof block);
        if (size > 0) input_.append(block, size);
        return size > 0;
    }

    std::string Consume(std::size_t size) {
        std::string taken = input_.substr(0, size);
        input_.erase(0, size);
        return taken;
    }

    File socket_;
    SSL* tls_;
    std::string input_;
};

HttpServer::HttpServer(const Certificate* certificate) {
    if (certificate) {
        // The deleter is named here because the header only declares the context's type.
        tls_.reset(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
        if (SSL_CTX_use_certificate_chain_file(tls_.get(), certificate->File().c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(tls_.get(), certificate->KeyFile().c_str(), SSL_FILETYPE_PEM) != 1) {
            throw IOException("Cannot load the server's certificate");
        }
    }
    listener_ = File::FromDescriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "a listening socket");
    // The port is left at 0, so the system picks a free one, and getsockname writes it back into
    // `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_.Descriptor(), generic, size) != 0 || listen(listener_.Descriptor(), SOMAXCONN) != 0 ||
        getsockname(listener_.Descriptor(), generic, &size) != 0) {
        throw IOException("Cannot listen on the loopback address");
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread(&HttpServer::Accept, this);
}

// Once the acceptor is joined the list no longer grows and can be walked without the lock.
// Clearing it joins the threads, also without the lock, which a thread that is still answering may
// need before it can end.
HttpServer::~HttpServer() {
    shutdown(listener_.Descriptor(), SHUT_RDWR);
    acceptor_.join();
    for (const auto& connection : connections_) connection->Close();
    Release();
    connections_.clear();
}

void HttpServer::On(const std::string& path, Handler handler) {
    const std::scoped_lock lock(mutex_);
    handlers_[path] = std::move(handler);
}

void HttpServer::ServeInTurn(const std::string& path, std::vector<HttpResponse> responses) {
    // The counter is shared because ResponseTo runs a copy of the handler. With three responses
    // the turns 0, 1, 2, 3 give the indexes 0, 1, 2, 2. The list must not be empty.
    On(path, [responses = std::move(responses), turn = std::make_shared<std::atomic<std::size_t>>()](
                 const HttpRequest&) { return responses.at(std::min((*turn)++, responses.size() - 1)); });
}

void HttpServer::ServeFolder(const std::string& prefix, const std::string& folder) {
    On(prefix + "*", [=](const HttpRequest& request) -> HttpResponse {
        try {
            const std::string path = ConfinePath(folder, engine::UnescapeUrl(request.Path().substr(prefix.size())));
            return {.body = std::string(AsText(ReadFile(path)))};
        } catch (const Exception&) {
            return {.status = 404, .type = "text/plain"};
        }
    });
}

void HttpServer::Release() {
    const std::scoped_lock lock(mutex_);
    isReleased_ = true;
    released_.notify_all();
}

std::vector<HttpRequest> HttpServer::Requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

int HttpServer::RequestCount() const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(requests_.size());
}

// Connections stay in the list until the server goes, so closed ones count too.
int HttpServer::ConnectionCount() const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(connections_.size());
}

void HttpServer::Accept() {
    // The connections' threads inherit this, so a client that hangs up does not end the process.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    // Ends when accept fails, as it does once the destructor shuts the listener down.
    for (int socket; (socket = accept4(listener_.Descriptor(), nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        auto connection = std::make_unique<Connection>(File::FromDescriptor(socket, "a connection"), tls_.get());
        // Held until the connection is listed, so its first request, which needs the same lock,
        // cannot be answered before ConnectionCount includes it.
        const std::scoped_lock lock(mutex_);
        connection->thread = std::thread(&HttpServer::Converse, this, std::ref(*connection));
        connections_.push_back(std::move(connection));
    }
}

void HttpServer::Converse(Connection& connection) {
    for (bool isOpen = connection.Handshake(); isOpen;) {
        const std::optional<HttpRequest> request = connection.ReadRequest();
        isOpen = request && Answer(connection, *request, ResponseTo(*request));
    }
    connection.Close();
}

HttpResponse HttpServer::ResponseTo(const HttpRequest& request) {
    std::unique_lock lock(mutex_);
    requests_.push_back(request);
    const std::string path = request.Path();
    // In descending order a longer pattern comes before the one that it begins with.
    for (auto [pattern, handler] : handlers_) {
        if (pattern.ends_with('*') ? !path.starts_with(TrimEnd(pattern, "*")) : path != pattern) continue;
        // The loop copies the handler, so it can run unlocked: it may call the server's own
        // methods, and other connections are not held up.
        lock.unlock();
        return handler(request);
    }
    return {.status = 404, .type = "text/plain"};
}

bool HttpServer::Answer(Connection& connection, const HttpRequest& request, HttpResponse response) {
    using enum HttpResponse::Fault;
    if (response.fault == Drop) return false;
    if (response.fault == Hang) WaitForRelease();
    ApplyRange(request.Header("Range"), response);
    if (!connection.Write(HeadOf(response))) return false;
    if (request.method == "HEAD") return true;

    const std::string_view body = response.body;
    // Counted from the start of what is sent: with a range from byte 4 and `faultAfter` 3, bytes 4
    // to 6 go out first. A count beyond the end takes the whole body.
    const std::string_view beforeFault = body.substr(0, response.faultAfter);
    if (!connection.Write(beforeFault, &sentBytes_) || response.fault == Cut) return false;
    if (response.fault == Stall) WaitForRelease();
    return connection.Write(body.substr(beforeFault.size()), &sentBytes_);
}

void HttpServer::WaitForRelease() {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [&] { return isReleased_; });
}

}  // namespace qz::test
