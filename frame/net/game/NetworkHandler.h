#pragma once

#include "engine/scene/RoutineRunner.h"
#include "frame/net/game/NetworkModel.h"
#include "frame/net/game/NetworkType.h"
#include "frame/net/game/SendBuffer.h"
#include "frame/net/socket/NetworkService.h"

namespace qz {

/// The connection to one game server. A frame is a big-endian 16-bit message id and the protobuf body, which may be
/// scrambled. Its listeners may close or dispose it. Main thread only.
///
/// With automatic reconnect, a lost connection raises the reconnect event and is tried again at once, then twice
/// more, RetryTime apart; a first connect that fails gets only those two. The disconnect event follows the last.
class NetworkHandler : public Object, public virtual IObject {
    QZ_TYPE(NetworkHandler, Object, "QZFrame.NetworkHandler", IObject)

public:
    using StatusEvent = Event<NetworkType>;
    using MessageEvent = Event<NetworkType, const MessageType&, const std::shared_ptr<IMessage>&>;

    static constexpr int RetryCount = 3;
    static constexpr float RetryTime = 2;

    NetworkHandler();
    void Init(NetworkType type, std::shared_ptr<NetworkService> service);

    NetworkStatus Status() const { return status; }
    /// Closes the present connection first, without an event.
    void Connect(const std::string& address);
    /// To the last address. Only logs an error when there is none, or while connecting or connected.
    void ReConnect(bool isRest);
    /// Also ends any reconnecting. The disconnect event is raised only if there was a session to close.
    void Close(bool isDisconnect);
    void SetConnectData(const std::string& address);
    void SetConnectSuccessData() { count = 0; }

    /// Under the id of T; no message is a default one. Does nothing without a session, and queues while connecting.
    /// Throws ArgumentException when scrambling is on and the key is empty.
    template <GeneratedMessage T>
    void SendMsg(const T* message = nullptr) {
        SendMsg(MessageType::Of<T>(), message ? *message : T::default_instance());
    }
    void SendMsg(const MessageType& type, const IMessage& message);

    /// As JSON.
    static std::string IMessageToStringWithDefaultValues(const IMessage* msg);

    bool IsDisposed() const override { return isDisposed_; }
    void Dispose() override;

    StatusEvent OnConnectCallback;
    StatusEvent OnDisConnectCallback;
    StatusEvent OnReConnectCallback;
    MessageEvent OnMessageCallback;

private:
    static constexpr WaitForSeconds RetryTime_Wait{RetryTime};

    void ConnectAux();
    bool IsCurrent(const AChannel& channel) const { return session && session->channel->Id() == channel.Id(); }
    void OnConnect(AChannel& channel);
    void OnDisConnect(AChannel& channel, int error);
    Routine ReConnectServer();
    void StopReconnecting();

    void SendCallback(const ByteSegment& segment) { sendBuffer_.Complete(segment); }
    void OnMessage(std::int64_t sessionId, std::uint32_t opcode, Bytes& bytes, int offset, int length);
    std::shared_ptr<IMessage> Decode(const MessageType& type, Bytes& frame, int length) const;
    void RequireKey() const;

    std::shared_ptr<NetworkModel> model_;
    NetworkType networkType = NetworkType::Main;
    std::shared_ptr<NetworkService> networkService;
    std::shared_ptr<Session> session;
    std::shared_ptr<MessageDispatcher> dispatche;
    NetworkStatus status = NetworkStatus::None;
    std::string url;
    /// Attempts since the connection was last up.
    int count = 0;
    bool isAutoReconnect;
    bool isEncrypt = false;
    std::string tcp_encrypt_key;
    SendBuffer sendBuffer_;
    engine::RoutineHandle reconnectRoutine_;
    bool isReconnectWanted_ = false;
    bool isDisposed_ = false;
};

}  // namespace qz
