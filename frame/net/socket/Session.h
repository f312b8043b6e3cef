#pragma once

#include "frame/net/socket/AChannel.h"
#include "frame/net/socket/MessageDispatcher.h"

namespace qz {

/// Binds a channel to the dispatcher of its messages, which all arrive with opcode 0 and offset 0.
class Session : public QZObject {
    QZ_TYPE(Session, QZObject, "QZFrame.Session")

public:
    /// Throws ArgumentNullException without a channel.
    explicit Session(std::shared_ptr<AChannel> onChannel);

    int Error() const { return channel->Error; }
    void SetError(int code) { channel->Error = code; }

    void Start() { channel->Start(); }
    void Send(ByteSegment segment) { channel->Send(std::move(segment)); }
    void AddErrorCallback(AChannel::ErrorEvent::Listener callback) { channel->ErrorCallback += std::move(callback); }
    /// A dispatcher that throws is logged, and costs only that message.
    void OnRead(const MessageStream& stream);
    /// Disposes the channel too.
    void Dispose() override;

    const std::shared_ptr<AChannel> channel;
    std::shared_ptr<IMessageDispatcher> messageDispatcher;

protected:
    void OnConstructed() override;
};

}  // namespace qz
