#include "frame/net/socket/NetworkService.h"

#include "frame/net/socket/WService.h"
#include "runtime/Numeric.h"

namespace qz {

void NetworkService::init(NetworkProtocol protocol) {
    if (protocol == NetworkProtocol::WebSocket) Service = New<WService>();
}

std::shared_ptr<Session> NetworkService::Create(const std::string& address,
                                                AChannel::ErrorEvent::Listener errorCallback) {
    const auto service = Service;
    if (!service) throw InvalidOperationException("The network service has no channel service");
    auto channel = service->ConnectChannel(address);
    channel->ErrorCallback += std::move(errorCallback);
    return Add(std::move(channel), MessageDispatcher);
}

std::shared_ptr<Session> NetworkService::Add(std::shared_ptr<AChannel> channel,
                                             std::shared_ptr<IMessageDispatcher> dispatcher) {
    const auto session = New<Session>(std::move(channel));
    session->messageDispatcher = std::move(dispatcher);
    sessions.Add(session->Id(), session);
    session->Start();
    return session;
}

void NetworkService::Remove(std::int64_t id) {
    const auto session = Get(id);
    if (sessions.Remove(id)) session->Dispose();
}

void NetworkService::Send(const std::shared_ptr<Session>& session, Bytes bytes) {
    if (!session) return;
    const int count = CountOf(bytes);
    session->Send({std::make_shared<Bytes>(std::move(bytes)), 0, count});
}

void NetworkService::AddErrorCallback(std::int64_t id, AChannel::ErrorEvent::Listener callback) {
    if (const auto session = Get(id)) session->AddErrorCallback(std::move(callback));
}

void NetworkService::Dispose() {
    const auto self = Pin(this);
    MessageDispatcher = nullptr;
    for (const auto& [id, session] : std::exchange(sessions, {})) session->Dispose();
    if (const auto service = std::exchange(Service, nullptr)) service->Dispose();
    QZObject::Dispose();
}

}  // namespace qz
