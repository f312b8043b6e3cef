#include "engine/services/AIHelpService.h"
#include "engine/services/AdjustService.h"
#include "engine/services/FirebaseService.h"
#include "runtime/text/Format.h"
#include "sdk/account/QZAccountManager.h"
#include "sdk/proxies/QZAdjustProxy.h"
#include "sdk/proxies/QZFirebaseProxy.h"
#include "sdk/proxies/SignInProxies.h"
#include "tests/sdk/SdkTest.h"

namespace qz {
namespace {

using engine::AdjustService;
using engine::AIHelpService;
using engine::FirebaseService;
using testing::ElementsAre;

/// Answers its dependency check from another thread.
struct ThreadedFirebase : FirebaseService {
    explicit ThreadedFirebase(test::Workers& workers) : workers(workers) {}

    void CheckAndFixDependencies(const Delegate<void(DependencyStatus)>& done) override {
        workers.Later([done, status = status] { done(status); });
    }
    std::unique_ptr<App> CreateApp() override { return std::make_unique<App>(); }

    test::Workers& workers;
    DependencyStatus status = DependencyStatus::Available;
};

/// Comes up on another thread, or never.
struct ThreadedAIHelp : AIHelpService {
    explicit ThreadedAIHelp(test::Workers& workers) : workers(workers) {}

    void SetInitializedHandler(const Action& handler) override { initialized = handler; }
    void Start(const std::string& appKey, const std::string& domain, const std::string& appId) override {
        started = {appKey, domain, appId};
        if (!silent) workers.Later(initialized);
    }

    test::Workers& workers;
    Action initialized;
    bool silent = false;
    std::vector<std::string> started;
};

struct RecordingAdjust : AdjustService {
    void Start(const Config& config) override { started = config; }
    void SetPushToken(const std::string& token) override { tokens.push_back(token); }

    std::optional<Config> started;
    std::vector<std::string> tokens;
};

class SdkManager : public test::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        FirebaseService::Plug(firebase);
        AIHelpService::Plug(aiHelp);
        AdjustService::Plug(adjust);
    }

    /// Starts the manager and gathers its answers with the thread each came on.
    void Init() {
        QZSDKManager::Instance()->Init([this](bool isComplete, const std::string& data) {
            answers.emplace_back(isComplete, data);
            answeredOnMain = answeredOnMain && std::this_thread::get_id() == mainThread;
        });
    }

    std::shared_ptr<ThreadedFirebase> firebase = std::make_shared<ThreadedFirebase>(workers);
    std::shared_ptr<ThreadedAIHelp> aiHelp = std::make_shared<ThreadedAIHelp>(workers);
    std::shared_ptr<RecordingAdjust> adjust = std::make_shared<RecordingAdjust>();
    std::vector<std::pair<bool, std::string>> answers;
    const std::thread::id mainThread = std::this_thread::get_id();
    bool answeredOnMain = true;
};

/// Whether the Firebase check fails.
class SdkManagerAnswers : public SdkManager, public testing::WithParamInterface<bool> {};

TEST_P(SdkManagerAnswers, ServicesAnsweringFromOtherThreadsGiveOneResultOnTheMainThread) {
    if (GetParam()) firebase->status = FirebaseService::DependencyStatus::Missing;
    Init();
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    workers.Join();
    Step(3);

    EXPECT_THAT(answers, ElementsAre(std::pair(true, std::string("init sdk success"))));
    EXPECT_TRUE(answeredOnMain);
    EXPECT_EQ(QZFirebaseProxy::Instance()->Available(), !GetParam());
    EXPECT_EQ(TakeLogs("Could not resolve all Firebase dependencies: Missing"), GetParam() ? 1 : 0);
    for (const char* proxy :
         {"QZSDK.QZAdjustProxy", "QZSDK.QZFirebaseProxy", "QZSDK.QZAIHelpProxy", "QZSDK.QZAppsFlyerProxy"}) {
        EXPECT_EQ(TakeLogs(std::string("proxy init success: ") + proxy), 1) << proxy;
    }
    EXPECT_THAT(aiHelp->started, ElementsAre("AIHELPKEY-4711", "help.example.test", "aihelp-android-id"));
    ASSERT_TRUE(adjust->started);
    EXPECT_EQ(adjust->started->appToken, "ADJUSTTOKEN-42");
    EXPECT_EQ(adjust->started->environment, AdjustService::Environment::Production);
    EXPECT_EQ(adjust->started->logLevel, AdjustService::LogLevel::Info);
    EXPECT_EQ(adjust->started->receiverName, "Adjust");
    for (const char* secret : {"AIHELPKEY-4711", "AFDEVKEY-0815", "ADJUSTTOKEN-42"}) EXPECT_EQ(TakeLogs(secret), 0);

    QZSDKManager::Instance()->Init(
        [&](bool isComplete, const std::string& data) { answers.emplace_back(isComplete, data); });
    EXPECT_EQ(answers.back(), std::pair(false, std::string("Init function has been called.")));
}

INSTANTIATE_TEST_SUITE_P(FirebaseCheck, SdkManagerAnswers, testing::Bool());

TEST_F(SdkManager, AServiceThatNeverComesUpHoldsTheResultBack) {
    aiHelp->silent = true;
    Init();
    workers.Join();
    Step(20);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(TakeLogs("proxy init success: "), 3);
}

class SdkManagerWithoutSettings : public SdkManager {
protected:
    void SetUp() override {
        withSettings = false;
        SdkManager::SetUp();
    }
};

TEST_F(SdkManagerWithoutSettings, StartsNoServiceAndCannotBeRetried) {
    Init();
    Init();
    Step(3);
    EXPECT_THAT(answers, ElementsAre(std::pair(false, std::string("Not found QZSDKAppSettings.")),
                                     std::pair(false, std::string("Init function has been called."))));
    EXPECT_TRUE(aiHelp->started.empty());
    EXPECT_FALSE(adjust->started);
    EXPECT_FALSE(QZSDKManager::Instance()->AppSettings());
}

TEST_F(SdkManagerWithoutSettings, LogsEachEmptySettingAndStartsAll) {
    test::TestContent()
        .Add("Resources/QZSDKAppSettings.asset.json", R"({"$type": "QZSDK.QZSDKAppSettings"})")
        .Install();
    Init();
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    for (const char* name :
         {"AIHelpAppId", "AIHelpAppKey", "AIHelpDomain", "AppsFlyerDevKey", "AgoraAppID", "LineChannelID"}) {
        EXPECT_EQ(TakeLogs(std::string(name) + " is empty, please check QZSDKAppSettings.asset"), 1) << name;
    }
    EXPECT_EQ(answers.front(), std::pair(true, std::string("init sdk success")));
    EXPECT_THAT(aiHelp->started, ElementsAre("", "", ""));
}

TEST_F(SdkManager, AFailingTaskIsLoggedAndTheRestOfItsBatchStillRuns) {
    const auto manager = QZSDKManager::Instance();
    std::vector<std::string> ran;
    const Action d = [&] { ran.push_back("D"); };
    const Action twice = [&] { ran.push_back("twice"); };
    manager->AddTaskInMainThread([&] {
        ran.push_back("A");
        manager->AddTaskInMainThread(d);
    });
    manager->AddTaskInMainThread([] { throw InvalidOperationException("B went wrong"); });
    manager->AddTaskInMainThread([&] { ran.push_back("C"); });
    manager->AddTaskInMainThread(twice);
    manager->AddTaskInMainThread(twice);
    manager->AddTaskInMainThread(twice);
    manager->RemoveTaskInMainThread(twice);
    manager->RemoveTaskInMainThread([] {});

    Step();
    EXPECT_THAT(ran, ElementsAre("A", "C", "twice", "twice"));
    EXPECT_EQ(TakeLogs("B went wrong"), 1);
    Step();
    EXPECT_THAT(ran, ElementsAre("A", "C", "twice", "twice", "D"));
}

TEST_F(SdkManager, TasksPostedFromManyThreadsEachRunOnceOnTheMainThread) {
    constexpr int kThreads = 4;
    constexpr int kTasks = 200;
    int ran = 0;
    bool onMain = true;
    for (int thread = 0; thread < kThreads; ++thread) {
        workers.Later([&] {
            for (int task = 0; task < kTasks; ++task) {
                QZSDKManager::Instance()->AddTaskInMainThread([&] {
                    ++ran;
                    onMain = onMain && std::this_thread::get_id() == mainThread;
                });
            }
        });
    }
    ASSERT_TRUE(StepUntil([&] { return ran == kThreads * kTasks; }));
    workers.Join();
    Step(2);
    EXPECT_EQ(ran, kThreads * kTasks);
    EXPECT_TRUE(onMain);
}

TEST_F(SdkManager, AnEventGoesToTheHandlerRegisteredWhenItsTaskRuns) {
    const auto manager = QZSDKManager::Instance();
    std::vector<QZSDKEventType> seen;
    manager->RaiseGlobalEvent(New<EventAppOpen>());
    Step();
    manager->RaiseGlobalEvent(New<EventLogout>());
    manager->RegisterGlobalEvent([&](const std::shared_ptr<IQZSDKEvent>& evt) { seen.push_back(evt->type()); });
    EXPECT_TRUE(seen.empty());
    Step();
    EXPECT_THAT(seen, ElementsAre(QZSDKEventType::Logout));
}

TEST_F(SdkManager, StartingAdjustTakesOverTheHandlerToForwardPushTokens) {
    int launcherEvents = 0;
    QZSDKManager::Instance()->RegisterGlobalEvent([&](const std::shared_ptr<IQZSDKEvent>&) { ++launcherEvents; });
    Init();
    const auto token = New<EventPushToken>();
    token->token = "PUSHTOKEN-77";
    workers.Later([token] { QZSDKManager::Instance()->RaiseGlobalEvent(token); });
    QZSDKManager::Instance()->RaiseGlobalEvent(New<EventAppOpen>());
    ASSERT_TRUE(StepUntil([&] { return !adjust->tokens.empty(); }));
    workers.Join();
    Step(2);

    EXPECT_THAT(adjust->tokens, ElementsAre("PUSHTOKEN-77"));
    EXPECT_EQ(launcherEvents, 0);
    EXPECT_EQ(TakeLogs("Adjust接收到push token"), 1);
    EXPECT_EQ(TakeLogs("PUSHTOKEN-77"), 0);
}

using SdkManagerOnThisMachine = test::SdkTest;

TEST_F(SdkManagerOnThisMachine, TheServicesReportThemselvesUnavailableAndInventNothing) {
    std::vector<std::pair<bool, std::string>> answers;
    QZSDKManager::Instance()->Init(
        [&](bool isComplete, const std::string& data) { answers.emplace_back(isComplete, data); });
    Step(5);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(TakeLogs("proxy init success: "), 3);
    EXPECT_FALSE(QZFirebaseProxy::Instance()->Available());
    EXPECT_EQ(TakeLogs("Could not resolve all Firebase dependencies: Missing"), 1);
    for (const char* service : {"Adjust", "AIHelp", "AppsFlyer"}) {
        EXPECT_EQ(TakeLogs(std::string(service) + " is not available on this machine"), 1) << service;
    }

    QZGoogleProxy::Instance()->Init({});
    std::vector<std::string> signIns;
    QZAccountManager::Instance()->Login(
        QZAccountType::Google,
        [&](QZAccountErrCode code, const std::optional<QZAccount>& account, const std::string& rawData) {
            signIns.push_back(Format("{0} {1} {2}", code, account.has_value(), rawData));
        });
    Step(2);
    EXPECT_THAT(signIns, ElementsAre("Error False Login Error"));
}

}  // namespace
}  // namespace qz
