/*
 * Drives WebSocket channels through a network service and its sessions against a peer that runs as
 * a process of its own, and checks address parsing at the end. Requests are protobuf messages
 * behind a two-byte id; the dispatcher records what comes back in received, and the callback given
 * to Create records error codes in errors. Work proceeds while the test steps, so tests wait with
 * StepUntil for what must come and use StepFor to give unwanted errors or messages time to appear.
 * The peer's own output shows what reached the other side.
 */
#include "frame/net/socket/NetworkHelper.h"
#include "frame/net/socket/NetworkService.h"
#include "runtime/text/Text.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/GamePeer.h"

namespace qz {
namespace {

using test::GamePeer;

// The id goes out with its high byte first, so 0x0102 becomes 01 02, followed directly by the
// message.
Bytes Frame(std::int16_t id, const google::protobuf::Message& message) {
    Bytes frame{static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id)};
    const std::string body = message.SerializeAsString();
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

// The answer has size bytes, where the byte at position i is i % 251. A fragment of 0 leaves the
// message in one piece, and a size of -1 makes the peer close the connection.
Bytes BlobRequest(int size, int fragment = 0) {
    test::Blob blob;
    blob.set_size(size);
    blob.set_fragment(fragment);
    return Frame(GamePeer::kBlob, blob);
}

Bytes PingFrame(std::int64_t number, const std::string& text) {
    test::Ping ping;
    ping.set_number(number);
    ping.set_text(text);
    return Frame(GamePeer::kPing, ping);
}

/// A network service whose sessions record what they receive, and the error codes of their channels.
class WChannelTest : public test::FrameworkTest {
protected:
    WChannelTest() {
        network->init(NetworkProtocol::WebSocket);
        network->MessageDispatcher = New<MessageDispatcher>(
            MessageCallBack([this](std::int64_t, std::uint32_t opcode, Bytes& bytes, int offset, int length) {
                EXPECT_EQ(opcode, 0u);
                EXPECT_EQ(offset, 0);
                // Copies length bytes and not the whole buffer, whose size is not taken to be that
                // of the message.
                received.emplace_back(bytes.begin(), bytes.begin() + length);
                // Runs after the message is recorded, so a hook that throws or removes the session
                // does not lose the record.
                if (onReceived) onReceived();
            }));
    }

    std::shared_ptr<Session> Open(const std::string& url) {
        return network->Create(url, [this](AChannel& channel, int code) {
            // The channel must already carry the code when its callback runs.
            EXPECT_EQ(channel.Error, code);
            errors.push_back(code);
        });
    }

    bool Sees(std::string_view text) {
        return StepUntil([&] { return Contains(peer.Process().Output(), text); });
    }

    GamePeer peer;
    std::shared_ptr<NetworkService> network = New<NetworkService>();
    std::vector<Bytes> received;
    std::vector<int> errors;
    Action onReceived;
};

TEST_F(WChannelTest, SendsWhatWasQueuedWhileConnectingInOrderAndDeliversWholeMessages) {
    const auto session = Open(peer.Url());
    std::vector<int> sent;
    session->channel->SendCallback += [&](const ByteSegment& segment) { sent.push_back(segment.count); };
    const auto first = std::make_shared<Bytes>(PingFrame(1, "first"));
    const auto second = std::make_shared<Bytes>(PingFrame(2, "second, and longer"));
    // Both messages are handed over before the first step, while the connection is still being
    // made, so they have to be queued.
    session->Send({first, 0, CountOf(*first)});
    session->Send({second, 0, CountOf(*second)});

    ASSERT_TRUE(StepUntil([&] { return received.size() == 2; }));
    EXPECT_THAT(sent, testing::ElementsAre(CountOf(*first), CountOf(*second)));
    EXPECT_TRUE(Contains(peer.Process().Output(), "ping 1 first\nping 2 second, and longer\n"));
    test::Pong pong;
    // The first two bytes are the id and have to be skipped before parsing.
    ASSERT_TRUE(pong.ParseFromArray(received[1].data() + 2, CountOf(received[1]) - 2));
    EXPECT_EQ(pong.text(), "second, and longer");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(WChannelTest, DeliversMessagesBelowTheLimitWholeInOneOrManyFragments) {
    const auto session = Open(peer.Url());
    // 5120 fills the first buffer exactly; the others need it grown once or more.
    const std::vector<std::pair<int, int>> sizes{{1, 0},     {5120, 0},    {5121, 1000}, {40000, 4096},
                                                 {65535, 0}, {65535, 777}, {3, 0}};
    // Requests follow each other without waiting, so a buffer grown for one message is followed by
    // smaller ones, down to 3 bytes, whose length must not be taken from the earlier ones. 65535
    // is the longest message that gets through.
    for (const auto& [size, fragment] : sizes) network->Send(session, BlobRequest(size, fragment));

    ASSERT_TRUE(StepUntil([&] { return received.size() == sizes.size(); }));
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        ASSERT_EQ(CountOf(received[i]), sizes[i].first);
        // The pattern repeats after 251 bytes, which divides none of the fragment sizes used here.
        // A piece put 4096 bytes too far, for example, would be off by 80 in its values.
        for (int at = 0; at < sizes[i].first; ++at) ASSERT_EQ(received[i][at], at % 251) << "message " << i;
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

// A message of exactly 65536 bytes is already refused, one byte more than the longest that is
// delivered whole. Nothing of it may reach the dispatcher.
TEST_F(WChannelTest, ClosesWith1009AtTheLimitWithoutReceivingTheRest) {
    struct Case {
        int size;
        int fragment;
    };
    // However long the message is, the close names the 65536 bytes at which receiving stopped.
    for (const Case& c : {Case{65536, 0}, Case{1 << 20, 4096}}) {
        // Hides the fixture's peer, so each case reads the output of its own process and finds no
        // close line from the case before.
        GamePeer peer;
        received.clear();
        errors.clear();
        const auto session = Open(peer.Url());
        network->Send(session, BlobRequest(c.size, c.fragment));
        ASSERT_TRUE(StepUntil([&] { return !errors.empty(); })) << c.size;
        EXPECT_THAT(errors, testing::ElementsAre(ErrorCode::ERR_WebsocketMessageTooBig));
        EXPECT_TRUE(peer.Process().WaitForOutput("closed 1009 message too big: 65536\n")) << peer.Process().Output();
        EXPECT_THAT(received, testing::IsEmpty());
        network->Remove(session->Id());
    }
}

TEST_F(WChannelTest, ReportsAServerCloseAsPeerResetAndDispatchesNothingForIt) {
    const auto session = Open(peer.Url());
    // A size of -1 asks the peer to close instead of answering.
    network->Send(session, BlobRequest(-1));
    ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
    // Time for a second error or a stray message to show up; the error must stay the only event.
    StepFor(0.5);
    EXPECT_THAT(errors, testing::ElementsAre(ErrorCode::ERR_WebsocketPeerReset));
    EXPECT_THAT(received, testing::IsEmpty());
    // After its error the session stays until its owner removes it.
    EXPECT_EQ(network->Get(session->Id()), session);
}

// The three addresses fail in different ways: no URL at all, a scheme other than WebSocket, and a
// port on which nothing listens any more. The error must wait until Create has returned, because
// the caller does not have its session before that.
TEST_F(WChannelTest, ReportsConnectFailuresOnlyAfterCreateHasReturned) {
    // The port is read while the peer is still running; the last address needs it after the peer
    // has gone.
    const int port = peer.Port();
    peer.Kill();
    for (const std::string& url :
         std::vector<std::string>{"not a url", "http://127.0.0.1/", "ws://127.0.0.1:" + std::to_string(port) + "/"}) {
        errors.clear();
        Open(url);
        EXPECT_THAT(errors, testing::IsEmpty()) << url;
        ASSERT_TRUE(StepUntil([&] { return !errors.empty(); })) << url;
        EXPECT_THAT(errors, testing::ElementsAre(ErrorCode::ERR_WebsocketConnectError)) << url;
        // One log line must hold both parts, with the address after the prefix.
        EXPECT_TRUE(std::ranges::any_of(logs, [&](const LogLine& line) {
            const std::size_t prefix = line.text.find("[WChannel] ConnectAsync:");
            const std::size_t address = line.text.find(" url:" + url + " @WChannel[");
            return prefix != std::string::npos && address != std::string::npos && prefix < address;
        })) << url;
        EXPECT_EQ(TakeLogs("[WChannel] ConnectAsync:"), 1) << url;
    }
    // The failed sessions were not removed, so all three are still counted.
    EXPECT_EQ(network->Count(), 3);
}

TEST_F(WChannelTest, ReportsALostPeerOnceAsAReceiveError) {
    const auto session = Open(peer.Url());
    // A full exchange proves that the connection stands before the peer is killed; otherwise the
    // failure could be one of connecting.
    network->Send(session, PingFrame(1, "hello"));
    ASSERT_TRUE(StepUntil([&] { return received.size() == 1; }));
    peer.Kill();
    ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
    // Sending on the lost connection must not report a second error.
    network->Send(session, PingFrame(2, "nobody"));
    StepFor(0.5);
    EXPECT_THAT(errors, testing::ElementsAre(ErrorCode::ERR_WebsocketRecvError));
    EXPECT_EQ(TakeLogs("WChannel StartRecv ERROR:"), 1);
    // Whether this last send logs an error is left open, so the count is not checked.
    TakeLogs("WChannel SendAsync ERROR:");
}

// After the first answer the channel is waiting for the next message when the session is removed.
// Session and channel are disposed at once, the service forgets the channel, and the peer sees a
// close, yet the owner's error callback stays silent.
TEST_F(WChannelTest, DisposingDuringAPendingReceiveRaisesAndLogsNothing) {
    const auto session = Open(peer.Url());
    network->Send(session, PingFrame(1, "hello"));
    ASSERT_TRUE(StepUntil([&] { return received.size() == 1; }));
    network->Remove(session->Id());
    EXPECT_TRUE(session->IsDisposed() && session->channel->IsDisposed());
    EXPECT_EQ(network->Service->GetChannel(session->channel->Id()), nullptr);
    EXPECT_TRUE(Sees("closed "));
    StepFor(0.5);
    EXPECT_THAT(errors, testing::IsEmpty());
}

// Three answers are due. The first call throws, which is logged and costs that message alone; the
// second removes the session from inside its own callback, so the third is not delivered and calls
// stays at 2.
TEST_F(WChannelTest, AReaderMayDisposeItsOwnSessionAndAThrowingOneCostsOnlyItsMessage) {
    const auto session = Open(peer.Url());
    for (int i = 1; i <= 3; ++i) network->Send(session, PingFrame(i, "fragment " + std::to_string(i)));
    int calls = 0;
    onReceived = [&] {
        if (++calls == 1) throw InvalidOperationException("listener failed");
        network->Remove(session->Id());
    };
    ASSERT_TRUE(StepUntil([&] { return session->IsDisposed(); }));
    StepFor(0.5);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(TakeLogs("Session OnRead ERROR:"), 1);
    EXPECT_THAT(errors, testing::IsEmpty());
}

// Text such as "::1:443" is itself full of colons, so what follows the last one is taken as the
// port. The host must be a numeric address: it is normalised, as "0:0:0::1" to "::1", while a host
// name or a missing port is a format error. A port above 65535 is out of range.
TEST(NetworkHelper, SplitsAnAddressAtItsLastColon) {
    EXPECT_EQ(NetworkHelper::ToIPEndPoint("127.0.0.1:8080"), (IPEndPoint{"127.0.0.1", 8080}));
    EXPECT_EQ(NetworkHelper::ToIPEndPoint("::1:443"), (IPEndPoint{"::1", 443}));
    EXPECT_EQ(NetworkHelper::ToIPEndPoint("0:0:0::1", 80), (IPEndPoint{"::1", 80}));
    EXPECT_THROW(NetworkHelper::ToIPEndPoint("example.com:80"), FormatException);
    EXPECT_THROW(NetworkHelper::ToIPEndPoint("127.0.0.1"), FormatException);
    EXPECT_THROW(NetworkHelper::ToIPEndPoint("127.0.0.1", 70000), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace qz
