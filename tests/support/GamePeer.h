#pragma once

#include "support/GameMessages.pb.h"
#include "tests/support/ChildProcess.h"

namespace qz::test {

/// The scripted game server of game_peer.py, with Python's own WebSocket and protobuf, on a free loopback port.
/// It scrambles with `key` unless that is empty, echoes a Ping as a Pong, answers a Blob with that many bytes and a
/// HeartbeatRequest with a HeartbeatReply at kServerTime. Its output names each frame and close that it has seen.
class GamePeer {
public:
    static constexpr std::int16_t kPing = 0x1234;
    static constexpr std::int16_t kPong = 0x1235;
    static constexpr std::int16_t kBlob = 0x0101;
    /// Travels as 0xFFFE.
    static constexpr std::int16_t kHeartbeatRequest = -2;
    static constexpr std::int16_t kHeartbeatReply = 0x0202;
    static constexpr double kServerTime = 1'700'000'000;

    struct Options {
        std::string key;
        bool answersHeartbeats = true;
        /// 0 for a free one.
        int port = 0;
        /// Prints only its port.
        bool isQuiet = false;
        /// For "wss": the PEM files of its certificate and key.
        std::string certificate;
        std::string keyFile;
    };

    explicit GamePeer(const Options& options);
    GamePeer() : GamePeer(Options{}) {}

    int Port() const { return port_; }
    std::string Url() const { return scheme_ + "://127.0.0.1:" + std::to_string(port_) + "/game"; }
    ChildProcess& Process() { return *process_; }
    /// Ends it at once, as a crash would.
    void Kill();

private:
    int port_ = 0;
    std::string scheme_ = "ws";
    std::optional<ChildProcess> process_;
};

}  // namespace qz::test
