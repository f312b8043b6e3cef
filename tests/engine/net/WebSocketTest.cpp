/*
 * Runs the engine's WebSocket against a GamePeer over plain and TLS connections and checks how
 * connects, messages, closes and stop requests end. Work is started by a call that returns at
 * once; its callback is delivered while the test steps the engine, so the tests start something,
 * step until a captured variable changes and then check it. The fixture's Connect and Receive wrap
 * that pattern around one shared socket, and tests that need a second or a doomed socket create
 * their own.
 */
#include "engine/net/WebSocket.h"

#include "engine/net/Network.h"
#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "runtime/text/Text.h"
#include "tests/support/Certificate.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GamePeer.h"

namespace qz::engine {
namespace {

using test::GamePeer;

// Builds a message as two leading bytes followed by the serialized Ping. The reply is read the
// same way, by skipping two bytes before parsing the Pong.
Bytes PingFrame(const std::string& text) {
    test::Ping ping;
    ping.set_text(text);
    const std::string body = ping.SerializeAsString();
    Bytes frame{0x12, 0x34};
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

// Holds one socket and the stop source whose token Connect hands to it. The stop source is
// declared first, so the socket is destroyed before it.
class WebSocketTest : public test::EngineTest {
protected:
    /// Steps until the connect has ended, and gives its failure.
    WebSocket::Failure Connect(const std::string& url) {
        // There are two layers of optional here: an empty outer one means the callback has not
        // run, while an empty inner one means it ran and reported success.
        std::optional<WebSocket::Failure> result;
        socket.Connect(url, cancellation.get_token(), [&](const WebSocket::Failure& failure) { result = failure; });
        EXPECT_FALSE(result) << "ended inside the call";
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); })) << url;
        // A connect that never ended becomes a failure text, so a caller comparing with nullopt
        // cannot mistake a timeout for success.
        return result.value_or("never ended");
    }

    /// Receives one whole message, or the close.
    std::pair<Bytes, WebSocket::Fragment> Receive() {
        Bytes message;
        // The buffer is small on purpose, so that a message has to be put together from several
        // receives. A reply with a text of 34 characters after its two leading bytes needs at
        // least six pieces of 7.
        Bytes piece(7);
        WebSocket::Fragment last;
        for (bool isDone = false; !isDone;) {
            bool hasCome = false;
            socket.Receive(piece, [&](const WebSocket::Failure& failure, const WebSocket::Fragment& fragment) {
                EXPECT_FALSE(failure) << *failure;
                // Only the first count bytes belong to this fragment; the rest of the buffer may
                // still hold bytes of the piece before.
                message.insert(message.end(), piece.begin(), piece.begin() + fragment.count);
                last = fragment;
                isDone = fragment.endOfMessage || fragment.isClose || failure;
                hasCome = true;
            });
            EXPECT_FALSE(hasCome) << "ended inside the call";
            // On a timeout the loop gives up and returns what has come so far, with the last
            // fragment seen.
            if (!StepUntil([&] { return hasCome; })) break;
        }
        return {message, last};
    }

    std::stop_source cancellation;
    WebSocket socket;
};

TEST_F(WebSocketTest, TalksOverTlsToATrustedServerOfThatName) {
    // The server's own certificate doubles as the trust file, so the chain ends at a certificate
    // the client trusts.
    const test::Certificate certificate;
    Network::SetTrustFile(certificate.File());
    GamePeer peer({.certificate = certificate.File(), .keyFile = certificate.KeyFile()});
    ASSERT_EQ(Connect(peer.Url()), std::nullopt);

    const Bytes frame = PingFrame("over tls, in pieces of seven bytes");
    bool isSent = false;
    socket.Send(frame, [&](const WebSocket::Failure& failure) { isSent = !failure; });
    ASSERT_TRUE(StepUntil([&] { return isSent; }));
    const auto [reply, fragment] = Receive();
    test::Pong pong;
    ASSERT_TRUE(pong.ParseFromArray(reply.data() + 2, CountOf(reply) - 2));
    EXPECT_EQ(pong.text(), "over tls, in pieces of seven bytes");
    EXPECT_FALSE(fragment.isClose);
}

// Each of the two servers fails for one reason only: the first certificate is trusted but made out
// to game.example, the second has the default name that the test above connects to but is absent
// from the trust file.
TEST_F(WebSocketTest, RefusesAServerThatIsNotTrustedOrNotOfThatName) {
    const test::Certificate trusted("DNS:game.example");
    const test::Certificate unknown;
    Network::SetTrustFile(trusted.File());
    for (const test::Certificate* certificate : {&trusted, &unknown}) {
        GamePeer peer({.certificate = certificate->File(), .keyFile = certificate->KeyFile()});
        WebSocket fresh;
        std::optional<WebSocket::Failure> result;
        fresh.Connect(peer.Url(), {}, [&](const WebSocket::Failure& failure) { result = failure; });
        ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
        EXPECT_TRUE(result->has_value());
        // After a failed connect, Send throws from the call itself and does not report through its
        // callback.
        EXPECT_THROW(fresh.Send(PingFrame("no"), [](const WebSocket::Failure&) {}), InvalidOperationException);
    }
}

TEST_F(WebSocketTest, SendsItsCloseStatusAndReadsThePeers) {
    GamePeer peer;
    ASSERT_EQ(Connect(peer.Url()), std::nullopt);
    bool isClosed = false;
    socket.Close(4321, "done here", [&](const WebSocket::Failure&) { isClosed = true; });
    ASSERT_TRUE(StepUntil([&] { return isClosed; }));
    // The peer prints the status and the reason it read, which shows that both crossed the
    // connection.
    EXPECT_TRUE(peer.Process().WaitForOutput("closed 4321 done here\n"));

    GamePeer closing;
    WebSocket other;
    bool isOpen = false;
    other.Connect(closing.Url(), {}, [&](const WebSocket::Failure& failure) { isOpen = !failure; });
    ASSERT_TRUE(StepUntil([&] { return isOpen; }));
    test::Blob blob;
    // A size of -1 makes this peer answer with a close of its own, here status 4000 and reason
    // "bye", which arrives through Receive as a fragment with isClose set.
    blob.set_size(-1);
    const std::string body = blob.SerializeAsString();
    Bytes frame{0x01, 0x01};
    frame.insert(frame.end(), body.begin(), body.end());
    other.Send(frame, [](const WebSocket::Failure&) {});
    Bytes piece(16);
    std::optional<WebSocket::Fragment> received;
    other.Receive(piece, [&](const WebSocket::Failure&, const WebSocket::Fragment& fragment) { received = fragment; });
    ASSERT_TRUE(StepUntil([&] { return received.has_value(); }));
    EXPECT_TRUE(received->isClose);
    EXPECT_EQ(received->closeStatus, 4000);
    EXPECT_EQ(received->closeReason, "bye");
}

TEST_F(WebSocketTest, OneDestroyedWhileTheApplicationQuitsClosesWithACloseFrame) {
    GamePeer peer;
    auto quitting = std::make_unique<WebSocket>();
    bool isOpen = false;
    quitting->Connect(peer.Url(), {}, [&](const WebSocket::Failure& failure) { isOpen = !failure; });
    ASSERT_TRUE(StepUntil([&] { return isOpen; }));
    Bytes piece(16);
    // This receive is still pending when the socket is destroyed. Its callback captures nothing,
    // so it does not matter when or whether it runs.
    quitting->Receive(piece, [](const WebSocket::Failure&, const WebSocket::Fragment&) {});
    Step();
    // Quit has to come before the reset, because the case under test is a socket destroyed while
    // the application is already quitting.
    Application::Get().Quit();
    quitting.reset();
    FrameLoop::Shutdown();
    // 1001 is the WebSocket standard's status for an endpoint going away. The reason is empty, so
    // the line ends right after the space that follows the status.
    EXPECT_TRUE(peer.Process().WaitForOutput("closed 1001 \n"));
}

TEST_F(WebSocketTest, AStopRequestEndsAConnectOrAReceiveWithAFailure) {
    GamePeer peer;
    ASSERT_EQ(Connect(peer.Url()), std::nullopt);
    Bytes piece(16);
    std::optional<WebSocket::Failure> result;
    // Receive is given no token of its own; the one passed to Connect governs it as well.
    socket.Receive(piece, [&](const WebSocket::Failure& failure, const WebSocket::Fragment&) { result = failure; });
    Step();
    cancellation.request_stop();
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->has_value());

    std::stop_source stop;
    // The stop is requested before the connect begins, and the failure must still come through the
    // callback.
    stop.request_stop();
    WebSocket late;
    std::optional<WebSocket::Failure> connected;
    late.Connect(peer.Url(), stop.get_token(), [&](const WebSocket::Failure& failure) { connected = failure; });
    ASSERT_TRUE(StepUntil([&] { return connected.has_value(); }));
    EXPECT_TRUE(connected->has_value());
}

TEST_F(WebSocketTest, ReportsABadAddressOnlyAfterTheCall) {
    // The three addresses fail at different points: one has no host, one has the wrong scheme, and
    // one is well formed but names a port where nothing is expected to listen.
    for (const std::string url : {"ws://", "http://127.0.0.1/", "ws://127.0.0.1:1/"}) {
        WebSocket fresh;
        std::optional<WebSocket::Failure> result;
        fresh.Connect(url, {}, [&](const WebSocket::Failure& failure) { result = failure; });
        EXPECT_FALSE(result) << url;
        ASSERT_TRUE(StepUntil([&] { return result.has_value(); })) << url;
        EXPECT_TRUE(result->has_value()) << url;
    }
}

}  // namespace
}  // namespace qz::engine
