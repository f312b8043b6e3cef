#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "frame/net/game/NetworkController.h"
#include "frame/net/game/SendBuffer.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/GamePeer.h"

namespace qz {
namespace {

using test::GamePeer;
using testing::ElementsAre;
using testing::StartsWith;

std::shared_ptr<test::Ping> Ping(std::int64_t number, const std::string& text) {
    auto ping = std::make_shared<test::Ping>();
    ping->set_number(number);
    ping->set_text(text);
    return ping;
}

/// The main connection to a scripted game server, with its events recorded as "event@seconds".
class GameConnection : public test::FrameworkTest {
protected:
    void Use(const GamePeer::Options& options, bool isAutoReconnect = false) {
        peer.emplace(options);
        model->isEncrypt = !options.key.empty();
        model->encryptKey = options.key;
        model->isAutoReconnect = isAutoReconnect;
        model->RegistMessage({{GamePeer::kPing, MessageType::Of<test::Ping>()},
                              {GamePeer::kPong, MessageType::Of<test::Pong>()},
                              {GamePeer::kBlob, MessageType::Of<test::Blob>()},
                              {GamePeer::kHeartbeatRequest, MessageType::Of<test::HeartbeatRequest>()},
                              {GamePeer::kHeartbeatReply, MessageType::Of<test::HeartbeatReply>()}});
        network->OnConnectCallback += [this](NetworkType) { Note("connect"); };
        network->OnDisConnectCallback += [this](NetworkType) { Note("disconnect"); };
        network->OnReConnectCallback += [this](NetworkType) { Note("reconnect"); };
        network->OnMessageCallback += [this](NetworkType type, const MessageType& kind, const auto& message) {
            EXPECT_EQ(type, NetworkType::Main);
            EXPECT_EQ(kind.FullName(), message->GetTypeName());
            messages.push_back(message);
        };
    }

    bool Connect() {
        network->ConnectNet(NetworkType::Main, peer->Url());
        return StepUntil([&] { return Status() == NetworkStatus::Connected; });
    }

    NetworkStatus Status() const { return network->GetNetworkStatus(NetworkType::Main); }
    void Note(const std::string& event) {
        NoteFailedAttempts();
        events.push_back(Format("{0}@{1:F0}", event, engine::Time::Real() - start));
    }
    void NoteFailedAttempts() {
        if (const int failures = TakeLogs("[WChannel] ConnectAsync:")) {
            events.push_back(Format("{0} failed@{1:F0}", failures, engine::Time::Real() - start));
        }
    }
    bool PeerSays(std::string_view text) { return peer->Process().WaitForOutput(text, 10); }

    /// Steps for that long, noting each connection attempt that fails.
    void StepNotingAttempts(double seconds) {
        NoteFailedAttempts();
        for (double left = seconds; left > 0; left -= kFrameSeconds) {
            // Each frame leaves the loopback's refusal time to arrive.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
            NoteFailedAttempts();
        }
    }

    std::shared_ptr<NetworkModel> model = InstanceManager::GetModel<NetworkModel>();
    std::shared_ptr<NetworkController> network = InstanceManager::GetController<NetworkController>();
    std::optional<GamePeer> peer;
    std::vector<std::string> events;
    std::vector<std::shared_ptr<IMessage>> messages;
    double start = engine::Time::Real();
};

TEST_F(GameConnection, ThePeerReadsOurScrambledFramesAndWeReadItsOwnFragmentedToo) {
    Use({.key = "k\xC3\xA9y7"});
    ASSERT_TRUE(Connect());
    network->SendMsg(NetworkType::Main, Ping(7, "hello, server"));
    network->SendMsg(NetworkType::Main, Ping(-1, "fragmented " + std::string(300, 'x')));
    network->SendMsg<test::Ping>(NetworkType::Main);
    network->SendMsg(NetworkType::Main, test::HeartbeatRequest());

    ASSERT_TRUE(StepUntil([&] { return messages.size() == 4; }));
    EXPECT_TRUE(PeerSays("ping 7 hello, server\nping -1 fragmented x"));
    EXPECT_TRUE(PeerSays("ping 0 \n"));
    // Registered as -2, so sent as 0xFF 0xFE.
    EXPECT_TRUE(PeerSays("heartbeat 0.0\n"));
    const auto first = Cast<test::Pong>(messages[0]);
    const auto second = Cast<test::Pong>(messages[1]);
    const auto empty = Cast<test::Pong>(messages[2]);
    ASSERT_TRUE(first && second && empty);
    EXPECT_EQ(first->text(), "hello, server");
    EXPECT_EQ(first->number(), 7);
    EXPECT_EQ(second->text(), "fragmented " + std::string(300, 'x'));
    EXPECT_EQ(empty->ByteSizeLong(), 0u);
    const auto reply = Cast<test::HeartbeatReply>(messages[3]);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->servertime(), GamePeer::kServerTime);
    // One connection, whenever it came up on a loaded machine.
    EXPECT_THAT(events, ElementsAre(StartsWith("connect@")));
}

TEST_F(GameConnection, DropsWhatItCannotDecodeAndLogsAllButIgnoredIds) {
    Use({});
    ASSERT_TRUE(Connect());
    model->RemoveMessage({{GamePeer::kPong, MessageType::Of<test::Pong>()}});
    network->SendMsg(NetworkType::Main, Ping(1, "unregistered reply"));
    ASSERT_TRUE(StepUntil([&] { return TakeLogs("没有注册对应的网络消息类型：4661") == 1; }));

    model->LogIgnoreByMsgId.insert(0x1235);
    network->SendMsg(NetworkType::Main, Ping(2, "ignored reply"));
    ASSERT_TRUE(PeerSays("ping 2 ignored reply"));
    StepFor(0.5);

    // The blob's bytes 0, 1, 2... are id 1 and then a field numbered 0, which no message has.
    model->RegistMessage({{1, MessageType::Of<test::Other>()}});
    test::Blob blob;
    blob.set_size(10);
    network->SendMsg(NetworkType::Main, blob);
    ASSERT_TRUE(
        StepUntil([&] { return TakeLogs("解析消息出错，请检查是否添加消息侦听.ID：1 Type：qz.test.Other。") == 1; }));

    model->RemoveMessage({{GamePeer::kPing, MessageType::Of<test::Ping>()}});
    network->SendMsg(NetworkType::Main, Ping(3, "unregistered request"));
    EXPECT_EQ(TakeLogs("没有注册对应的网络消息类型：qz.test.Ping"), 1);
    EXPECT_THAT(messages, testing::IsEmpty());
    EXPECT_EQ(Status(), NetworkStatus::Connected);
}

TEST_F(GameConnection, MatchesReceivedIdsAsUnsignedPatterns) {
    Use({});
    model->RegistMessage({{-32768, MessageType::Of<test::Other>()}});
    ASSERT_TRUE(Connect());
    for (const int head : {0x8000, 0xFFFF}) {
        test::Blob blob;
        blob.set_size(2);
        blob.set_head(head);
        network->SendMsg(NetworkType::Main, blob);
    }
    ASSERT_TRUE(StepUntil([&] { return TakeLogs("没有注册对应的网络消息类型：65535") == 1; }));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(Cast<test::Other>(messages[0]));
}

TEST_F(GameConnection, AnEmptyScramblingKeyFailsTheSendBeforeAnythingIsQueued) {
    Use({});
    model->isEncrypt = true;
    ASSERT_TRUE(Connect());
    EXPECT_THROW(network->SendMsg(NetworkType::Main, Ping(1, "never")), ArgumentException);
    StepFor(0.5);
    EXPECT_FALSE(Contains(peer->Process().Output(), "ping"));
}

TEST_F(GameConnection, ALostConnectionReconnectsAtOnceThenTwiceTwoSecondsApartThenGivesUp) {
    Use({}, true);
    ASSERT_TRUE(Connect());
    events.clear();
    start = engine::Time::Real();
    peer->Kill();
    StepNotingAttempts(8);
    EXPECT_THAT(events, ElementsAre("reconnect@0", "1 failed@0", "1 failed@2", "1 failed@4", "disconnect@4"));
    EXPECT_EQ(TakeLogs("Socket DisConnect, 错误Id: "), 4);
    TakeLogs("WChannel StartRecv ERROR:");
    EXPECT_EQ(Status(), NetworkStatus::None);

    // The count is back at 0: the next loss is again tried at once.
    peer.emplace(GamePeer::Options{.port = peer->Port()});
    network->ReConnect(NetworkType::Main);
    ASSERT_TRUE(StepUntil([&] { return Status() == NetworkStatus::Connected; }));
}

TEST_F(GameConnection, AFirstConnectThatFailsIsTriedTwiceMoreWithoutTheReconnectEvent) {
    Use({}, true);
    peer->Kill();
    network->ConnectNet(NetworkType::Main, peer->Url());
    StepNotingAttempts(8);
    EXPECT_THAT(events, ElementsAre("1 failed@0", "1 failed@2", "1 failed@4", "disconnect@4"));
    EXPECT_EQ(TakeLogs("Socket DisConnect, 错误Id: 103004"), 3);
}

TEST_F(GameConnection, WithoutAutomaticReconnectALossIsADisconnectAtOnce) {
    Use({});
    ASSERT_TRUE(Connect());
    peer->Kill();
    StepNotingAttempts(4);
    EXPECT_THAT(events, ElementsAre("connect@0", "disconnect@0"));
    EXPECT_EQ(TakeLogs("Socket DisConnect"), 1);
    TakeLogs("WChannel StartRecv ERROR:");
}

TEST_F(GameConnection, ClosingOrDisposingDuringTheRetryWaitEndsTheReconnecting) {
    for (const bool disposes : {false, true}) {
        Use({}, true);
        network->ConnectNet(NetworkType::Main, "ws://127.0.0.1:1/");
        ASSERT_TRUE(StepUntil([&] { return TakeLogs("Socket DisConnect") == 1; }));
        EXPECT_EQ(TakeLogs("[WChannel] ConnectAsync:"), 1);
        // No session is left to close, so no event is raised either.
        if (disposes) {
            network->GetNetworkHandler(NetworkType::Main, false)->Dispose();
        } else {
            network->Close(NetworkType::Main, true);
        }
        StepNotingAttempts(6);
        EXPECT_THAT(events, testing::IsEmpty()) << disposes;
        EXPECT_EQ(TakeLogs("Socket DisConnect"), 0) << disposes;
        network->Dispose();
        network = InstanceManager::GetController<NetworkController>();
    }
}

TEST_F(GameConnection, AListenerMayDisposeTheConnectionsFromInsideTheReconnectEvent) {
    Use({}, true);
    network->OnReConnectCallback += [this](NetworkType) { network->Dispose(); };
    ASSERT_TRUE(Connect());
    peer->Kill();
    StepNotingAttempts(6);
    EXPECT_THAT(events, ElementsAre("connect@0", "reconnect@0"));
    EXPECT_EQ(TakeLogs("Socket DisConnect"), 1);
    TakeLogs("WChannel StartRecv ERROR:");
}

TEST_F(GameConnection, CloseRaisesTheDisconnectEventOnlyForASession) {
    Use({});
    network->Close(NetworkType::Main, true);
    EXPECT_EQ(network->GetNetworkHandler(NetworkType::Main, false), nullptr);
    ASSERT_TRUE(Connect());
    network->Close(NetworkType::Main, true);
    network->Close(NetworkType::Main, true);
    // Once each, whenever the connection came up on a loaded machine.
    EXPECT_THAT(events, ElementsAre(StartsWith("connect@"), StartsWith("disconnect@")));
    EXPECT_EQ(Status(), NetworkStatus::None);
    // Sending without a session does nothing, and says nothing.
    network->SendMsg(NetworkType::Main, Ping(1, "nowhere"));
    network->SendMsg(NetworkType::Chat, Ping(1, "nowhere"));
}

TEST_F(GameConnection, DisposedWhileTheApplicationQuitsItClosesWithACloseFrame) {
    Use({});
    ASSERT_TRUE(Connect());
    engine::Application::Get().Quit();
    network->Dispose();
    engine::FrameLoop::Shutdown();
    EXPECT_TRUE(PeerSays("closed 1001 \n"));
}

TEST_F(GameConnection, ReconnectingWithoutAClosedConnectionOnlyLogs) {
    Use({});
    network->ReConnect(NetworkType::Main);
    EXPECT_EQ(TakeLogs("无法重连,请检查网络情况.Network Type：Main"), 1);
    ASSERT_TRUE(Connect());
    network->GetNetworkHandler(NetworkType::Main, false)->ReConnect(true);
    EXPECT_EQ(TakeLogs("无法重连,请检查网络情况.Network Name：Main Status：Connected"), 1);
    network->AutoStartReconnect();
    ASSERT_TRUE(StepUntil([&] { return Status() == NetworkStatus::Connected; }));
    EXPECT_THAT(events, ElementsAre("connect@0", "disconnect@0", "connect@0"));
}

TEST_F(GameConnection, ListenersMayCloseTheConnectionFromInsideItsEvents) {
    Use({.key = "key"});
    network->OnMessageCallback +=
        [this](NetworkType, const MessageType&, const auto&) { network->Close(NetworkType::Main, true); };
    ASSERT_TRUE(Connect());
    for (int i = 0; i < 3; ++i) network->SendMsg(NetworkType::Main, Ping(i, "fragment"));
    ASSERT_TRUE(StepUntil([&] { return Status() == NetworkStatus::None; }));
    StepFor(0.5);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_THAT(events, ElementsAre("connect@0", "disconnect@0"));
}

TEST(NetworkModel, AnIdKeepsItsFirstTypeAndATypeHasOneId) {
    NetworkModel model;
    model.AddMessage({{1, MessageType::Of<test::Ping>()}, {2, MessageType::Of<test::Pong>()}});
    model.AddMessage({{1, MessageType::Of<test::Blob>()}});
    EXPECT_EQ(model.IdToTypeMap.At(1), MessageType::Of<test::Ping>());
    EXPECT_FALSE(model.TypeToIdMap.Contains(MessageType::Of<test::Blob>()));
    EXPECT_THROW(model.AddMessage({{3, MessageType::Of<test::Blob>()}, {4, MessageType::Of<test::Ping>()}}),
                 ArgumentException);
    EXPECT_EQ(model.TypeToIdMap.At(MessageType::Of<test::Blob>()), 3) << "entries before the failing one stay";
    model.RemoveMessage({{1, MessageType::Of<test::Pong>()}, {9, MessageType::Of<test::Pong>()}});
    EXPECT_FALSE(model.IdToTypeMap.Contains(1));
    EXPECT_FALSE(model.TypeToIdMap.Contains(MessageType::Of<test::Ping>()));
    EXPECT_TRUE(model.TypeToIdMap.Contains(MessageType::Of<test::Pong>()));
}

TEST(NetworkHandler, WritesMessagesAsJsonWithTheirDefaultValues) {
    EXPECT_EQ(NetworkHandler::IMessageToStringWithDefaultValues(Ping(0, "").get()), R"({"text":"","number":"0"})");
    EXPECT_THROW(NetworkHandler::IMessageToStringWithDefaultValues(nullptr), ArgumentNullException);
}

/// Reserves and completes frames as a channel would, and checks that no frame is written over a waiting one.
TEST(SendBuffer, NeverHandsOutRoomThatAWaitingFrameHolds) {
    struct Case {
        std::string name;
        std::vector<int> sizes;
        /// How many frames wait at most before the oldest is sent.
        std::size_t waiting;
    };
    const std::vector<Case> cases{
        {"one at a time", {100, 5119, 5120, 3, 6000, 2}, 1},
        {"two that wrap", {3000, 1500, 3000, 3000, 200}, 2},
        {"two that grow", {3000, 3000, 4000, 9000, 9000}, 2},
        {"many small", std::vector<int>(200, 700), 6},
    };
    for (const Case& c : cases) {
        SendBuffer buffer;
        std::deque<ByteSegment> queued;
        for (const int size : c.sizes) {
            const ByteSegment segment = buffer.Reserve(size);
            ASSERT_EQ(segment.count, size) << c.name;
            ASSERT_LE(segment.offset + size, CountOf(*segment.array)) << c.name;
            for (const ByteSegment& other : queued) {
                const bool overlaps = other.array == segment.array && segment.offset < other.offset + other.count &&
                                      other.offset < segment.offset + size;
                ASSERT_FALSE(overlaps) << c.name << ": " << segment.offset << " over " << other.offset;
            }
            queued.push_back(segment);
            if (queued.size() < c.waiting) continue;
            buffer.Complete(queued.front());
            queued.pop_front();
        }
    }
}

TEST(SendBuffer, ReusesItsArrayOnceEverythingIsSent) {
    SendBuffer buffer;
    const ByteSegment first = buffer.Reserve(4000);
    buffer.Complete(first);
    const ByteSegment second = buffer.Reserve(5119);
    EXPECT_EQ(second.array, first.array);
    EXPECT_EQ(second.offset, 0);
    EXPECT_EQ(CountOf(*second.array), 5120);
}

}  // namespace
}  // namespace qz
