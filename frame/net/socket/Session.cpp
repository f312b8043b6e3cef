#include "frame/net/socket/Session.h"

#include "frame/core/log/Log.h"

namespace qz {

Session::Session(std::shared_ptr<AChannel> onChannel) : channel(std::move(onChannel)) {
    if (!channel) throw ArgumentNullException("channel");
}

void Session::OnConstructed() {
    QZObject::OnConstructed();
    channel->ReadCallback += {this, &Session::OnRead};
}

void Session::OnRead(const MessageStream& stream) {
    const auto dispatcher = messageDispatcher;
    if (!dispatcher) return;
    try {
        dispatcher->Dispatch(*this, 0, stream.buffer, 0, stream.length);
    } catch (const std::exception& error) {
        Log::Error("Session OnRead ERROR:{0}\n{1} @{2}", ExceptionText(error), ExceptionTrace(error), ToString());
    }
}

void Session::Dispose() {
    if (IsDisposed()) return;
    const auto self = Pin(this);
    QZObject::Dispose();
    channel->Dispose();
    messageDispatcher = nullptr;
}

}  // namespace qz
