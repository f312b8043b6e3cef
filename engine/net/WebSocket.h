#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "runtime/Delegate.h"
#include "runtime/io/Bytes.h"

namespace qz::engine {

/// A client WebSocket, for "ws" and "wss" URLs. A server's certificate must be trusted and valid for its name.
///
/// Main thread only. Each operation ends in one call of its completion, early in a frame and never inside the call
/// that started it; the caller keeps its buffer valid until then. One send and one receive may be pending at a time.
/// Destroying the socket drops the connection, and what is pending fails; while the application quits, an open
/// connection is closed with a close frame instead, which the shutdown waits for.
class WebSocket {
public:
    static constexpr int kMessageTooBig = 1009;

    /// Why an operation failed; none when it did not.
    using Failure = std::optional<std::string>;
    using Completion = Delegate<void(const Failure&)>;

    /// Some bytes of a text or binary message, or the peer's close message.
    struct Fragment {
        int count = 0;
        bool endOfMessage = false;
        bool isClose = false;
        int closeStatus = 0;
        std::string closeReason;
    };
    using ReceiveCompletion = Delegate<void(const Failure&, const Fragment&)>;

    WebSocket() = default;
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;
    ~WebSocket();

    /// Once, and without a time-out. A stop request, then or later, drops the connection.
    void Connect(const std::string& url, std::stop_token cancellation, Completion done);

    // These throw InvalidOperationException before the connect has succeeded.
    /// As one binary message.
    void Send(ByteView message, Completion done);
    void Receive(std::span<std::uint8_t> buffer, ReceiveCompletion done);
    /// Discards what still arrives, and gives the peer a moment to answer.
    void Close(int status, const std::string& reason, Completion done);

    class Connection;

private:
    Connection& Opened() const;

    std::shared_ptr<Connection> connection_;
    std::optional<std::stop_callback<Action>> onCancel_;
};

}  // namespace qz::engine
