#pragma once

#include "frame/net/socket/AService.h"
#include "runtime/OrderedMap.h"

namespace qz {

class WChannel;

/// The service of WebSocket channels; an address is a "ws" or "wss" URL.
class WService : public AService {
    QZ_TYPE(WService, AService, "QZFrame.WService")

public:
    std::shared_ptr<AChannel> ConnectChannel(const std::string& address) override;
    std::shared_ptr<AChannel> GetChannel(std::int64_t id) const override;
    void Remove(std::int64_t id) override;

private:
    OrderedMap<std::int64_t, std::shared_ptr<WChannel>> channels;
};

}  // namespace qz
