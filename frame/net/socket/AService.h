#pragma once

#include "frame/net/socket/AChannel.h"

namespace qz {

/// Makes the channels of one protocol and keeps them by id. Disposing it leaves them open: their sessions close them.
class AService : public QZObject {
    QZ_TYPE(AService, QZObject, "QZFrame.AService")

public:
    /// Returns at once, with the channel still connecting.
    virtual std::shared_ptr<AChannel> ConnectChannel(const std::string& address) = 0;
    virtual std::shared_ptr<AChannel> GetChannel(std::int64_t id) const = 0;
    /// Forgets the channel and then disposes it.
    virtual void Remove(std::int64_t id) = 0;
    /// For a protocol that has to be polled; WebSocket does not.
    virtual void Update() {}

    void OnChannelCreated(AChannel& channel) { OnChannelCreatedCallback(channel); }
    void OnChannelConnected(AChannel& channel) { OnChannelConnectedCallback(channel); }

    Event<AChannel&> OnChannelCreatedCallback;
    Event<AChannel&> OnChannelConnectedCallback;
};

}  // namespace qz
