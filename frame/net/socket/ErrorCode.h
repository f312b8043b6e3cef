#pragma once

namespace qz {

/// What a channel reports. To its owner every one of them means that the connection is lost.
class ErrorCode {
public:
    static constexpr int ERR_Success = 0;
    /// The peer sent a close message.
    static constexpr int ERR_WebsocketPeerReset = 103001;
    static constexpr int ERR_WebsocketMessageTooBig = 103002;
    /// Never raised.
    static constexpr int ERR_WebsocketError = 103003;
    static constexpr int ERR_WebsocketConnectError = 103004;
    static constexpr int ERR_WebsocketSendError = 103005;
    static constexpr int ERR_WebsocketRecvError = 103006;
};

}  // namespace qz
