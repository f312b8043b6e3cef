/*
 * Keeps one handler for each NetworkType in handlerMap, creates it on the first connect and passes
 * calls on to it. GetNetworkHandler also creates the networkService that the handlers share, and
 * joins each handler's events to those of the controller, so a listener subscribes once for
 * connections that are made later too. Calls for a type without a handler do nothing, log an error
 * or report None.
 */
#include "frame/net/game/NetworkController.h"

#include "frame/core/log/Log.h"

namespace qz {
namespace {

// The target event is captured by reference, so listeners that join it after this call are reached
// as well.
template <class... Args>
void Relay(Event<Args...>& from, NetworkController* owner, const Event<Args...>& to) {
    from += {owner, [&to](Args... args) { to(args...); }};
}

}  // namespace

void NetworkController::ConnectNet(NetworkType type, const std::string& url) {
    GetNetworkHandler(type, true)->Connect(url);
}

void NetworkController::Close(NetworkType type, bool isDisconnect) {
    if (const auto handler = handlerMap.GetOr(type)) handler->Close(isDisconnect);
}

void NetworkController::ReConnect(NetworkType type) {
    const auto handler = handlerMap.GetOr(type);
    if (handler && handler->Status() == NetworkStatus::None) return handler->ReConnect(true);
    Log::Error("无法重连,请检查网络情况.Network Type：{0}", type);
}

void NetworkController::AutoStartReconnect() {
    const auto self = Pin(this);
    // Close has to come first, because ReConnect refuses any status but None.
    Close(NetworkType::Main, true);
    ReConnect(NetworkType::Main);
}

NetworkStatus NetworkController::GetNetworkStatus(NetworkType type) const {
    const auto handler = handlerMap.GetOr(type);
    return handler ? handler->Status() : NetworkStatus::None;
}

std::shared_ptr<NetworkHandler> NetworkController::GetNetworkHandler(NetworkType type, bool create) {
    if (handlerMap.Contains(type) || !create) return handlerMap.GetOr(type);
    if (!networkService) {
        networkService = New<NetworkService>();
        networkService->init(NetworkProtocol::WebSocket);
    }
    const auto handler = New<NetworkHandler>();
    handler->Init(type, networkService);
    Relay(handler->OnConnectCallback, this, OnConnectCallback);
    Relay(handler->OnDisConnectCallback, this, OnDisConnectCallback);
    Relay(handler->OnReConnectCallback, this, OnReConnectCallback);
    Relay(handler->OnMessageCallback, this, OnMessageCallback);
    handlerMap.Add(type, handler);
    return handler;
}

void NetworkController::Dispose() {
    const auto self = Pin(this);
    QZController::Dispose();
    // The handlers go before the service, since each one removes its session through it. The map
    // is emptied beforehand, so calls made meanwhile find no handler.
    for (const auto& [type, handler] : std::exchange(handlerMap, {})) handler->Dispose();
    if (const auto service = std::exchange(networkService, nullptr)) service->Dispose();
}

}  // namespace qz
