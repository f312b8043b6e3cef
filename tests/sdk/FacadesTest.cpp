/*
 * Tests the managers for analytics, customer service, Adjust, sharing and push by plugging in
 * services that record what they are told, or, for push, by storing a preference. A test calls a
 * manager and then reads the recorded calls, so it checks how the game's arguments are translated:
 * types, order, filled-in values and the choice of page. Where a service reports back, it does so
 * from a worker thread; the test joins the workers, sees that nothing has arrived, and runs a
 * frame before it expects the callback.
 */
#include "engine/platform/Preferences.h"
#include "engine/services/AIHelpService.h"
#include "engine/services/AdjustService.h"
#include "engine/services/AppsFlyerService.h"
#include "engine/services/FirebaseService.h"
#include "engine/services/ShareSheetService.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "sdk/managers/QZAdjustManager.h"
#include "sdk/managers/QZAnalyticsManager.h"
#include "sdk/managers/QZCustomerServiceManager.h"
#include "sdk/managers/QZPushManager.h"
#include "sdk/managers/QZShareManager.h"
#include "sdk/proxies/QZFirebaseProxy.h"
#include "tests/sdk/SdkTest.h"

namespace qz {
namespace {

using engine::AdjustService;
using engine::AIHelpService;
using engine::AppsFlyerService;
using engine::FirebaseService;
using engine::TextMap;
using engine::ValueMap;
using testing::ElementsAre;
using Parameter = FirebaseService::Parameter;

/// "key=value" pairs in order.
std::string Show(const TextMap& map) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : map) pairs.push_back(key + "=" + value);
    return Join(",", pairs);
}

TextMap Texts(std::initializer_list<std::pair<std::string, std::string>> pairs) {
    TextMap map;
    // Keeps the order in which the pairs are written, on which the ordering check for Adjust
    // relies.
    for (const auto& [key, value] : pairs) map.Add(key, value);
    return map;
}

struct RecordingFirebase : FirebaseService {
    // Answers inside the call, so a test has to set the status before it initialises the proxy.
    void CheckAndFixDependencies(const Delegate<void(DependencyStatus)>& done) override { done(status); }
    std::unique_ptr<App> CreateApp() override { return std::make_unique<App>(); }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        events.emplace_back(name, parameters);
    }

    DependencyStatus status = DependencyStatus::Available;
    std::vector<std::pair<std::string, std::vector<Parameter>>> events;
};

struct RecordingAppsFlyer : AppsFlyerService {
    // A test switches this off and on between events to see which of them are passed on.
    bool IsInitialized() override { return initialized; }
    void SendEvent(const std::string& name, const TextMap& values) override {
        events.push_back(name + "{" + Show(values) + "}");
    }

    bool initialized = true;
    std::vector<std::string> events;
};

class Analytics : public test::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // Both services are plugged in but Firebase is not started. A test that expects events
        // there calls StartFirebase first.
        FirebaseService::Plug(firebase);
        AppsFlyerService::Plug(appsFlyer);
    }
    void StartFirebase() {
        QZFirebaseProxy::Instance()->Init({});
        Step();
        // A failed ASSERT leaves only this helper; the test that called it would carry on.
        ASSERT_TRUE(QZFirebaseProxy::Instance()->Available());
    }

    std::shared_ptr<RecordingFirebase> firebase = std::make_shared<RecordingFirebase>();
    std::shared_ptr<RecordingAppsFlyer> appsFlyer = std::make_shared<RecordingAppsFlyer>();
    QZAnalyticsManager& manager = *QZAnalyticsManager::Instance();
};

TEST_F(Analytics, EachValueGoesToFirebaseByItsTypeAndToAppsFlyerAsText) {
    StartFirebase();
    ValueMap data;
    // Given as 32 bits but expected at Firebase as 64 bits, because the value is widened on the
    // way.
    data.Add("level", std::int32_t{3});
    data.Add("ratio", 0.25);
    data.Add("hero", std::string("Ann"));
    data.Add("won", true);
    manager.CustomEvent("round", data);
    // Larger than 2147483647, the highest 32-bit value, so a narrowing anywhere on the way would
    // change it.
    manager.CustomEvent("buy", "gems", std::int64_t{5'000'000'000});
    manager.CustomEvent("time", "seconds", 1.5);
    manager.CustomEvent("shop", "tab", std::string("coins"));
    manager.LoginEvent();

    // Stops the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(firebase->events.size(), 5);
    EXPECT_EQ(firebase->events[0].first, "round");
    // Numbers keep their kind, but the boolean arrives as the text "True" and not as a number.
    EXPECT_THAT(firebase->events[0].second,
                ElementsAre(Parameter{"level", std::int64_t{3}}, Parameter{"ratio", 0.25},
                            Parameter{"hero", std::string("Ann")}, Parameter{"won", std::string("True")}));
    EXPECT_THAT(firebase->events[1].second, ElementsAre(Parameter{"gems", std::int64_t{5'000'000'000}}));
    EXPECT_THAT(firebase->events[2].second, ElementsAre(Parameter{"seconds", 1.5}));
    EXPECT_EQ(firebase->events[4], std::pair(std::string(FirebaseService::kEventLogin), std::vector<Parameter>()));

    // The same five events reach AppsFlyer with each value turned into text; one without
    // parameters shows as empty braces.
    EXPECT_THAT(appsFlyer->events, ElementsAre("round{level=3,ratio=0.25,hero=Ann,won=True}", "buy{gems=5000000000}",
                                               "time{seconds=1.5}", "shop{tab=coins}", "login{}"));
}

TEST_F(Analytics, AServiceThatCannotTakeEventsIsSkipped) {
    // The Firebase proxy has not been initialised yet, so only AppsFlyer receives this event.
    manager.CustomEvent("before");
    firebase->status = FirebaseService::DependencyStatus::Missing;
    QZFirebaseProxy::Instance()->Init({});
    Step();
    EXPECT_EQ(TakeLogs("Could not resolve all Firebase dependencies: Missing"), 1);
    appsFlyer->initialized = false;
    // Neither service can take this event. It is missing from the final list, so it is dropped and
    // not held back until AppsFlyer is ready again.
    manager.CustomEvent("none");
    appsFlyer->initialized = true;
    manager.CustomEvent("only AppsFlyer");

    EXPECT_TRUE(firebase->events.empty());
    EXPECT_THAT(appsFlyer->events, ElementsAre("before{}", "only AppsFlyer{}"));
}

/// Reports from threads of its own.
struct ThreadedAIHelp : AIHelpService {
    explicit ThreadedAIHelp(test::Workers& workers) : workers(workers) {}

    void StartUnreadCountPolling(const Delegate<void(int)>& onCount) override {
        ++pollings;
        workers.Later([onCount] {
            // One polling reports twice, so a callback must keep working after its first count.
            for (int count : {2, 5}) onCount(count);
        });
    }
    void SetNetworkCheck(const std::string& host, const Delegate<void(const std::string&)>& onLog) override {
        checkedHost = host;
        workers.Later([onLog] { onLog("ping ok"); });
    }
    void UpdateUser(const User& user) override { users.push_back(user); }
    void ShowConversation(Conversation page) override { pages.push_back(page); }
    void SetPushToken(const std::string& token, PushPlatform platform) override {
        tokens.emplace_back(token, platform);
    }

    test::Workers& workers;
    int pollings = 0;
    std::string checkedHost;
    std::vector<User> users;
    std::vector<Conversation> pages;
    std::vector<std::pair<std::string, PushPlatform>> tokens;
};

using CustomerService = test::SdkTest;

TEST_F(CustomerService, ReportsFromTheServicesThreadsReachTheCallbacksOnTheMainThread) {
    const auto service = std::make_shared<ThreadedAIHelp>(workers);
    AIHelpService::Plug(service);
    auto& manager = *QZCustomerServiceManager::Instance();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> seen;
    // Adds a remark to the text when it is called from another thread, so delivery on the wrong
    // thread makes the comparison below fail.
    const auto onMain = [&] { return std::this_thread::get_id() == mainThread ? "" : " off the main thread"; };

    manager.RequestUnreadMessageCount([&](int count) { seen.push_back(Format("unread {0}{1}", count, onMain())); });
    // An empty callback still starts a second polling, and the counts reported to it must be
    // dropped without harm.
    manager.RequestUnreadMessageCount({});
    manager.SetNetworkCheck("help.test", [&](const std::string& log) { seen.push_back(log + onMain()); });
    workers.Join();
    // The services have reported by now, yet the callbacks must wait for the next frame.
    EXPECT_TRUE(seen.empty());
    Step();
    // The counts and the network log come from separate worker jobs, whose order is not fixed.
    EXPECT_THAT(seen, testing::UnorderedElementsAre("unread 2", "unread 5", "ping ok"));
    EXPECT_EQ(service->pollings, 2);
    EXPECT_EQ(service->checkedHost, "help.test");

    using Page = AIHelpService::Conversation;
    // The first flag decides alone when it is true: both calls open the human support page. Only
    // when it is false does the second flag choose between the bot with a support button and the
    // plain bot.
    manager.ShowConversation(true, false);
    manager.ShowConversation(true, true);
    manager.ShowConversation(false, true);
    manager.ShowConversation(false, false);
    EXPECT_THAT(service->pages,
                ElementsAre(Page::HumanSupport, Page::HumanSupport, Page::BotWithHumanSupportButton, Page::Bot));

    manager.UpdateUserData("u1", "Ann", "vip,new", R"({"level":3})", "PUSH-1", true);
    manager.SetPushToken("PUSH-2");
    // The push platform is not an argument of either call; the manager fills in Firebase for the
    // user as well as for the token.
    EXPECT_THAT(service->users,
                ElementsAre(AIHelpService::User{"u1", "Ann", "vip,new", R"({"level":3})",
                                                AIHelpService::PushPlatform::Firebase, "PUSH-1", true}));
    EXPECT_THAT(service->tokens, ElementsAre(std::pair(std::string("PUSH-2"), AIHelpService::PushPlatform::Firebase)));
}

struct RecordingAdjust : AdjustService {
    // Keeps the handler from the configuration so that the test can later report an attribution
    // change as the library would.
    void Start(const Config& config) override { attributionChanged = config.attributionChanged; }
    void TrackEvent(const TrackedEvent& event) override { events.push_back(event); }

    AttributionHandler attributionChanged;
    std::vector<TrackedEvent> events;
};

using Adjust = test::SdkTest;

TEST_F(Adjust, EventsCarryTheirParametersInOrderAndAttributionChangesReachTheGameOnTheMainThread) {
    const auto service = std::make_shared<RecordingAdjust>();
    AdjustService::Plug(service);
    // Starts Adjust, and so hands over the handler, before the game has set its delegate. A change
    // must therefore reach a delegate that is set later.
    QZSDKManager::Instance()->Init({});
    auto& manager = *QZAdjustManager::Instance();
    std::vector<std::string> networks;
    manager.SetAttributionChangedDelegate(
        [&](const engine::AdjustAttribution& attribution) { networks.push_back(attribution.network); });
    // Reports from a worker thread, so the delegate may run only once a frame has passed.
    workers.Later([service] { service->attributionChanged({.network = "ads"}); });
    workers.Join();
    EXPECT_TRUE(networks.empty());
    Step();
    EXPECT_THAT(networks, ElementsAre("ads"));
    // Initialising the SDK manager also checks Firebase, for which this test plugs in no service.
    EXPECT_EQ(TakeLogs("Could not resolve all Firebase dependencies: Missing"), 1);

    manager.TrackEvent("tok1");
    manager.TrackEvent("tok2", Texts({{"z", "1"}, {"a", "2"}}));
    // Passing no value must act like leaving the argument out and give empty parameters.
    manager.TrackEvent("tok3", std::nullopt);
    manager.TrackRevenue("tok4", "T-9", 4.99, "EUR");
    ASSERT_EQ(service->events.size(), 4);
    EXPECT_EQ(service->events[0].token, "tok1");
    // "z" stays before "a": the parameters keep the order in which they were added and are not
    // sorted.
    EXPECT_EQ(Show(service->events[1].callbackParameters), "z=1,a=2");
    EXPECT_TRUE(service->events[2].callbackParameters.IsEmpty());
    // The lines below dereference the revenue, so the test stops here if there is none.
    ASSERT_TRUE(service->events[3].revenue);
    EXPECT_EQ(service->events[3].revenue->amount, 4.99);
    EXPECT_EQ(service->events[3].revenue->currency, "EUR");
    EXPECT_EQ(service->events[3].revenue->transactionId, "T-9");
    EXPECT_FALSE(service->events[0].revenue);
}

struct RecordingShareSheet : engine::ShareSheetService {
    void Open(const Content& content) override { opened.push_back(content); }

    std::vector<Content> opened;
};

using Sharing = test::SdkTest;

TEST_F(Sharing, AnImageGoesToTheShareSheetAsAFileOrAsPngBytes) {
    const auto sheet = std::make_shared<RecordingShareSheet>();
    engine::ShareSheetService::Plug(sheet);
    auto& manager = *QZShareManager::Instance();
    manager.NativeShareImage("/data/shot.jpg", "text", "https://game.test", "title");
    manager.NativeShareImage(std::make_shared<engine::Texture2D>(2, 2), "t", "u", "T");
    int answers = 0;
    manager.ShareLink(QZAppShareType::Facebook, "https://game.test", [&](bool, const std::string&) { ++answers; });
    // Leaves room for a late answer to the link share, so that the zero at the end means
    // something.
    Step(2);

    // Two entries for three calls: sharing a link to Facebook does not open the sheet.
    ASSERT_EQ(sheet->opened.size(), 2);
    EXPECT_EQ(sheet->opened[0].file, "/data/shot.jpg");
    // An image given by its path is passed on as that path, and its bytes are not loaded.
    EXPECT_TRUE(sheet->opened[0].fileBytes.empty());
    EXPECT_EQ(sheet->opened[0].text, "text");
    EXPECT_EQ(sheet->opened[0].url, "https://game.test");
    EXPECT_EQ(sheet->opened[0].title, "title");
    // A texture has no path of its own, so it travels as encoded bytes under a fixed file name.
    EXPECT_EQ(sheet->opened[1].file, "Image.png");
    ASSERT_GE(sheet->opened[1].fileBytes.size(), 4);
    // A PNG file begins with one non-text byte followed by the letters PNG, so the three
    // characters after the first are compared.
    EXPECT_EQ(AsText(sheet->opened[1].fileBytes).substr(1, 3), "PNG");
    EXPECT_EQ(answers, 0);
}

using Push = test::SdkTest;

TEST_F(Push, TheTokenIsWhatTheGameStoredOrEmpty) {
    EXPECT_EQ(QZPushManager::Instance()->GetToken(), "");
    // Stored after the first call, so the second one shows that the preference is read anew on
    // each request and not remembered.
    engine::Preferences::SetString("Firebase.Messaging.Token", "FCM-1");
    EXPECT_EQ(QZPushManager::Instance()->GetToken(), "FCM-1");
}

}  // namespace
}  // namespace qz
