#pragma once

#include "frame/net/socket/AService.h"
#include "frame/net/socket/Session.h"
#include "runtime/OrderedMap.h"

namespace qz {

enum class NetworkProtocol { KCP, TCP, WebSocket };
QZ_ENUM(NetworkProtocol, "QZFrame.NetworkProtocol", KCP, TCP, WebSocket)

/// Owns a channel service and the sessions on its channels. A session that has failed stays until it is removed.
class NetworkService : public QZObject {
    QZ_TYPE(NetworkService, QZObject, "QZFrame.NetworkService")

public:
    /// Only WebSocket gives a channel service.
    void init(NetworkProtocol protocol);

    /// A session whose channel has begun to connect. Throws InvalidOperationException without a channel service.
    std::shared_ptr<Session> Create(const std::string& address, AChannel::ErrorEvent::Listener errorCallback = nullptr);
    /// A session, without a dispatcher, for a channel that exists already.
    std::shared_ptr<Session> OnAccept(std::shared_ptr<AChannel> channel) { return Add(std::move(channel), nullptr); }

    int Count() const { return sessions.Count(); }
    std::shared_ptr<Session> Get(std::int64_t id) const { return sessions.GetOr(id); }
    /// Forgets the session and then disposes it.
    virtual void Remove(std::int64_t id);

    // These do nothing without the session.
    void Send(const std::shared_ptr<Session>& session, Bytes bytes);
    void Send(std::int64_t id, Bytes bytes) { Send(Get(id), std::move(bytes)); }
    void AddErrorCallback(std::int64_t id, AChannel::ErrorEvent::Listener callback);

    void Dispose() override;

    std::shared_ptr<AService> Service;
    /// Given to every session that Create makes.
    std::shared_ptr<IMessageDispatcher> MessageDispatcher;

private:
    std::shared_ptr<Session> Add(std::shared_ptr<AChannel> channel, std::shared_ptr<IMessageDispatcher> dispatcher);

    OrderedMap<std::int64_t, std::shared_ptr<Session>> sessions;
};

}  // namespace qz
