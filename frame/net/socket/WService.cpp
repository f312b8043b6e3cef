#include "frame/net/socket/WService.h"

#include "frame/net/socket/WChannel.h"

namespace qz {

std::shared_ptr<AChannel> WService::ConnectChannel(const std::string& address) {
    const auto channel = New<WChannel>(std::make_unique<engine::WebSocket>(), this);
    channels.Add(channel->Id(), channel);
    OnChannelCreated(*channel);
    channel->ConnectAsync(address);
    return channel;
}

std::shared_ptr<AChannel> WService::GetChannel(std::int64_t id) const {
    return channels.GetOr(id);
}

void WService::Remove(std::int64_t id) {
    const auto channel = channels.GetOr(id);
    if (channels.Remove(id)) channel->Dispose();
}

}  // namespace qz
