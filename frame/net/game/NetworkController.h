#pragma once

#include "frame/core/model/InstanceManager.h"
#include "frame/core/model/QZController.h"
#include "frame/net/game/NetworkHandler.h"

namespace qz {

/// The game's connections to its servers, one for each NetworkType; NetworkHandler tells how they behave.
/// Messages reach the event centre, and so WaitNetMessage and the heartbeat, only when the game republishes them:
///
///     network->OnMessageCallback += [](NetworkType, const MessageType& type, const auto& message) {
///         EventCenterExtension::trigger(EventCenter::instance(), type, message);
///     };
class NetworkController : public QZController {
    QZ_TYPE(NetworkController, QZController, "QZFrame.NetworkController")

public:
    void ConnectNet(NetworkType type, const std::string& url);
    void Close(NetworkType type, bool isDisconnect);
    /// Only logs an error unless the connection has been used and is down.
    void ReConnect(NetworkType type);
    /// Closes the main connection, with the disconnect event, and opens it again.
    void AutoStartReconnect();
    NetworkStatus GetNetworkStatus(NetworkType type) const;

    /// No message is a default one. Nothing is sent without a connection.
    template <GeneratedMessage T>
    void SendMsg(NetworkType type, const std::shared_ptr<T>& message = nullptr) {
        SendMsg(type, message ? *message : T::default_instance());
    }
    template <GeneratedMessage T>
    void SendMsg(NetworkType type, const T& message) {
        if (const auto handler = handlerMap.GetOr(type)) handler->SendMsg(&message);
    }

    /// None when there is none yet and `create` is false.
    std::shared_ptr<NetworkHandler> GetNetworkHandler(NetworkType type, bool create);
    /// Closes every connection, without events.
    void Dispose() override;

    NetworkHandler::StatusEvent OnConnectCallback;
    NetworkHandler::StatusEvent OnDisConnectCallback;
    NetworkHandler::StatusEvent OnReConnectCallback;
    NetworkHandler::MessageEvent OnMessageCallback;

private:
    OrderedMap<NetworkType, std::shared_ptr<NetworkHandler>> handlerMap;
    std::shared_ptr<NetworkService> networkService;
};

}  // namespace qz
