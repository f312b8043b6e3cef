/*
 * Carries client WebSockets over Boost.Asio and Beast on a single io_context that the frame loop
 * polls, so completions run there and not inside the call that started the operation. A WebSocket
 * is a thin front: it parses the URL, picks a plain or a TLS connection and forwards to it.
 * Connecting is a chain of callbacks (resolve, connect the socket, secure it, upgrade to
 * WebSocket), and a failure or abort between steps ends the chain. Pending handlers share
 * ownership of the connection, so it can outlive its socket. Sockets destroyed in an open state
 * during quitting move their connection to a list that the shutdown phase drains.
 */
#include "engine/net/WebSocket.h"

#include <curl/curl.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <map>

#include "engine/net/Network.h"
#include "engine/platform/Application.h"
#include "engine/platform/Console.h"
#include "engine/scene/FrameLoop.h"
#include "runtime/Exception.h"
#include "runtime/Immortal.h"

namespace qz::engine {

/// The state of one connection, which its pending operations keep alive.
class WebSocket::Connection : public std::enable_shared_from_this<Connection> {
public:
    virtual ~Connection() = default;

    virtual void Connect(Completion done) = 0;
    virtual void Send(ByteView message, Completion done) = 0;
    virtual void Receive(std::span<std::uint8_t> buffer, ReceiveCompletion done) = 0;
    virtual void Close(int status, const std::string& reason, Completion done) = 0;
    virtual void Abort() = 0;
    /// Whether it is open and neither side has begun to close it.
    virtual bool IsOpen() const = 0;

    // Set when the upgrade succeeds and not cleared afterwards, not even by a close or an abort,
    // so it tells "was never connected" apart from "is no longer open".
    bool wasOpened = false;
};

namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using namespace std::chrono_literals;
using ErrorCode = boost::system::error_code;
using Tcp = asio::ip::tcp;
using PlainStream = asio::basic_stream_socket<Tcp, asio::io_context::executor_type>;
using SecureStream = asio::ssl::stream<PlainStream>;

/// How long a peer may take over its half of the closing handshake.
constexpr auto kCloseGrace = 2s;
/// A peer that sends faster than we read must not hold a frame for ever.
constexpr auto kMaxTimePerFrame = 250ms;

void RunReadyCompletions();
void FinishGoodbyes();

/// No thread runs it: the frame loop polls it.
asio::io_context& Io() {
    static Immortal<asio::io_context> io;
    // The static makes the first use of the context register the polling, and only that one. The
    // comma expression merely gives the initializer a value.
    [[maybe_unused]] static const bool isPolled = (FrameLoop::On(Phase::Completions) += RunReadyCompletions, true);
    return *io;
}

void RunReadyCompletions() {
    const auto deadline = std::chrono::steady_clock::now() + kMaxTimePerFrame;
    // A context that runs out of work counts as stopped, and poll_one would then return 0 at once.
    // The restart lets it take up what has been started since the last frame.
    Io().restart();
    // A completion that throws skips the assignment and leaves this true, so an exception is not
    // mistaken for an empty queue. The deadline is checked between completions; one that is
    // running is not interrupted.
    bool ranOne = true;
    while (ranOne && std::chrono::steady_clock::now() < deadline) Guarded([&] { ranOne = Io().poll_one() > 0; });
}

/// The connections of sockets that were destroyed while the application quits, each closing with a close frame.
std::vector<std::shared_ptr<WebSocket::Connection>>& Goodbyes() {
    static Immortal<std::vector<std::shared_ptr<WebSocket::Connection>>> connections;
    return *connections;
}

/// The peer is told that the client goes away. The shutdown waits for the closes, and for no longer than a peer may
/// take over its half.
void SayGoodbye(const std::shared_ptr<WebSocket::Connection>& connection) {
    // An empty list means that no drain is known to be due. If the list empties and fills again,
    // the drain is registered again, and a second run finds nothing left to wait for.
    if (Goodbyes().empty()) FrameLoop::On(Phase::Shutdown) += FinishGoodbyes;
    // Listed before the close starts, because the completion is what takes the connection off the
    // list.
    Goodbyes().push_back(connection);
    connection->Close(static_cast<int>(websocket::close_code::going_away), "",
                      [connection](const WebSocket::Failure&) { std::erase(Goodbyes(), connection); });
}

void FinishGoodbyes() {
    const auto deadline = std::chrono::steady_clock::now() + kCloseGrace;
    Io().restart();
    // Blocks for one handler at a time. A result of 0 means that the deadline has passed or no
    // work is left, and either ends the wait.
    while (!Goodbyes().empty() && Io().run_one_until(deadline) > 0) {
    }
    // The list is emptied before the aborts, so a completion that erases from it cannot disturb
    // this loop.
    for (const auto& connection : std::exchange(Goodbyes(), {})) connection->Abort();
}

/// Reading the platform's roots is slow, so a context is kept for each trust file.
asio::ssl::context& TlsContext() {
    // Map nodes do not move, so a returned reference stays valid when contexts for other trust
    // files are added.
    static Immortal<std::map<std::string, asio::ssl::context>> contexts;
    const std::string trustFile = Network::TrustFile();
    if (const auto found = contexts->find(trustFile); found != contexts->end()) return found->second;
    asio::ssl::context context(asio::ssl::context::tls_client);
    context.set_verify_mode(asio::ssl::verify_peer);
    context.set_default_verify_paths();
    // Throws if the file cannot be loaded. The context enters the map only after this, so a failed
    // one is not kept and the next connect tries again.
    if (!trustFile.empty()) context.load_verify_file(trustFile);
    return contexts->emplace(trustFile, std::move(context)).first->second;
}

struct Address {
    bool isSecure = false;
    /// Without the brackets of an IPv6 address.
    std::string host;
    std::string port;
    /// The "Host" field of the handshake.
    std::string authority;
    std::string target;
};

// Splits a URL into what the resolver, the TLS layer and the handshake each need, and throws if it
// is malformed or has another scheme. A path "/chat" with the query "v=2" gives the target
// "/chat?v=2"; a fragment is left out.
Address ParseAddress(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // The flag lets the parser accept schemes that this build of libcurl does not support itself;
    // the check below narrows them to two.
    const CURLUcode code = curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME);
    if (code != CURLUE_OK) throw FormatException(std::string("Invalid URL: ") + curl_url_strerror(code));
    // A part that the URL lacks leaves the pointer null and comes back as an empty string.
    // Otherwise curl allocated the text, and curl has to free it.
    const auto part = [&](CURLUPart which) {
        char* value = nullptr;
        curl_url_get(url.get(), which, &value, 0);
        const std::unique_ptr<char, decltype(&curl_free)> owned(value, curl_free);
        return std::string(value ? value : "");
    };
    const std::string scheme = part(CURLUPART_SCHEME);
    if (scheme != "ws" && scheme != "wss") throw ArgumentException("Only ws and wss URLs are supported");

    const bool isSecure = scheme == "wss";
    const std::string host = part(CURLUPART_HOST);
    const std::string port = part(CURLUPART_PORT);
    const std::string query = part(CURLUPART_QUERY);
    // The resolver takes an IPv6 host bare, while the authority keeps the brackets: of "[", 3
    // characters and "]", substr keeps the 3. A default port is used for dialling (443 for wss, 80
    // for ws) but is not added to the authority.
    return {.isSecure = isSecure,
            .host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host,
            .port = port.empty() ? (isSecure ? "443" : "80") : port,
            .authority = port.empty() ? host : host + ":" + port,
            .target = part(CURLUPART_PATH) + (query.empty() ? "" : "?" + query)};
}

WebSocket::Failure FailureOf(ErrorCode error) {
    return error ? WebSocket::Failure(error.message()) : std::nullopt;
}

// Implements the connection once for both transports; only the Secure overloads differ. Each
// asynchronous handler holds Self(), which keeps the stream and its buffers alive until the last
// handler has run, even after the WebSocket is gone.
template <class Stream>
class StreamConnection final : public WebSocket::Connection {
public:
    explicit StreamConnection(Address address, auto&... tls)
        : address_(std::move(address)), stream_(Io().get_executor(), tls...) {
        stream_.binary(true);
        // Each Send goes out as one frame.
        stream_.auto_fragment(false);
        // Messages are handed on in fragments, so their size is for the reader to limit.
        stream_.read_message_max(0);
        // Captures a plain pointer, since a shared one stored inside the object's own stream would
        // keep the object alive for ever. Beast calls it while a read is in progress, and the
        // handler of that read holds the owner.
        stream_.control_callback([this](websocket::frame_type type, boost::beast::string_view) {
            if (type != websocket::frame_type::close) return;
            peerHasClosed_ = true;
            AbortAfterGrace();
        });
    }

    void Connect(WebSocket::Completion done) override {
        // Kept as a member because any step of the chain may be the one that ends it. Whoever
        // calls it empties it first, so it runs once.
        connected_ = std::move(done);
        resolver_.async_resolve(address_.host, address_.port,
                                [self = Self()](ErrorCode error, const Tcp::resolver::results_type& endpoints) {
                                    if (self->MayGoOn(error)) self->OpenSocket(endpoints);
                                });
    }

    void Send(ByteView message, WebSocket::Completion done) override {
        stream_.async_write(asio::const_buffer(message.data(), message.size()),
                            [self = Self(), done](ErrorCode error, std::size_t) { done(FailureOf(error)); });
    }

    void Receive(std::span<std::uint8_t> buffer, WebSocket::ReceiveCompletion done) override {
        // Completes with whatever part of a message is available. A message of 10 bytes read into
        // a buffer of 4 takes at least three calls, and only the last reports endOfMessage.
        stream_.async_read_some(asio::mutable_buffer(buffer.data(), buffer.size()),
                                [self = Self(), done](ErrorCode error, std::size_t count) {
                                    // However the transport ends after a close message, the peer has had its say.
                                    if (error && self->peerHasClosed_) return done(std::nullopt, self->CloseMessage());
                                    done(FailureOf(error), {.count = static_cast<int>(count),
                                                            .endOfMessage = self->stream_.is_message_done()});
                                });
    }

    void Close(int status, const std::string& reason, WebSocket::Completion done) override {
        // Set before the peer has answered, so IsOpen turns false at once and a destructor that
        // runs meanwhile does not start a second close.
        isClosing_ = true;
        stream_.async_close({static_cast<websocket::close_code>(status), reason},
                            [self = Self(), done](ErrorCode error) { done(FailureOf(error)); });
        // If the peer does not answer, the timer closes the socket, which makes the pending close
        // complete with an error.
        AbortAfterGrace();
    }

    bool IsOpen() const override { return wasOpened && !isAborted_ && !peerHasClosed_ && !isClosing_; }

    void Abort() override {
        // Cancelling reaches only operations still in progress. A step that has succeeded but
        // whose handler is still queued would carry on, so MayGoOn looks at this flag as well.
        isAborted_ = true;
        resolver_.cancel();
        closeTimer_.cancel();
        ErrorCode ignored;
        // The overload with an error code does not throw. What was pending on the socket completes
        // with an error on a later turn of the context.
        Socket().close(ignored);
    }

private:
    std::shared_ptr<StreamConnection> Self() { return std::static_pointer_cast<StreamConnection>(shared_from_this()); }
    PlainStream& Socket() { return boost::beast::get_lowest_layer(stream_); }

    /// Between the steps of connecting: reports the step's failure, or an abort that came after it.
    bool MayGoOn(ErrorCode error) {
        if (isAborted_) error = asio::error::operation_aborted;
        // The member is emptied before the call, which prevents a second report and releases what
        // the completion captured. After a false result the caller must return without touching
        // it.
        if (error) std::exchange(connected_, nullptr)(FailureOf(error));
        return !error;
    }

    void OpenSocket(const Tcp::resolver::results_type& endpoints) {
        asio::async_connect(Socket(), endpoints, [self = Self()](ErrorCode error, const Tcp::endpoint&) {
            // Sends small messages without waiting to gather more. A failure here is written to
            // the same error and so fails the connect.
            if (!error) self->Socket().set_option(Tcp::no_delay(true), error);
            // The type of the layer below the WebSocket selects the overload: a plain socket goes
            // straight to the upgrade, a TLS stream does its handshake first.
            if (self->MayGoOn(error)) self->Secure(self->stream_.next_layer());
        });
    }

    void Secure(PlainStream&) { Upgrade(); }

    void Secure(SecureStream& tls) {
        ErrorCode isName;
        asio::ip::make_address(address_.host, isName);
        // Server name indication carries host names only, so it is skipped when the host parses as
        // an IP address. It goes out in the first handshake message and must be set before that
        // starts.
        if (isName) SSL_set_tlsext_host_name(tls.native_handle(), address_.host.c_str());
        // The context verifies the chain; this also requires the certificate to match the host.
        tls.set_verify_callback(asio::ssl::host_name_verification(address_.host));
        tls.async_handshake(SecureStream::client, [self = Self()](ErrorCode error) {
            if (self->MayGoOn(error)) self->Upgrade();
        });
    }

    void Upgrade() {
        stream_.async_handshake(address_.authority, address_.target, [self = Self()](ErrorCode error) {
            if (!self->MayGoOn(error)) return;
            // Set before the completion runs, so that the completion may already send or receive
            // without Opened throwing.
            self->wasOpened = true;
            std::exchange(self->connected_, nullptr)(std::nullopt);
        });
    }

    WebSocket::Fragment CloseMessage() const {
        const websocket::close_reason& close = stream_.reason();
        return {.endOfMessage = true,
                .isClose = true,
                .closeStatus = close.code,
                .closeReason = {close.reason.data(), close.reason.size()}};
    }

    // Bounds the closing handshake. Setting the expiry again cancels the earlier wait, whose
    // handler then does nothing: with a grace of 2 s, a close begun at 0 s and answered at 1.5 s
    // is cut off at 3.5 s. The wait holds the connection until it ends.
    void AbortAfterGrace() {
        closeTimer_.expires_after(kCloseGrace);
        closeTimer_.async_wait([self = Self()](ErrorCode cancelled) {
            if (!cancelled) self->Abort();
        });
    }

    Address address_;
    Tcp::resolver resolver_{Io()};
    asio::steady_timer closeTimer_{Io()};
    // The false leaves out support for the compression extension.
    websocket::stream<Stream, false> stream_;
    WebSocket::Completion connected_;
    bool isAborted_ = false;
    bool peerHasClosed_ = false;
    bool isClosing_ = false;
};

std::shared_ptr<WebSocket::Connection> NewConnection(const Address& address) {
    if (address.isSecure) return std::make_shared<StreamConnection<SecureStream>>(address, TlsContext());
    return std::make_shared<StreamConnection<PlainStream>>(address);
}

}  // namespace

// Pending handlers still own the connection after this, so their completions are called with a
// failure on a later poll. A connection already closing is dropped even while the application
// quits.
WebSocket::~WebSocket() {
    if (!connection_) return;
    if (Application::Get().IsQuitRequested() && connection_->IsOpen()) {
        SayGoodbye(connection_);
    } else {
        connection_->Abort();
    }
}

void WebSocket::Connect(const std::string& url, std::stop_token cancellation, Completion done) {
    if (connection_) throw InvalidOperationException("The WebSocket has already been started");
    try {
        // A throw leaves connection_ null, so a bad URL or trust file does not use up the one
        // connect.
        connection_ = NewConnection(ParseAddress(url));
    } catch (const std::exception& error) {
        // Posted, so that this failure too arrives from the poll and not inside the call.
        return asio::post(Io(), [done, failure = Failure(error.what())] { done(failure); });
    }
    connection_->Connect(std::move(done));
    // Comes after the connect has begun, because a stop that was already requested runs the
    // callback right here and it needs a connection to abort. The callback is declared after
    // connection_, so it is destroyed and unregistered first.
    onCancel_.emplace(std::move(cancellation), [this] { connection_->Abort(); });
}

void WebSocket::Send(ByteView message, Completion done) {
    Opened().Send(message, std::move(done));
}

void WebSocket::Receive(std::span<std::uint8_t> buffer, ReceiveCompletion done) {
    Opened().Receive(buffer, std::move(done));
}

void WebSocket::Close(int status, const std::string& reason, Completion done) {
    Opened().Close(status, reason, std::move(done));
}

// Lets calls through on a connection that has since closed or been aborted; their failure then
// arrives through the completion.
WebSocket::Connection& WebSocket::Opened() const {
    if (!connection_ || !connection_->wasOpened) throw InvalidOperationException("The WebSocket is not connected");
    return *connection_;
}

}  // namespace qz::engine
