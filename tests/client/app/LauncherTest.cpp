/*
 * Runs the client's start-up in a test engine and steps it frame by frame against a file server on
 * loopback. A Launcher test prepares files, settings or server replies first, then calls Open,
 * waits for the stage it needs and acts through taps, keys or direct calls. Logs are claimed by
 * text with TakeLogs, which counts the matches and removes them, so the order of claims matters.
 * The tests at the end do without the scene and use a sandbox of their own.
 */
#include <thread>

#include "client/app/AppClientController.h"
#include "client/app/CheckResourceUpdateController.h"
#include "client/app/GameLauncherSystem.h"
#include "client/app/RepairMarker.h"
#include "client/config/ConfigModel.h"
#include "client/config/HttpSignUtility.h"
#include "client/lang/LangManager.h"
#include "client/launcher/LoadingStage.h"
#include "client/update/ResourceUpdateDownloader.h"
#include "debug/DebugModel.h"
#include "engine/assets/Package.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/platform/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "frame/assets/bundles/AssetBundleManager.h"
#include "frame/core/app/QZApplication.h"
#include "frame/core/app/QZFrameConfig.h"
#include "frame/core/env/GameEnvironment.h"
#include "frame/core/env/StorageController.h"
#include "frame/core/event/EventCenter.h"
#include "frame/core/log/LogStorage.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/core/scene/GameObjectList.h"
#include "frame/core/service/Services.h"
#include "frame/net/game/NetworkController.h"
#include "frame/ui/dialog/DialogUtils.h"
#include "frame/ui/dialog/UIOverlay.h"
#include "frame/ui/popup/PopManager.h"
#include "frame/ui/stage/IStageRunner.h"
#include "runtime/io/File.h"
#include "runtime/text/Format.h"
#include "tests/client/app/RecordService.h"
#include "tests/support/Certificate.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HttpServer.h"
#include "tests/support/TestContent.h"
#include "tests/support/User.h"
#include "widgets/misc/GameContext.h"

namespace qz {
namespace {

using engine::LogType;
using test::HttpResponse;

/// The shell's own first scene, with a file service on loopback whose version record asks for nothing.
class Launcher : public test::EngineTest {
protected:
    // The trust file comes first because the file server speaks HTTPS with the test's own
    // certificate. Of the four addresses only `fileServiceURL` leads to that server; the others
    // point at port 1 and merely fill the configuration. The content is collected here but
    // installed in Open, which leaves a test room to change files, storage or replies before
    // anything starts.
    void SetUp() override {
        engine::Network::SetTrustFile(certificate.File());
        const Json release = Json::Object({{"loginURL", "http://127.0.0.1:1/login"},
                                           {"gateURL", "ws://127.0.0.1:1/game"},
                                           {"hotupdateURL", "https://127.0.0.1:1/res"},
                                           {"fileServiceURL", files.Url("/root")}});
        content.AddShellContent().Add(
            "Resources/ServerEnviromentsConfig.asset.json",
            Json::Object({{"$type", "ServerEnviromentsConfig"}, {"Evn_RELEASE_SERVER", release}}).Dump());
        Publish(Json::Object({{"versionName", "1.0.0"}, {"versionCode", 1000000}, {"assemblyVersion", "1.0.0"}}));
    }

    /// The version record that the file service hands out from now on, at an address of its own, since one that is
    /// unchanged is taken from the cache.
    void Publish(const Json& record) { test::PublishRecord(files, record); }

    // It returns void because ASSERT_TRUE can only be used in such a function. The assertion
    // leaves Open alone, not the test that called it.
    void Open() {
        content.Install();
        engine::Package::LoadFirstScene();
        system = ClientGameSystem::Instance();
        ASSERT_TRUE(system);
    }

    /// Runs until a loading stage other than `previous` has entered and shown its panel.
    Ref<LoadingStage> AwaitLoadingStage(const Ref<LoadingStage>& previous = nullptr) {
        // The condition assigns `stage` anew at each step, as the current stage may change while
        // waiting. After a timeout it can hold a stage that met only some of the conditions, so
        // the result is none unless the wait succeeded.
        Ref<LoadingStage> stage;
        const bool entered = StepUntil([&] {
            stage = Cast<LoadingStage>(SystemManager::GetStage());
            return stage && stage != previous && stage->Stage_Loaded() && View(stage);
        });
        return entered ? stage : nullptr;
    }

    static Ref<LoadingUIBehaviour> View(const Ref<LoadingStage>& stage) {
        return stage->GetComponentInChildren<LoadingUIBehaviour>(true);
    }

    /// The loading of the game's code fails here, since the package has none.
    void ClaimMissingCode() {
        // The wait is for the message about the missing code. The bundle message is then removed
        // without a check of its count, so it may have come any number of times.
        ASSERT_TRUE(StepUntil([&] { return TakeLogs("无法加载dll：Assets/AllRes/HotFixDll/QZSlot.Frame.dll.bytes"); }));
        TakeLogs("Cannot open the bundle");
    }

    // QZFirebaseProxy logs this text when its dependency check does not end in Available. The
    // count is ignored, so a test also passes when the message has not come.
    void ClaimStartUpNoise() { TakeLogs("Could not resolve all Firebase dependencies"); }

    // The order of these members matters: the server takes the certificate's address, so the
    // certificate must be made before it and is destroyed after it.
    const test::Certificate certificate;
    test::HttpServer files{&certificate};
    test::TestContent content;
    Ref<ClientGameSystem> system;
    test::User user{*this};
};

// Reads the instance map by full type name and does not ask for the instance itself, so the tests
// can observe that something has not been made yet.
bool Exists(const std::string& instanceName) {
    return InstanceManager::GetInstanceMap().Contains(instanceName);
}

// Follows the start through three waits: until the client controller exists, until the system is
// initialised, and until the loading stage shows its panel. What is checked after each wait fixes
// the order of the start, not only its final state.
TEST_F(Launcher, StartsFrameByFrameThroughTheSplashIntoTheLoadingStage) {
    Open();
    EXPECT_EQ(system->GetType().FullName(), "QZClient.GameLauncherSystem");
    EXPECT_EQ(system->GetComponents<ClientGameSystem>().size(), 1);
    EXPECT_EQ(engine::Application::Get().targetFrameRate, 30);
    // Directly after Open the controller must still be absent. This proves that start-up is spread
    // over frames, and that the wait below really waits.
    EXPECT_FALSE(Exists("QZClient.AppClientController"));

    // The client controller, and with it the probe of the content hosts, comes before any service.
    ASSERT_TRUE(StepUntil([] { return Exists("QZClient.AppClientController"); }));
    EXPECT_TRUE(Exists("QZClient.AppDebugController"));
    EXPECT_TRUE(Exists("QZClient.CheckResourceUpdateController"));
    EXPECT_EQ(Services::GetAssetService(), nullptr);
    EXPECT_EQ(engine::Application::Get().targetFrameRate, 45);
    EXPECT_EQ(InstanceManager::GetModel<ConfigModel>()->curServerType, "Evn_RELEASE_SERVER");
    EXPECT_EQ(InstanceManager::GetModel<ConfigModel>()->fileServiceUrl, files.Url("/root"));
    // A release build with neither the stored switch nor "local_debug" has no debug tools.
    EXPECT_FALSE(InstanceManager::GetModel<DebugModel>()->IsDebug());
    EXPECT_FALSE(Exists("QZDebug.DebugController"));
    EXPECT_TRUE(system->KeyEventTask.KeyEvent_Esc_Action);
    // Both debug keys must be without a handler, hence the "or" inside EXPECT_FALSE. The test with
    // "local_debug" expects both to be set.
    EXPECT_FALSE(system->KeyEventTask.KeyEvent_F1_Action || system->KeyEventTask.KeyEvent_F2_Action);

    ASSERT_TRUE(StepUntil([&] { return system->initialized; }));
    EXPECT_FALSE(engine::Input::multiTouchEnabled);
    const Ref<GameContext> context = system->gameContext();
    ASSERT_TRUE(context);
    EXPECT_EQ(UIOverlay::Instance().TopCanvas(), context->UIList->GetComponent<engine::Canvas>());
    EXPECT_EQ(system->PopManager->PopRoot, context->PopList);
    EXPECT_TRUE(Services::GetService<IStageRunner>()->Transition);
    EXPECT_EQ(InstanceManager::GetModel<ConfigModel>()->ConfigNameList,
              std::vector<std::string>{ConfigModel::CG_AndroidVersion()});
    EXPECT_TRUE(engine::GameObject::FindWithTag("SplashTag"));

    const Ref<LoadingStage> stage = AwaitLoadingStage();
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->stageName, "LoadingStage");
    EXPECT_EQ(InstanceManager::GetModel<HttpModel>()->APPID, "10001");
    EXPECT_EQ(ConfigModel::CG_Wexlo_Folder, "dummy");
    EXPECT_EQ(LangManager::instance()->getText("EXIT_GAME.EXIT"), "ออก");
    // The splash is still there when the system is initialised and may outlast the entry of the
    // loading stage, so its end is waited for and not checked at once.
    ASSERT_TRUE(StepUntil([] { return !engine::GameObject::FindWithTag("SplashTag"); }));

    // The record asks for nothing, so the screen says that all is there, and the game's code is loaded next.
    ClaimMissingCode();
    const Ref<LoadingUIBehaviour> view = View(stage);
    EXPECT_EQ(view->textTip->GetText(), "ดาวน์โหลดเสร็จสมบูรณ์");
    EXPECT_EQ(view->textPercent->GetText(), "ดาวน์โหลดเสร็จสมบูรณ์");
    EXPECT_EQ(view->updateSlider->GetValue(), 1);
    // The root address must be the very first request. `at` throws if the server has received
    // none, where an index would be undefined.
    EXPECT_EQ(files.Requests().at(0).Path(), "/root");
    ClaimStartUpNoise();
}

TEST_F(Launcher, RestartAskedForByAWorkerQuitsWith10001OnlyWhenConfirmed) {
    Open();
    ASSERT_TRUE(AwaitLoadingStage());
    ClaimMissingCode();
    std::vector<int> codes;
    // The handler stands in for quitting and records the code, so the test can tell that nothing
    // quits before the tap.
    QZApplication::QuitHandle = [&](int code) { codes.push_back(code); };

    // The worker has finished when join returns, and still no dialog is open: the request is only
    // carried out in a later frame, on the thread that steps the engine.
    std::thread([] { ClientGameSystem::Restart(); }).join();
    EXPECT_EQ(system->PopManager->getPopCount(), 0);
    std::shared_ptr<PopLayout> dialog;
    // The top layout is fetched again at each step and tested before use, since there is none at
    // first. Its parts can be looked up only once it is initialised.
    ASSERT_TRUE(StepUntil([&] { return (dialog = system->PopManager->GetTopPopLayout()) && dialog->IsInited; }));
    Step(2);
    const auto parts = dialog->GetScript<GameObjectList>();
    EXPECT_EQ(parts->Find("content")->GetComponent<engine::Text>()->GetText(), "Please restart the game");
    EXPECT_FALSE(parts->Find("cancel")->ActiveSelf());
    EXPECT_TRUE(codes.empty());

    user.Tap(parts->Find("confirm"));
    Step(2);
    EXPECT_EQ(codes, std::vector<int>{10001});
    ClaimStartUpNoise();
}

// Goes through three phases: without a callback an exception ends up in the log file, with one the
// messages are handed over, and after the callback has been set to none nothing more arrives.
TEST_F(Launcher, HandsEngineMessagesToTheCallbackAndLogsExceptions) {
    Open();
    ASSERT_TRUE(StepUntil([&] { return system->initialized; }));
    std::vector<std::string> received;
    const auto record = [&](const std::string& text, const std::string& second) {
        received.push_back(text + "|" + second);
    };

    engine::Console::Write(LogType::Exception, "Boom", "at Spin()");
    EXPECT_EQ(TakeLogs("Boom"), 1);
    // The file is closed before it is read, so that the text just logged is complete on disk.
    LogStorage::CloseLogFile();
    const Bytes written = ReadFile(LogStorage::CurrentFilePath());
    EXPECT_THAT(std::string(written.begin(), written.end()),
                testing::HasSubstr("Vessel Exception condition=Boom \n stackTrace=at Spin()"));

    system->SetExceptionCallbackLog(record);
    for (const auto& [type, text] : {std::pair{LogType::Exception, "thrown"},
                                     {LogType::Error, "failed"},
                                     {LogType::Warning, "odd"},
                                     {LogType::Log, "plain"},
                                     {LogType::Assert, "unsure"}})
        engine::Console::Write(type, text, "trace");
    // Five messages are written and four arrive, for the assertion is not passed on. An exception
    // brings its trace as the second text; the other kinds bring "LogType" and their name instead,
    // so an error gives "failed|LogTypeError" although its trace was "trace".
    EXPECT_EQ(received, (std::vector<std::string>{"thrown|trace", "failed|LogTypeError", "odd|LogTypeWarning",
                                                  "plain|LogTypeLog"}));
    for (const char* text : {"thrown", "failed", "unsure"}) TakeLogs(text);

    system->SetExceptionCallbackLog(nullptr);
    engine::Console::Write(LogType::Error, "later", "");
    // The count is still the four from before, so "later" reached the log but not the callback.
    EXPECT_EQ(received.size(), 4);
    EXPECT_EQ(TakeLogs("later"), 1);
    ClaimStartUpNoise();
}

TEST_F(Launcher, SdkEventsAreLoggedWithoutTheirSecrets) {
    Open();
    ASSERT_TRUE(StepUntil([&] { return system->initialized; }));
    const auto launcher = Cast<GameLauncherSystem>(system);
    std::vector<std::string> purchases;
    // Listens as the game would and notes whether the argument can be read as an SDK event. Six
    // events are sent below and just one entry is expected, so the failed purchase must not arrive
    // under this name.
    EventCenter::instance().listen(
        "QZSDKEventType.PurchaseResult", EventNotifyCallback([&](const EventListArgs& args) {
            purchases.push_back(args[0].As<std::shared_ptr<IQZSDKEvent>>() ? "event" : "none");
        }),
        system);

    const auto token = New<EventPushToken>();
    token->token = "tok-SECRET";
    const auto message = New<EventPushMessage>();
    message->from = "news";
    const auto purchase = New<EventPurchaseResult>();
    purchase->product = {.productID = "gems", .transactionID = "t-7", .receipt = "rcpt-SECRET"};
    const auto failed = New<EventPurchaseFailed>();
    failed->reason = QZPurchaseFailureReason::UserCancelled;
    const auto logout = New<EventLogout>();
    logout->result = "bye";
    // The element type is spelled out because the pointers are of different event types, from
    // which no common type could be deduced.
    for (const std::shared_ptr<IQZSDKEvent>& event : std::initializer_list<std::shared_ptr<IQZSDKEvent>>{
             token, message, purchase, failed, logout, New<EventAppOpen>()})
        launcher->_OnQZSDKGlobalEvent(event);

    // This check comes first on purpose. The claims below remove the lines they match, and a line
    // that contained a secret could be taken away by one of them before it was noticed.
    EXPECT_EQ(TakeLogs("SECRET"), 0);
    EXPECT_EQ(TakeLogs("Reveived Cloud Message Token: ***"), 1);
    EXPECT_EQ(TakeLogs("Reveived Cloud Message Data: news"), 1);
    EXPECT_EQ(TakeLogs("Reveived PurchasResult: gems receipt: *** transactionID: t-7"), 1);
    EXPECT_EQ(TakeLogs("Reveived PurchasFailed: UserCancelled"), 1);
    EXPECT_EQ(TakeLogs("Reveived Logout: bye"), 1);
    // The five expected lines are gone by now, so any match would be a surplus one. EventAppOpen
    // thus leaves no line of this form.
    EXPECT_EQ(TakeLogs("Reveived"), 0);
    EXPECT_EQ(purchases, std::vector<std::string>{"event"});
    // The masking concerns the logged text alone: the event keeps its receipt, which listeners may
    // need.
    EXPECT_EQ(purchase->product.receipt, "rcpt-SECRET");
    ClaimStartUpNoise();
}

TEST_F(Launcher, AReconnectAfterTheIntervalThatFindsAnUpdateEntersTheGameAgain) {
    Open();
    const Ref<LoadingStage> first = AwaitLoadingStage();
    ASSERT_TRUE(first);
    ClaimMissingCode();
    const auto network = InstanceManager::GetController<NetworkController>();
    // Start-up has already made requests, so only a count above this one proves that the record
    // was asked for again.
    const int before = files.RequestCount();

    Publish(Json::Object({{"versionName", "2.0.0"},
                          {"versionCode", 2000000},
                          {"assemblyVersion", "2.0.0"},
                          {"updateUrl", "https://store.example.com/app"}}));
    // A single frame with a large time step takes the place of waiting for the interval to pass.
    Step(1, 43201);
    // The lost connection and the new one are of different types, Chat and Main. The check must
    // follow even so.
    network->OnDisConnectCallback(NetworkType::Chat);
    network->OnConnectCallback(NetworkType::Main);
    // The first stage may still be the current one for some frames; passing it in keeps the wait
    // from accepting it as the second.
    const Ref<LoadingStage> second = AwaitLoadingStage(first);
    ASSERT_TRUE(second);
    EXPECT_GT(files.RequestCount(), before);
    EXPECT_TRUE(ResourceUpdateDownloader::ForceRestartAppAfterResourceUpgrade);
    // Entering again loads the launcher texts again, which finds each of the eight keys a second time.
    EXPECT_EQ(TakeLogs("发现重复的key"), 8);
    // These are eight further messages, not the same ones counted twice, because the claim above
    // has already removed its own.
    EXPECT_EQ(TakeLogs("重复的keyhotfix_"), 8);
    ClaimStartUpNoise();
}

TEST_F(Launcher, LocalDebugChoosesTheEnvironmentAndItsNoticeWaitsForTheSystemLayer) {
    // The file must be there before Open, since the environment is chosen while the client starts.
    // Its whole content is the name of the environment.
    WriteAtomically(GameEnvironment::StoragePath() + "local_debug", std::string_view("Evn_TEST_SERVER"));
    Open();
    ASSERT_TRUE(StepUntil([] { return Exists("QZClient.AppClientController"); }));
    EXPECT_EQ(InstanceManager::GetModel<ConfigModel>()->curServerType, "Evn_TEST_SERVER");
    EXPECT_TRUE(InstanceManager::GetModel<DebugModel>()->IsDebug());
    EXPECT_TRUE(Exists("QZDebug.DebugController"));
    EXPECT_TRUE(system->KeyEventTask.KeyEvent_F1_Action && system->KeyEventTask.KeyEvent_F2_Action);
    // The environment is already chosen, but its notice is not shown yet. It appears only after
    // the wait below, when the pop-up root exists.
    EXPECT_EQ(system->PopManager->getPopCount(), 0);
    // A warning of low memory before the asset service exists.
    engine::Application::Get().NotifyLowMemory();
    Step();
    EXPECT_EQ(TakeLogs("[AppClientController] OnLowMemory GC"), 1);

    std::shared_ptr<PopLayout> notice;
    ASSERT_TRUE(StepUntil([&] { return (notice = system->PopManager->GetTopPopLayout()) && notice->IsInited; }));
    EXPECT_TRUE(system->PopManager->PopRoot);
    EXPECT_EQ(notice->GetScript<GameObjectList>()->Find("content")->GetComponent<engine::Text>()->GetText(),
              "当前服务器类型：Evn_TEST_SERVER");
    // It comes while the client updates itself, whose progress stays in sight: no still, blurred picture covers it.
    Step(3);
    const Ref<engine::GameObject>& blur = system->PopManager->BlurBG();
    // Either there is no blur object at all or it is inactive; both count as uncovered.
    EXPECT_FALSE(blur && blur->ActiveInHierarchy());
    // The file decides for this run without becoming the stored choice, unlike a server picked
    // through AppDebugController.
    EXPECT_EQ(InstanceManager::GetController<StorageController>()->getString("KEY_DEBUG_SELECT_SERVER_KEY"), "");
    TakeLogs("Cannot open the bundle");
    TakeLogs("无法加载dll");
    ClaimStartUpNoise();
}

TEST_F(Launcher, EscapeClosesOnlyWhatMayBeClosedAndElseAsksWhetherToLeave) {
    Open();
    ASSERT_TRUE(AwaitLoadingStage());
    ClaimMissingCode();
    std::vector<int> codes;
    QZApplication::QuitHandle = [&](int code) { codes.push_back(code); };

    // Escape must leave this dialog open. It is then disposed of by hand, so that the next Escape
    // finds no dialog in the way and leads to the question about leaving.
    const auto kept = DialogUtils::ShowConfirmDialog("stays", true, nullptr);
    ASSERT_TRUE(StepUntil([&] { return kept->IsInited; }));
    user.HitKey(engine::KeyCode::Escape);
    Step(2);
    EXPECT_FALSE(kept->IsDisposed());
    kept->Dispose();
    Step(2, 1);

    user.HitKey(engine::KeyCode::Escape);
    std::shared_ptr<PopLayout> exit;
    ASSERT_TRUE(StepUntil([&] { return (exit = system->PopManager->GetTopPopLayout()) && exit->IsInited; }));
    Step(2);
    const auto parts = exit->GetScript<GameObjectList>();
    const auto text = [&](std::string_view part) {
        return parts->Find(part)->GetComponentInChildren<engine::Text>()->GetText();
    };
    EXPECT_EQ(text("content"), "คุณต้องการออกจากเกมหรือไม่?");
    // Joining both labels checks them in one comparison, with the confirming one first.
    EXPECT_EQ(text("confirm") + "|" + text("cancel"), "ออก|ยกเลิก");
    user.Tap(parts->Find("confirm"));
    Step(2);
    // Leaving through this question gives code 0, which sets it apart from the 10001 of a
    // confirmed restart.
    EXPECT_EQ(codes, std::vector<int>{0});
    ClaimStartUpNoise();
}

TEST_F(Launcher, MissingBundlesMarkARepairAndAskOnce) {
    Open();
    ASSERT_TRUE(AwaitLoadingStage());
    ClaimMissingCode();
    // Two bundles are reported in a row, and both must end in one marker and one dialog.
    AssetBundleManager::NotifyMissingBundle("assets/a.vessel3d");
    AssetBundleManager::NotifyMissingBundle("assets/b.vessel3d");
    EXPECT_TRUE(RepairMarker::Exists());
    ASSERT_TRUE(StepUntil([&] { return system->PopManager->getPopCount() > 0; }));
    // The extra frames give a second dialog time to show up, if one had been queued. Without them
    // the count of one would prove little.
    Step(5);
    EXPECT_EQ(system->PopManager->getPopCount(), 1);
    EXPECT_EQ(system->PopManager->GetTopPopLayout()->Name, "NotifyMissingBundle");

    // With the marker deleted, a third report shows that it is not written again once the question
    // has been asked.
    RepairMarker::Delete();
    AssetBundleManager::NotifyMissingBundle("assets/c.vessel3d");
    EXPECT_FALSE(RepairMarker::Exists());

    // Confirming forgets the downloaded version and every model and controller, and ends nothing.
    const std::string downloaded = GameEnvironment::AssetRootPath() + "Resource.ini_";
    WriteAtomically(downloaded, std::string_view("BaseVersionName = 1.0.0\n"));
    const auto dialog = system->PopManager->GetTopPopLayout();
    ASSERT_TRUE(StepUntil([&] { return dialog->IsInited; }));
    Step(2);
    // The results are checked without another step, so confirming has to do its work during the
    // tap itself.
    user.Tap(dialog->GetScript<GameObjectList>()->Find("confirm"));
    EXPECT_FALSE(FileExists(downloaded));
    EXPECT_TRUE(InstanceManager::GetManager().IsDisposed());
    EXPECT_FALSE(engine::Application::Get().IsQuitRequested());
    ClaimStartUpNoise();
}

TEST_F(Launcher, TheLoadingScreenShowsTheRecordsNotesAndTheProgressOfAnUpdate) {
    Open();
    const Ref<LoadingStage> stage = AwaitLoadingStage();
    ASSERT_TRUE(stage);
    ClaimMissingCode();
    const Ref<LoadingUIBehaviour> view = View(stage);
    const auto config = InstanceManager::GetModel<ConfigModel>();
    const std::string progress = "กำลังดาวน์โหลดการปรับปรุงเกม";

    // The record has no version name at this point, which leaves the last brackets empty:
    // "50%(512k/s)()". The size of 3 * 1048576 is passed but not shown in this call.
    view->OnResourceUpdateProgress(0.5f, 512, UPDATE_STATE::DOWNLAOD, 1, 3 * 1048576);
    EXPECT_EQ(view->textPercent->GetText(), progress + "50%(512k/s)()");
    EXPECT_EQ(view->textTip->GetText(), progress);
    // The comparison is exact, which works because 0.5 has an exact binary form.
    EXPECT_EQ(view->updateSlider->GetValue(), 0.5f);

    // A hotfix that is enabled but has no description keeps the notes panel hidden. The fuller
    // record further down adds the description, and the panel appears.
    config->setConfig(ConfigModel::CG_AndroidVersion(), Json::Object({{"enable_hotfix", 1}}));
    view->OnResourceUpdateStart();
    EXPECT_FALSE(view->updateGo->ActiveSelf());
    EXPECT_EQ(view->textTip->GetText(), "เริ่มการโหลด");

    config->setConfig(ConfigModel::CG_AndroidVersion(),
                      Json::Object({{"enable_hotfix", 1},
                                    {"description_hotfix", "New tables"},
                                    {"versionName", "1.2.3"},
                                    {"patchFullAssets", Json::Object({{"size", 9000}})}}));
    view->OnResourceUpdateStart();
    EXPECT_TRUE(view->updateGo->ActiveSelf());
    EXPECT_EQ(view->textUpdateContent->GetText(), "New tables");
    EXPECT_EQ(view->totalSize, 9000);
    // Fractions are cut off, not rounded: 0.427 gives 42% and 0.999 gives 99%, so 100% appears
    // only at the end. The size is in whole units of 1048576 bytes: 70 * 1048576 gives 70m, and
    // 1048575, one byte short of a unit, gives 0m.
    for (const auto& [value, total, shown] : {std::tuple{0.427f, 70 * 1048576, "42%(512k/s,70m)(1.2.3)"},
                                              {0.999f, 70 * 1048576, "99%(512k/s,70m)(1.2.3)"},
                                              {1.0f, 1048575, "100%(512k/s,0m)(1.2.3)"}}) {
        view->OnResourceUpdateProgress(value, 512, UPDATE_STATE::DOWNLAOD, 0, total);
        EXPECT_EQ(view->textPercent->GetText(), progress + shown);
    }
    EXPECT_EQ(ProgressMode::GetStateName(1), "下载中");
    EXPECT_EQ(ProgressMode::GetStateName(9), "完成");
    // Indexes on either side of the named states give an empty text. Concatenating the two results
    // checks both at once.
    EXPECT_EQ(ProgressMode::GetStateName(-1) + ProgressMode::GetStateName(10), "");
    ClaimStartUpNoise();
}

TEST_F(Launcher, TheDebugServerChoiceIsStoredAndWipesTheStorageOnceConfirmed) {
    // The switch is stored before Open so that the client already starts in debug mode.
    InstanceManager::GetController<StorageController>()->setBool("KEY_DebugMode", true);
    Open();
    ASSERT_TRUE(AwaitLoadingStage());
    ClaimMissingCode();
    const auto debug = InstanceManager::GetController<AppDebugController>();
    EXPECT_EQ(AppDebugController::ServerLabels(), "发布环境;开发环境;测试环境;灰度环境;预发环境");
    EXPECT_EQ(AppDebugController::CurrentServerIndex(), 0);

    // Index 0 is the server in use, so choosing it again must not ask for a restart. The three
    // frames give a dialog time to appear.
    debug->OnServerSelected(0);
    Step(3);
    EXPECT_EQ(system->PopManager->getPopCount(), 0);

    const std::string storage = QZFrameConfig::Instance().AppStoragePath();
    // Index 2 is the third of the labels above. Model and storage take the choice at once, before
    // the dialog is confirmed; only the wiping and the quitting wait for the tap.
    debug->OnServerSelected(2);
    EXPECT_EQ(InstanceManager::GetModel<ConfigModel>()->curServerType, "Evn_TEST_SERVER");
    EXPECT_EQ(InstanceManager::GetController<StorageController>()->getString("KEY_DEBUG_SELECT_SERVER_KEY"),
              "Evn_TEST_SERVER");
    std::shared_ptr<PopLayout> notice;
    ASSERT_TRUE(StepUntil([&] { return (notice = system->PopManager->GetTopPopLayout()) && notice->IsInited; }));
    Step(2);
    const auto parts = notice->GetScript<GameObjectList>();
    EXPECT_EQ(parts->Find("content")->GetComponent<engine::Text>()->GetText(), "切换服务器需要重新启动！");
    EXPECT_TRUE(FolderExists(storage));
    user.Tap(parts->Find("confirm"));
    EXPECT_TRUE(engine::Application::Get().IsQuitRequested());
    EXPECT_FALSE(FolderExists(storage));
    ClaimStartUpNoise();
}

TEST_F(Launcher, ARefusedRootConfigurationOffersNoRetryAndQuitsAtOnceWhenConfirmed) {
    // The reply is set before Open because the configuration is requested during start-up. It is a
    // well-formed answer with a refusing code, not a failed connection.
    files.On("/root", [](const test::HttpRequest&) { return HttpResponse{.body = R"({"code": 1, "msg": "no"})"}; });
    bool handled = false;
    QZApplication::QuitHandle = [&](int) { handled = true; };
    Open();
    ASSERT_TRUE(AwaitLoadingStage());
    std::shared_ptr<PopLayout> notice;
    ASSERT_TRUE(StepUntil([&] { return (notice = system->PopManager->GetTopPopLayout()) && notice->IsInited; }));
    Step(2);
    const auto parts = notice->GetScript<GameObjectList>();
    EXPECT_EQ(parts->Find("content")->GetComponent<engine::Text>()->GetText(), "การดาวน์โหลดล้มเหลว");
    EXPECT_FALSE(parts->Find("cancel")->ActiveSelf());
    user.Tap(parts->Find("confirm"));
    EXPECT_TRUE(engine::Application::Get().IsQuitRequested());
    // The handler was not called although the application is asked to quit, so this path goes
    // round QuitHandle, in contrast to the restart and exit dialogs.
    EXPECT_FALSE(handled);
    EXPECT_EQ(system->PopManager->getPopCount(), 0);
    // The logged text ends with the "msg" of the reply. At least one is required, since the number
    // of attempts is not what this test fixes.
    EXPECT_GE(TakeLogs("根配置获取失败：no"), 1);
    ClaimStartUpNoise();
}

/// The messages, of a plain one, a warning and an error, that arrive with a trace once the application is made.
std::vector<std::string> TracedOnceTheApplicationIsMade(bool editor) {
    test::Sandbox sandbox;
    // The flag is set before the object is made, because making the application is what decides
    // which kinds of message carry a trace.
    engine::Application::Get().isEditor = editor;
    test::MakeObject(R"({"ClientApplication": {}})");
    std::vector<std::string> traced;
    const Delegate<void(const std::string&, const std::string&, LogType)> record =
        [&](const std::string& text, const std::string& trace, LogType) {
            if (!trace.empty()) traced.push_back(text);
        };
    // The delegate is kept in a variable so that the same one can be removed again. It refers to
    // the local `traced` and must not stay registered after the return.
    engine::Console::Logged() += record;
    engine::Console::Log("plain");
    engine::Console::Warning("odd");
    engine::Console::Error("failed");
    engine::Console::Logged() -= record;
    return traced;
}

TEST(ClientTraces, OutsideAnEditorOnlyErrorsCarryATrace) {
    EXPECT_EQ(TracedOnceTheApplicationIsMade(false), std::vector<std::string>{"failed"});
}

TEST(ClientTraces, InAnEditorPlainMessagesAndWarningsCarryOneToo) {
    const std::vector<std::string> all{"plain", "odd", "failed"};
    EXPECT_EQ(TracedOnceTheApplicationIsMade(true), all);
}

TEST(AppClientPaths, OnlyThoseInTheStorageFolderBecomeFileUrls) {
    test::Sandbox sandbox;
    WriteAtomically(GameEnvironment::AssetRootPath() + "Ui/a.png", std::string_view("x"));
    EXPECT_EQ(AppClientController::GetHttpPathFromExternalOrInternal("/Ui/a.png"),
              "file://" + GameEnvironment::AssetRootPath() + "Ui/a.png");
    EXPECT_EQ(AppClientController::GetHttpPathFromExternalOrInternal("/Ui/b.png"),
              GameEnvironment::GetPathFromExternalOrInternal("/Ui/b.png"));
    // The comparison above would also hold if both functions added the prefix, so its absence is
    // checked separately.
    EXPECT_FALSE(AppClientController::GetHttpPathFromExternalOrInternal("/Ui/b.png").starts_with("file://"));
}

}  // namespace
}  // namespace qz
