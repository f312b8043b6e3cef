/*
 * Checks when heartbeats are sent, when missing replies close the connection, how replies set the
 * server clock, and how a coroutine waits for one message. Connect joins a peer process and passes
 * its messages on to the event centre, where the heartbeat listens. Tests that need exact round
 * trips do not send over the network and publish the reply themselves with Reply. Times are game
 * time counted from the moment of connection, so stepping by 0 lets the peer answer without the
 * clock moving. The heartbeat acts on ticks one second apart, which is why the expected times are
 * whole seconds.
 */
#include "engine/scene/Time.h"
#include "frame/net/game/HeartbeatController.h"
#include "frame/net/game/WaitNetMessage.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/GamePeer.h"

namespace qz {
namespace {

using test::GamePeer;

/// A heartbeat over the main connection to a game server that may withhold its replies. Messages are published on
/// the event centre, as the game does.
class Heartbeat : public test::FrameworkTest {
protected:
    // Has to run before Start, because it registers the messages and how to send them. When
    // sendsOverTheNetwork is false a request is only noted in sentAt, so no real reply can disturb
    // the ones a test publishes.
    void Connect(bool answers, bool sendsOverTheNetwork = true) {
        peer.emplace(GamePeer::Options{.answersHeartbeats = answers});
        network_->OnMessageCallback += [](NetworkType, const MessageType& type, const auto& message) {
            EventCenterExtension::trigger(EventCenter::instance(), type, message);
        };
        network_->OnDisConnectCallback += [this](NetworkType) { disconnectedAt.push_back(Seconds()); };
        model_->RegistMessage({{GamePeer::kHeartbeatRequest, MessageType::Of<test::HeartbeatRequest>()},
                               {GamePeer::kHeartbeatReply, MessageType::Of<test::HeartbeatReply>()}});
        heartbeat->RegisterMsg<test::HeartbeatRequest, test::HeartbeatReply>(
            [this, sendsOverTheNetwork](double clientTime) {
                sentAt.push_back(Seconds());
                if (!sendsOverTheNetwork) return;
                test::HeartbeatRequest request;
                request.set_clienttime(clientTime);
                network_->SendMsg(NetworkType::Main, request);
            },
            [](const std::shared_ptr<test::HeartbeatReply>& reply) { return reply->servertime(); });
        network_->ConnectNet(NetworkType::Main, peer->Url());
        ASSERT_TRUE(
            StepUntil([&] { return network_->GetNetworkStatus(NetworkType::Main) == NetworkStatus::Connected; }));
        // Set only now, so that the time taken to connect does not shift the expected seconds.
        start = engine::Time::Real();
    }

    // Rounded to tenths, so that sums of frame times can be compared exactly.
    double Seconds() const { return std::round((engine::Time::Real() - start) * 10) / 10; }

    static void Reply(double serverTime) {
        auto reply = std::make_shared<test::HeartbeatReply>();
        reply->set_servertime(serverTime);
        EventCenterExtension::trigger(EventCenter::instance(), reply);
    }

    /// Steps until the next request has gone out.
    bool StepToRequest() {
        const std::size_t before = sentAt.size();
        return StepUntil([&] { return sentAt.size() > before; });
    }

    // Not to be confused with model below: this one holds the connection's settings, the other the
    // state of the heartbeat.
    std::shared_ptr<NetworkModel> model_ = InstanceManager::GetModel<NetworkModel>();
    std::shared_ptr<NetworkController> network_ = InstanceManager::GetController<NetworkController>();
    std::shared_ptr<HeartbeatController> heartbeat = InstanceManager::GetController<HeartbeatController>();
    std::shared_ptr<HeartbeatModel> model = InstanceManager::GetModel<HeartbeatModel>();
    std::shared_ptr<DateModel> date = InstanceManager::GetModel<DateModel>();
    std::optional<GamePeer> peer;
    std::vector<double> sentAt;
    std::vector<double> disconnectedAt;
    double start = 0;
};

TEST_F(Heartbeat, SendsAfterTwoSecondsAndThenAboutEveryElevenAndSetsTheServerClock) {
    Connect(true);
    heartbeat->Start();
    StepFor(2.5);
    EXPECT_TRUE(sentAt.empty()) << "none within the first 2 s";
    ASSERT_TRUE(StepToRequest());
    // Game time stands still while the peer answers.
    ASSERT_TRUE(StepUntil([&] { return model->LastReceiveHeartbeatTime > 0; }, 0));
    EXPECT_EQ(model->RTT, 0);
    EXPECT_EQ(date->GetServerTimestampUtc(), GamePeer::kServerTime);
    // Each reply is awaited with game time standing still, so that a slow peer cannot let the time-out run out.
    for (int request = 0; request < 2; ++request) {
        const double repliedAt = model->LastReceiveHeartbeatTime;
        ASSERT_TRUE(StepToRequest());
        ASSERT_TRUE(StepUntil([&] { return model->LastReceiveHeartbeatTime != repliedAt; }, 0));
    }
    // A request goes out at the first tick after the interval has fully passed, which makes 11 s
    // from one to the next.
    EXPECT_THAT(sentAt, testing::ElementsAre(3, 14, 25));
    EXPECT_TRUE(disconnectedAt.empty());
}

TEST_F(Heartbeat, WithheldRepliesCloseTheConnectionAtTheThirdOverdueTickWithoutAReconnect) {
    model_->isAutoReconnect = true;
    Connect(false);
    heartbeat->Start();
    StepFor(20);
    // Overdue at 12, 13 and 14, which closes before it would send again.
    EXPECT_THAT(sentAt, testing::ElementsAre(3));
    EXPECT_THAT(disconnectedAt, testing::ElementsAre(14));
    // Automatic reconnecting is switched on above, yet a close by the heartbeat leaves the
    // connection down.
    EXPECT_EQ(network_->GetNetworkStatus(NetworkType::Main), NetworkStatus::None);
    EXPECT_EQ(model->LastSendHeartbeatTime, -1);
    EXPECT_TRUE(peer->Process().WaitForOutput("closed "));
}

TEST_F(Heartbeat, ATimeOutCountsFromTheOldestUnansweredRequestEvenWithAShortInterval) {
    Connect(false);
    // An interval of 3 sends every 4 s. If the wait were counted from the newest request, it would
    // start again before it could run out.
    model->IntervalTime = 3;
    heartbeat->Start();
    StepFor(20);
    // Requests at 3, 7 and 11 are all unanswered; the first is overdue from 11.1 on.
    EXPECT_THAT(sentAt, testing::ElementsAre(3, 7, 11));
    EXPECT_THAT(disconnectedAt, testing::ElementsAre(14));
}

TEST_F(Heartbeat, MeasuresRoundTripsAndAveragesEachGroupOfTen) {
    Connect(false, false);
    model->IntervalTime = 1;
    heartbeat->Start();
    double sum = 0;
    for (int i = 1; i <= 11; ++i) {
        ASSERT_TRUE(StepToRequest());
        // The longest delay is 1.1 s, less than the 2 s between requests at this interval, so each
        // reply meets the request it belongs to.
        StepFor(0.1 * i);
        Reply(1000);
        EXPECT_NEAR(model->RTT, 0.1 * i, 1e-6);
        // The server's time now is its answer plus half the round trip.
        EXPECT_NEAR(date->GetServerTimestampUtc(), 1000 + 0.05 * i, 1e-6);
        if (i <= 10) sum += 0.1 * i;
        // The average stays 0 until ten round trips are complete.
        if (i < 10) EXPECT_EQ(model->AverageRTT, 0);
    }
    // The first ten add up to 5.5 and give 0.55. The eleventh already belongs to the next group,
    // which therefore holds one value of 1.1.
    EXPECT_NEAR(model->AverageRTT, sum / 10, 1e-6);
    EXPECT_EQ(model->countRTT, 1);
    EXPECT_NEAR(model->sumRTT, 1.1, 1e-6);
}

TEST_F(Heartbeat, AReplyWithNoRequestOutstandingSetsTheClockAsItIs) {
    Connect(false, false);
    heartbeat->Start();
    // Comes before the first request, so there is no round trip to halve and add, and nothing is
    // counted towards the average.
    Reply(5000);
    EXPECT_NEAR(date->GetServerTimestampUtc(), 5000, 1e-6);
    EXPECT_EQ(model->RTT, 0);
    EXPECT_EQ(model->countRTT, 0);
    StepFor(1);
    EXPECT_NEAR(date->GetServerTimestampUtc(), 5001, 1e-6);
}

TEST_F(Heartbeat, StopsAtTheNextTickOnceTheMainConnectionIsClosed) {
    Connect(true);
    heartbeat->Start();
    ASSERT_TRUE(StepToRequest());
    network_->Close(NetworkType::Main, false);
    // Long enough for one tick, which is where the heartbeat notices the closed connection.
    StepFor(1.1);
    EXPECT_GT(model->EndTime, model->StartTime);
    EXPECT_EQ(model->LastSendHeartbeatTime, -1);
    StepFor(20);
    EXPECT_EQ(sentAt.size(), 1u);
}

TEST_F(Heartbeat, StartedWhileTheMainConnectionIsDownStopsAtItsFirstTick) {
    heartbeat->Start();
    EXPECT_GT(model->EndTime, 0) << "the tick that runs inside Start closes the heartbeat";
    const double closedAt = model->EndTime;
    StepFor(3);
    EXPECT_EQ(model->EndTime, closedAt) << "no later tick ran";
}

/// A routine that waits for one reply.
class WaitForReply : public test::FrameworkTest {
protected:
    // Ends after either a reply or the time-out; hasEnded shows that the routine got past the
    // wait, whichever it was.
    Routine Wait(float timeout) {
        co_yield New<WaitNetMessage<test::HeartbeatReply>>(
            [this](const std::shared_ptr<test::HeartbeatReply>& reply) { replies.push_back(reply->servertime()); },
            [this] { ++timeouts; }, timeout);
        hasEnded = true;
    }

    static void Publish(double serverTime) {
        auto reply = std::make_shared<test::HeartbeatReply>();
        reply->set_servertime(serverTime);
        EventCenterExtension::trigger(EventCenter::instance(), reply);
    }

    std::vector<double> replies;
    int timeouts = 0;
    bool hasEnded = false;
};

TEST_F(WaitForReply, TimesOutOnceAndStopsListening) {
    system->StartCoroutine(Wait(1));
    StepFor(0.9);
    EXPECT_FALSE(hasEnded);
    StepFor(0.3);
    EXPECT_TRUE(hasEnded);
    // Published after the time-out, so it must reach nobody.
    Publish(1);
    StepFor(1);
    EXPECT_EQ(timeouts, 1);
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(TakeLogs("等待消息超时! （qz.test.HeartbeatReply）"), 1);
}

TEST_F(WaitForReply, EndsAtTheNextCheckAfterItsReply) {
    system->StartCoroutine(Wait(1));
    Step();
    Publish(7);
    // The wait listens until its next check and not just until its first reply, so this second one
    // is still heard. The 9 that follows the check is not.
    Publish(8);
    Step();
    EXPECT_TRUE(hasEnded);
    Publish(9);
    StepFor(2);
    EXPECT_THAT(replies, testing::ElementsAre(7, 8));
    EXPECT_EQ(timeouts, 0);
}

TEST_F(WaitForReply, AStoppedRoutineLeavesNoListener) {
    const auto routine = system->StartCoroutine(Wait(1));
    Step();
    // Stopping must remove the listener and also the time-out, so neither callback may run in the
    // 2 s that follow.
    routine->Stop();
    Step();
    Publish(1);
    StepFor(2);
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(timeouts, 0);
}

}  // namespace
}  // namespace qz
