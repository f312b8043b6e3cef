/*
 * Tests the AppsFlyer manager by calling its receiver's callbacks by hand, with a recording
 * service in place of the real one. The fixture initialises the SDK manager, which starts the
 * service and makes the receiver available. A request for conversion data, attribution data or an
 * invite link stays open until the receiver gets a matching report, so the tests alternate reports
 * with frames. The last two tests use a second kind of receiver, placed on an object of its own,
 * which passes conversions on as SDK events.
 */
#include "engine/services/AppsFlyerService.h"
#include "runtime/text/Text.h"
#include "sdk/appsflyer/QZAFManager.h"
#include "sdk/appsflyer/QZAppsFlyerProxy.h"
#include "tests/sdk/SdkTest.h"

namespace qz {
namespace {

using engine::AppsFlyerService;
using engine::TextMap;
using testing::ElementsAre;
using Result = QZRequest::Result;

struct RecordingAppsFlyer : AppsFlyerService {
    void SetDebug(bool on) override { debug = on; }
    void Init(const std::string& devKey, const std::string& appId,
              const Ref<engine::IAppsFlyerConversionData>& receiver) override {
        // Only the presence of a receiver matters to the tests, so it is noted as a word beside
        // the two settings.
        started = {devKey, appId, receiver ? "receiver" : "none"};
    }
    void SetInviteOneLinkId(const std::string& id) override { oneLink = id; }
    void Start() override {}
    void GenerateInviteLink(const TextMap& parameters, const Ref<engine::IAppsFlyerUserInvite>&) override {
        // The pairs are joined in the order of the map, so the expected links also check the order
        // of the parameters.
        std::vector<std::string> pairs;
        for (const auto& [key, value] : parameters) pairs.push_back(key + "=" + value);
        links.push_back(Join(",", pairs));
    }

    // Empty until SetDebug is called, which lets a test tell an explicit false from no call at
    // all.
    std::optional<bool> debug;
    std::vector<std::string> started;
    std::string oneLink;
    std::vector<std::string> links;
};

class AppsFlyer : public test::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        AppsFlyerService::Plug(service);
        // Asked before the SDK manager is initialised, the manager hands out no request.
        EXPECT_FALSE(manager.GetConversionData());
        QZSDKManager::Instance()->Init({});
        receiver = AppsFlyerBehaviour::Instance();
        // A fatal failure in SetUp keeps the test body from running, and the bodies use the
        // receiver without checking it.
        ASSERT_TRUE(receiver);
    }
    void TearDown() override {
        // Initialising the SDK manager also logs that Firebase could not be resolved. The line is
        // taken out before the base fixture is torn down.
        TakeLogs("Could not resolve all Firebase dependencies");
        SdkTest::TearDown();
    }

    std::shared_ptr<RecordingAppsFlyer> service = std::make_shared<RecordingAppsFlyer>();
    QZAFManager& manager = *QZAFManager::Instance();
    Ref<AppsFlyerBehaviour> receiver;
};

TEST_F(AppsFlyer, StartsWithTheSettingsAndItsReceiverOnALastingObject) {
    EXPECT_THAT(service->started, ElementsAre("AFDEVKEY-0815", "af-app", "receiver"));
    EXPECT_EQ(service->debug, false);
    EXPECT_FALSE(QZSDKManager::Instance()->AppSettings()->AppsFlyerDebugEnable);
    EXPECT_EQ(service->oneLink, "onelink");
    EXPECT_EQ(receiver->Name(), "AppsFlyerObject");
    // Belonging to the persistent scene is what makes the object a lasting one.
    EXPECT_EQ(receiver->GetGameObject()->GetScene(), engine::Scene::Persistent());
    EXPECT_TRUE(receiver->GetGameObject()->GetComponent<sdk::Scheduler>());
}

TEST_F(AppsFlyer, ConversionDataIsKeptForLaterRequestsUntilCleared) {
    const auto first = manager.GetConversionData();
    // Frames alone do not finish a request; it stays in progress until a report arrives.
    Step(2);
    EXPECT_EQ(first->status, QZRequest::Status::Processing);
    receiver->onConversionDataSuccess(R"({"af_status": "Organic", "clicks": 3})");
    EXPECT_EQ(TakeLogs("-----------------------------------onConversionDataSuccess---------------------------------"),
              1);
    Step();
    EXPECT_TRUE(first->isDone());
    EXPECT_EQ(first->result, Result::Success);
    EXPECT_EQ(first->ConversionDataDictionary.Find("af_status")->ToString(), "Organic");

    const auto cached = manager.GetConversionData();
    // Cached data settles the result before any frame has run, whereas isDone is checked only
    // after the next one.
    EXPECT_EQ(cached->result, Result::Success);
    Step();
    EXPECT_TRUE(cached->isDone());
    EXPECT_EQ(cached->ConversionDataDictionary.Find("clicks")->As<int>(), 3);

    // With the cache cleared a new request has to wait again. It is still open after two frames,
    // and the failure report then ends it with the reported text as its error.
    receiver->ClearCacheData();
    const auto waiting = manager.GetConversionData();
    Step(2);
    EXPECT_FALSE(waiting->isDone());
    receiver->onConversionDataFail("no network");
    Step();
    EXPECT_EQ(waiting->result, Result::Failed);
    EXPECT_EQ(waiting->error, "no network");
}

TEST_F(AppsFlyer, OneReportCompletesEveryWaitingRequestWhichThenStopsListening) {
    const auto a = manager.GetAttributionData();
    const auto b = manager.GetAttributionData();
    Step();
    receiver->onAppOpenAttribution(R"({"link": "x"})");
    Step();
    EXPECT_TRUE(a->isDone() && b->isDone());
    // Both requests have finished by now. The late failure must not overwrite their success, and
    // the handler counts of zero show that they left both events, not just the one that answered
    // them.
    receiver->onAppOpenAttributionFailure("late");
    EXPECT_EQ(a->result, Result::Success);
    EXPECT_EQ(b->result, Result::Success);
    EXPECT_EQ(b->error, "");
    EXPECT_EQ(receiver->OnAppOpenAttributionFailure.Count(), 0);
    EXPECT_EQ(receiver->OnAppOpenAttributionSuccess.Count(), 0);
}

TEST_F(AppsFlyer, DataThatCannotBeReadFailsTheWaitingRequestsAndIsNotCached) {
    const std::vector<std::shared_ptr<sdk::Request>> waiting{manager.GetConversionData(), manager.GetAttributionData()};
    Step();
    // This text breaks off inside the object, while the attribution text below is valid JSON but
    // an array instead of an object. Each costs one log line and fails its own request.
    receiver->onConversionDataSuccess(R"({"af_status": )");
    receiver->onAppOpenAttribution("[1, 2]");
    EXPECT_EQ(TakeLogs("could not read its data"), 2);
    Step();
    for (const auto& request : waiting) {
        EXPECT_EQ(request->result, Result::Failed);
        EXPECT_THAT(request->error, testing::HasSubstr("could not read its data"));
    }
    // Nothing may be kept from unreadable reports, or a later request would be answered with it.
    EXPECT_FALSE(receiver->ConversionDataDictionary);
    EXPECT_FALSE(receiver->AttributionDataDictionary);
}

TEST_F(AppsFlyer, AnInviteLinkTakesTheGivenPreviewFirstAndComesBackDecoded) {
    const auto plain =
        manager.GenerateUserInviteLink(UserInviteLinkVo().Fill("Title", "", "https://img.test/i.png"), [] {
            TextMap custom;
            // Collides on purpose with the title given to Fill, to show which of the two wins.
            custom.Add("af_og_title", "other");
            custom.Add("channel", "mail");
            return custom;
        }());
    TextMap deepLink;
    deepLink.Add("af_dp", "game://shop");
    manager.GenerateUserInviteLink({}, deepLink);
    EXPECT_THAT(service->links,
                ElementsAre("af_og_title=Title,af_og_image=https://img.test/i.png,channel=mail,af_dp=game://open",
                            "af_dp=game://shop"));

    Step();
    // The link arrives percent-encoded: %3A stands for a colon and %2F for a slash, which the
    // request must have decoded.
    receiver->onInviteLinkGenerated("https%3A%2F%2Fgame.onelink.me%2Fabc");
    Step();
    EXPECT_EQ(plain->result, Result::Success);
    EXPECT_EQ(plain->LinkContent, "https://game.onelink.me/abc");
    EXPECT_EQ(TakeLogs("[Share]:af_og_title,Title"), 1);
}

TEST_F(AppsFlyer, OnlyThePlacedConversionReceiverRaisesTheConversionEvent) {
    std::vector<std::string> conversions;
    QZSDKManager::Instance()->RegisterGlobalEvent([&](const std::shared_ptr<IQZSDKEvent>& evt) {
        // The handler is given other kinds of event too; for those the cast yields nothing and
        // they are passed over.
        if (const auto conversion = Cast<EventAppConversion>(evt)) conversions.push_back(conversion->conversionData);
    });
    // The manager's own receiver gets data first. Its text must be missing from the list below,
    // which shows that it raises no conversion event.
    receiver->onConversionDataSuccess(R"({"a": 1})");
    const auto placed = engine::GameObject::Create("Placed")->AddComponent<QZAppsFlyerObjectScript>();
    placed->onConversionDataSuccess(R"({"b": 2})");
    Step();
    // The event carries the reported text unchanged, including its spacing.
    EXPECT_THAT(conversions, ElementsAre(R"({"b": 2})"));
}

TEST_F(AppsFlyer, ThePlacedReceiverLogsDataThatCannotBeReadAndPassesItOnNowhere) {
    int conversions = 0;
    QZSDKManager::Instance()->RegisterGlobalEvent(
        [&](const std::shared_ptr<IQZSDKEvent>& evt) { conversions += Cast<EventAppConversion>(evt) ? 1 : 0; });
    const auto placed = engine::GameObject::Create("Placed")->AddComponent<QZAppsFlyerObjectScript>();
    placed->onConversionDataSuccess(R"({"af_status": )");
    placed->onAppOpenAttribution("[1, 2]");
    // Gives an event raised by mistake the time to arrive before the count is checked.
    Step();
    EXPECT_EQ(TakeLogs("could not read its data"), 2);
    EXPECT_EQ(TakeLogs("<<< attributionData"), 0);
    EXPECT_EQ(conversions, 0);
}

}  // namespace
}  // namespace qz
