#pragma once

#include <deque>

#include "engine/net/WebSocket.h"
#include "frame/net/socket/AChannel.h"

namespace qz {

/// A channel over a client WebSocket: each segment goes out as one binary message, one at a time and in order.
/// Its pending operations keep it alive, so it has to be disposed.
class WChannel : public AChannel {
    QZ_TYPE(WChannel, AChannel, "QZFrame.WChannel")

public:
    /// A received message of this many bytes closes the connection.
    static constexpr int kMessageLimit = 65536;

    WChannel(std::unique_ptr<engine::WebSocket> socket, Ref<AService> service);

    /// Never fails inside the call: even a malformed URL reaches the error callbacks later.
    void ConnectAsync(const std::string& url);
    /// Does nothing before the connect has succeeded, which calls it.
    void Start() override;
    /// Only queues while connecting, and after a send has failed.
    void Send(ByteSegment segment) override;
    void Dispose() override;

private:
    using Failure = engine::WebSocket::Failure;

    void OnConnected(const std::string& url, Failure failure);
    void StartSend();
    void SendNext();
    void OnSent(const ByteSegment& segment, const Failure& failure);
    void StartRecv();
    void ReceiveNext();
    void OnReceived(const Failure& failure, const engine::WebSocket::Fragment& fragment);
    void TakeFragment(const engine::WebSocket::Fragment& fragment);
    void RefuseMessage();
    void FailReceiving(const std::string& reason);

    std::unique_ptr<engine::WebSocket> webSocket;
    std::stop_source cancellationTokenSource;
    std::deque<ByteSegment> sendQueue;
    bool isSending = false;
    bool isConnected = false;
    /// Empty until receiving has started.
    Bytes receiveBuffer_;
    int receivedCount_ = 0;
};

}  // namespace qz
