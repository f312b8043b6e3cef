/*
 * Runs one connection from Connect to Dispose. ConnectAux opens a session on the shared service,
 * which reports back through OnConnect, OnMessage and OnDisConnect. A loss leads to Close and,
 * with automatic reconnect, to the routine ReConnectServer, which comes back to ConnectAux through
 * ReConnect. These steps share session, status and count, and callbacks of a channel or session
 * other than the present one are ignored. Init must come before the first Connect.
 */
#include "frame/net/game/NetworkHandler.h"

#include <google/protobuf/util/json_util.h>

#include "frame/core/app/SystemManager.h"
#include "frame/core/io/FileUtils.h"
#include "frame/core/log/Log.h"
#include "frame/core/model/InstanceManager.h"

namespace qz {
namespace {

constexpr int kIdSize = 2;
constexpr const char* kUnregistered = "没有注册对应的网络消息类型：{0}";

}  // namespace

NetworkHandler::NetworkHandler()
    : model_(InstanceManager::GetModel<NetworkModel>()), isAutoReconnect(model_->isAutoReconnect) {}

void NetworkHandler::Init(NetworkType type, std::shared_ptr<NetworkService> service) {
    networkType = type;
    networkService = std::move(service);
    isEncrypt = model_->isEncrypt;
    tcp_encrypt_key = model_->encryptKey;
    Ref(networkService.get())->Service->OnChannelConnectedCallback += {this, &NetworkHandler::OnConnect};
    // One dispatcher serves all sessions that ConnectAux opens, which is why OnMessage compares
    // session ids.
    dispatche = New<MessageDispatcher>(MessageCallBack(this, &NetworkHandler::OnMessage));
}

void NetworkHandler::Connect(const std::string& address) {
    if (status != NetworkStatus::None) Close(false);
    SetConnectData(address);
    ConnectAux();
}

void NetworkHandler::SetConnectData(const std::string& address) {
    url = address;
    count = 1;
}

void NetworkHandler::ReConnect(bool isRest) {
    if (url.empty() || status != NetworkStatus::None) {
        return Log::Error("无法重连,请检查网络情况.Network Name：{0} Status：{1}", networkType, status);
    }
    // A reset gives the address its two delayed retries again. ReConnectServer passes false, so
    // that its count runs on towards RetryCount.
    if (isRest) count = 1;
    ConnectAux();
}

void NetworkHandler::ConnectAux() {
    if (!networkService) throw InvalidOperationException("The network handler is not initialised, or is disposed");
    status = NetworkStatus::Connecting;
    session = networkService->Create(url, {this, &NetworkHandler::OnDisConnect});
    session->messageDispatcher = dispatche;
    session->channel->SendCallback += {this, &NetworkHandler::SendCallback};
}

void NetworkHandler::Close(bool isDisconnect) {
    const auto self = Pin(this);
    StopReconnecting();
    if (!session) return;
    // The session is already null when Remove runs, so a callback that arrives for its channel
    // from here on fails IsCurrent.
    networkService->Remove(std::exchange(session, nullptr)->Id());
    // Frames that were still queued will never complete.
    sendBuffer_ = {};
    status = NetworkStatus::None;
    // The status is None by now, so a listener may connect again from within the event.
    if (isDisconnect) OnDisConnectCallback(networkType);
}

void NetworkHandler::Dispose() {
    if (std::exchange(isDisposed_, true)) return;
    const auto self = Pin(this);
    Close(false);
    // Close needs the service to remove the session, so it is let go after that. From then on
    // ConnectAux throws.
    const auto service = std::exchange(networkService, nullptr);
    if (service && service->Service) service->Service->OnChannelConnectedCallback -= {this, &NetworkHandler::OnConnect};
}

void NetworkHandler::OnConnect(AChannel& channel) {
    // The service's event is shared by its handlers, so channels of other connections are reported
    // here too.
    if (!IsCurrent(channel)) return;
    SetConnectSuccessData();
    status = NetworkStatus::Connected;
    OnConnectCallback(networkType);
}

void NetworkHandler::OnDisConnect(AChannel& channel, int error) {
    if (!IsCurrent(channel)) return;
    Log::Error("[Socket] {0} Socket DisConnect, 错误Id: {1}!", networkType, error);
    // This sets the status to None, which ReConnect requires. It also clears isReconnectWanted_,
    // so the flag must be set after it.
    Close(false);
    const Ref<SystemManager> system = SystemManager::getInstance();
    if (!isAutoReconnect || !system) return OnDisConnectCallback(networkType);
    isReconnectWanted_ = true;
    reconnectRoutine_ = system->StartCoroutine(ReConnectServer());
}

Routine NetworkHandler::ReConnectServer() {
    // Each failed attempt starts the routine anew, and count carries over. After a working
    // connection it reads 0 (retry at once), then 1 and 2 (retry after 2 seconds each), then 3,
    // which reaches RetryCount and gives up. After Connect it begins at 1, so the immediate retry
    // and its event are left out.
    const int attempts = count++;
    if (attempts >= RetryCount) {
        count = 0;
        OnDisConnectCallback(networkType);
        co_return;
    }
    if (attempts == 0) {
        OnReConnectCallback(networkType);
    } else {
        co_yield RetryTime_Wait;
    }
    // A listener's Close cannot stop the routine in the middle of a step.
    if (isReconnectWanted_) ReConnect(false);
}

void NetworkHandler::StopReconnecting() {
    isReconnectWanted_ = false;
    if (const auto routine = std::exchange(reconnectRoutine_, nullptr)) routine->Stop();
}

void NetworkHandler::SendMsg(const MessageType& type, const IMessage& message) {
    if (!session) return;
    const std::int16_t* id = model_->TypeToIdMap.Find(type);
    if (!id) return Log::Error(kUnregistered, type);
    // The key is checked before Reserve: an exception after it would leave a segment that is never
    // completed, and its room would stay taken.
    if (isEncrypt) RequireKey();

    // ByteSizeLong also caches the sizes that SerializeWithCachedSizesToArray relies on, so the
    // message must not change between the two calls.
    const int bodySize = static_cast<int>(message.ByteSizeLong());
    const ByteSegment segment = sendBuffer_.Reserve(kIdSize + bodySize);
    std::uint8_t* frame = segment.array->data() + segment.offset;
    // High byte first: id 258 (0x0102) is written as 1, 2. The id itself is not scrambled, because
    // the receiver needs it to choose the type.
    frame[0] = static_cast<std::uint8_t>(*id >> 8);
    frame[1] = static_cast<std::uint8_t>(*id);
    message.SerializeWithCachedSizesToArray(frame + kIdSize);
    if (isEncrypt) FileUtils::encrypt(*segment.array, tcp_encrypt_key, segment.offset + kIdSize, bodySize);
    session->Send(segment);
}

void NetworkHandler::OnMessage(std::int64_t sessionId, std::uint32_t, Bytes& bytes, int, int length) {
    if (!session || session->Id() != sessionId || length < kIdSize) return;
    const int id = bytes[0] << 8 | bytes[1];
    // The tables are keyed by the signed value: bytes FF FE give 65534 in id and -2 here.
    // LogIgnoreByMsgId may hold either form, while the log shows the unsigned one.
    const auto signedId = static_cast<std::int16_t>(id);
    if (!model_->IdToTypeMap.Contains(signedId)) {
        const auto& ignored = model_->LogIgnoreByMsgId;
        if (!ignored.contains(id) && !ignored.contains(signedId)) Log::Error(kUnregistered, id);
        return;
    }

    // This is a copy, so it stays valid if a listener removes the type from the model during the
    // event.
    const MessageType type = model_->IdToTypeMap.At(signedId);
    std::shared_ptr<IMessage> message;
    // Covers decoding alone, where a bad body or a missing key costs one message and a log line.
    // An exception from a listener is not caught here.
    try {
        message = Decode(type, bytes, length);
    } catch (const std::exception& error) {
        return Log::Error("解析消息出错，请检查是否添加消息侦听.ID：{0} Type：{1}。{2}", id, type,
                          ExceptionText(error));
    }
    OnMessageCallback(networkType, type, message);
}

std::shared_ptr<IMessage> NetworkHandler::Decode(const MessageType& type, Bytes& frame, int length) const {
    if (isEncrypt) {
        RequireKey();
        FileUtils::decrypt(frame, tcp_encrypt_key, length);
    }
    auto message = type.CreateInstance();
    if (!message->ParseFromArray(frame.data() + kIdSize, length - kIdSize)) {
        throw InvalidDataException("The body is not a valid message");
    }
    return message;
}

void NetworkHandler::RequireKey() const {
    if (tcp_encrypt_key.empty()) throw ArgumentException("Scrambling is on, but its key is empty");
}

std::string NetworkHandler::IMessageToStringWithDefaultValues(const IMessage* msg) {
    if (!msg) throw ArgumentNullException("msg");
    google::protobuf::util::JsonPrintOptions options;
    // Without this, proto3 fields that hold their default value, such as 0 or false, are missing
    // from the JSON.
    options.always_print_primitive_fields = true;
    std::string json;
    const auto result = google::protobuf::util::MessageToJsonString(*msg, &json, options);
    if (!result.ok()) throw InvalidDataException(result.ToString());
    return json;
}

}  // namespace qz
