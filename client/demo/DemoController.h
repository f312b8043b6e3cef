#pragma once

#include "frame/core/model/QZController.h"
#include "frame/core/model/QZModel.h"
#include "frame/net/socket/AChannel.h"
#include "runtime/json/Json.h"

namespace qz {

/// The demo's controller: a reachability probe and a channel's first steps.
class DemoController : public QZController {
    QZ_TYPE(DemoController, QZController, "QZClient.DemoController")

public:
    /// Deployment values of the demo; none is built in.
    static inline std::string probeUrl;
    static inline std::int64_t testUid = 0;
    /// 40 lower-case hexadecimal characters.
    static inline std::string testToken;

    /// Fetches the probe page and hands its body to `cb`. Also makes sure the network controller exists.
    void test(Delegate<void(const std::string&)> cb);
    void onChannelCreatedCallback(const std::shared_ptr<AChannel>& channel);
    /// Builds the sample login message, which is not sent, and starts the heartbeat.
    void onChannelConnectedCallback(const std::shared_ptr<AChannel>& channel);

    /// The message that the last connection built.
    Json loginMessage;
};

class DemoModel : public QZModel {
    QZ_TYPE(DemoModel, QZModel, "QZClient.DemoModel")
};

}  // namespace qz
