#include <thread>

#include "bench/Bars.h"
#include "frame/net/game/NetworkController.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/GamePeer.h"

namespace qz::bench {
namespace {

constexpr double kFrameSeconds = 1.0 / 45;

/// The running framework with a scrambled main connection to the Python game server, stepped in real time.
class Connection {
public:
    Connection() {
        test::StartFramework(sandbox_);
        const auto model = InstanceManager::GetModel<NetworkModel>();
        model->isEncrypt = true;
        model->encryptKey = "bench key";
        model->RegistMessage({{test::GamePeer::kPing, MessageType::Of<test::Ping>()},
                              {test::GamePeer::kPong, MessageType::Of<test::Pong>()}});
        network_->OnMessageCallback += [this](NetworkType, const MessageType&, const auto& message) {
            const auto pong = Cast<test::Pong>(message);
            if (pong && pong->number() == kFirstNumber + received++) ++inOrder;
        };
        network_->ConnectNet(NetworkType::Main, peer_.Url());
        if (!sandbox_.StepUntil(
                [&] { return network_->GetNetworkStatus(NetworkType::Main) == NetworkStatus::Connected; })) {
            throw IOException("No connection to the game peer");
        }
    }

    /// 100 bytes as a frame: the id, 93 characters and a number of two bytes.
    void Send(int count) {
        for (int i = 0; i < count; ++i) {
            test::Ping ping;
            ping.set_text(std::string(93, 'a' + i % 26));
            ping.set_number(kFirstNumber + sent++);
            network_->SendMsg(NetworkType::Main, ping);
        }
    }

    /// Runs frames at 45 a second until all that were sent have come back, and gives their number.
    int FramesToEcho() {
        auto next = std::chrono::steady_clock::now();
        int frames = 0;
        while (received < sent) {
            if (++frames > 45 * 30) throw IOException("The echoes stopped coming");
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(kFrameSeconds));
            std::this_thread::sleep_until(next);
            sandbox_.Step(1, kFrameSeconds);
        }
        return frames;
    }

    static constexpr int kFirstNumber = 128;
    int sent = 0;
    int received = 0;
    /// Replies that came in the order of their requests.
    int inOrder = 0;

private:
    test::Sandbox sandbox_;
    test::GamePeer peer_{{.key = "bench key", .isQuiet = true}};
    std::shared_ptr<NetworkController> network_ = InstanceManager::GetController<NetworkController>();
};

}  // namespace

QZ_BENCHMARK(GameMessagesEchoed) {
    Connection connection;
    int worstSingle = 0;
    for (int i = 0; i < 20; ++i) {
        connection.Send(1);
        worstSingle = std::max(worstSingle, connection.FramesToEcho());
    }
    AtMost("Frames until a single reply, worst of 20", worstSingle, 2, "frames");

    const int before = connection.inOrder;
    connection.Send(10'000);
    const double seconds = connection.FramesToEcho() * kFrameSeconds;
    AtMost("10,000 scrambled 100-byte messages echoed", seconds, 2, "s");
    AtLeast("Of them in order", connection.inOrder - before, 10'000, "messages");
}

}  // namespace qz::bench
