/*
 * Steps a system manager frame by frame and checks what takes effect in which frame. Actions made
 * by Note append to one list, so comparing it in order shows both what ran and in what sequence.
 * Worker threads do not touch that list directly but post to the main thread queue, which Step
 * empties. Tests on System begin with a manager that is already running, while those on StartUp
 * and ServiceStartUp build what they need themselves, in order to observe the frames before
 * start-up has ended.
 */
#include <thread>

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "frame/assets/pools/GameObjectPoolManager.h"
#include "frame/assets/resource/AssetsReferenceService.h"
#include "frame/core/app/Build.h"
#include "frame/core/app/QZApplication.h"
#include "frame/core/app/QZFrameConfig.h"
#include "frame/core/app/SplashBehaviour.h"
#include "frame/core/log/Log.h"
#include "frame/core/log/LogStorage.h"
#include "frame/core/thread/MultiThread.h"
#include "runtime/Clock.h"
#include "runtime/io/File.h"
#include "runtime/text/Text.h"
#include "tests/support/FrameworkTest.h"

namespace qz {
namespace {

using engine::Application;
using engine::GameObject;
using testing::ElementsAre;

class System : public test::FrameworkTest {
protected:
    // The text is captured by value, so the action may run long after this call, but it also holds
    // the fixture pointer and must not outlive the test.
    Action Note(std::string what) {
        return [=, this] { notes.push_back(what); };
    }

    std::vector<std::string> notes;
};

TEST_F(System, AMainThreadTaskThatThrowsOrPostsAgainLosesNoOther) {
    MainThreadTask& queue = SystemManager::MainThreadTask;
    const Action again = Note("again");
    queue.AddTaskInMainThread(again);
    // Posts before it throws, and the posted task must survive the exception. It waits for the
    // next pass, so the first frame yields "again", "behind" and the second adds one more "again".
    queue.AddTaskInMainThread([&] {
        queue.AddTaskInMainThread(again);
        throw Exception("broken");
    });
    // Not an Exception, so the queue has to catch it separately and can log no message of its own.
    queue.AddTaskInMainThread([] { throw 7; });
    queue.AddTaskInMainThread(Note("behind"));
    Step();
    EXPECT_THAT(notes, ElementsAre("again", "behind"));
    EXPECT_EQ(TakeLogs("TaskInMainThread ERROR:Exception: broken"), 1);
    EXPECT_EQ(TakeLogs("TaskInMainThread ERROR:Unknown exception"), 1);
    Step(2);
    EXPECT_THAT(notes, ElementsAre("again", "behind", "again"));
}

TEST_F(System, PerFrameActionsRunLiveWithoutSkippingOrLooping) {
    const Action second = Note("second");
    const Action appended = Note("appended");
    // Declared before it is assigned so that the lambda can name itself for removal. The list
    // stores copies, which means that an Action must compare equal to its copy.
    Action first;
    first = [&] {
        system->UpdateTask.removeAction(first);
        system->UpdateTask.addAction(appended);
    };
    Action rebinding;
    rebinding = [&] {
        notes.push_back("rebinding");
        system->UpdateTask.removeAction(rebinding);
        system->UpdateTask.addAction(rebinding);
    };
    // The duplicate of second is dropped. In the first frame, first removes itself without second
    // being skipped, appended still runs because it was added during the walk, and rebinding moves
    // to the end without running twice. That leaves second, appended, rebinding for the next
    // frame.
    for (const Action& action : {first, second, second, rebinding}) system->UpdateTask.addAction(action);
    Step();
    EXPECT_THAT(notes, ElementsAre("second", "rebinding", "appended"));
    notes.clear();
    Step();
    EXPECT_THAT(notes, ElementsAre("second", "appended", "rebinding"));
}

TEST_F(System, ExpensiveTasksRunByPriorityWithinTheFrameBudget) {
    const auto gone = GameObject::Create();
    system->AddDynamicTask(system, "", Note("normal"));
    // Its owner is destroyed before the first pass, so the task is discarded although priority 0
    // would have put it in front.
    system->AddDynamicTask(gone, "", Note("dropped"), 0);
    // A task added during a pass waits for the next one, even at priority 0. Hence "normal" comes
    // first, and "added" then precedes "low".
    system->AddDynamicTask(system, "", [&] { system->AddDynamicTask(system, "", Note("added"), 0); }, 0);
    system->AddDynamicTask(system, "", Note("low"), 200);
    // Moves the clock far enough to use up the budget of the frame, which pushes the task of
    // priority 200 into the next one.
    system->AddDynamicTask(system, "", [] { Clock::Advance(1); });
    DestroyImmediate(gone);
    Step(1, 0);
    EXPECT_THAT(notes, ElementsAre("normal"));
    Step(1, 0);
    EXPECT_THAT(notes, ElementsAre("normal", "added", "low"));
    // Adding a task away from the main thread must throw. The join keeps the fixture alive until
    // the check is done.
    std::thread([manager = system.Get()] {
        EXPECT_THROW(manager->AddDynamicTask(nullptr, "", nullptr), Exception);
    }).join();
}

TEST_F(System, ServerTimeDoesNotJumpWithTheZone) {
    EXPECT_EQ(system->GetCurrentServerTime(), 0);
    setenv("TZ", "UTC", 1);
    system->SyncServerTime(1000);
    const double client = system->GetCurrentClientTime();
    setenv("TZ", "Asia/Bangkok", 1);
    // One frame of 5 seconds. Server time moves by just that, from 1000 to 1005, while client time
    // follows the local zone and also gains the seven hours between UTC and Bangkok.
    Step(1, 5);
    EXPECT_NEAR(system->GetCurrentServerTime(), 1005, 1e-3);
    EXPECT_NEAR(system->GetCurrentClientTime() - client, 7 * 3600 + 5, 1e-3);
}

TEST_F(System, LowMemoryReachesTheClientInTheNextPassAndNotAfterDestruction) {
    system->OnLowMemoryAction = Note("low");
    const int listeners = Application::Get().lowMemory.Count();
    // The notification by itself runs nothing; the action is called from the manager's next pass.
    Application::Get().NotifyLowMemory();
    EXPECT_TRUE(notes.empty());
    Step();
    EXPECT_THAT(notes, ElementsAre("low"));
    // The manager must give up its own listener when it is destroyed, or the application would go
    // on calling a dead object.
    DestroyImmediate(system);
    EXPECT_EQ(Application::Get().lowMemory.Count(), listeners - 1);
    EXPECT_TRUE(SystemManager::getInstance().IsNone());
}

TEST_F(System, TheResolutionIsLoweredInProportionAndRestored) {
    const engine::Screen& screen = engine::Screen::Get();
    // Heights follow from the full 720 x 1280: 540 * 1280 / 720 = 960, and 100 gives 177.8, cut to
    // 177. Asking for 620 results in the full size, even right after 540, so the calculation does
    // not start from the current size.
    const std::pair<int, engine::Vector2> cases[] = {{540, {540, 960}}, {620, {720, 1280}}, {100, {100, 177}}};
    for (const auto& [width, size] : cases) {
        system->SetResolution(width);
        Step(2);
        EXPECT_EQ(screen.Size(), size) << width;
    }
    system->SetRawResolution();
    Step(2);
    EXPECT_EQ(screen.Width(), 720);
}

TEST_F(System, CamerasComeBackAfterAResizeUnlessTheyWentMeanwhile) {
    const auto kept = GameObject::Create()->AddComponent<engine::Camera>();
    const auto gone = GameObject::Create()->AddComponent<engine::Camera>();
    const auto off = GameObject::Create()->AddComponent<engine::Camera>();
    // Already off before the resize, so restoring the cameras must not switch this one on.
    off->SetEnabled(false);
    system->SetResolution(540);
    // Stops in the frame in which the new width appears, while the cameras are still off.
    // Destroying one here leaves the restoring step with a camera that is gone.
    ASSERT_TRUE(StepUntil([&] { return engine::Screen::Get().Width() == 540; }));
    EXPECT_FALSE(kept->Enabled());
    DestroyImmediate(gone->GetGameObject());
    Step();
    EXPECT_TRUE(kept->Enabled());
    EXPECT_FALSE(off->Enabled());
}

TEST_F(System, QuitHandsTheCodeToItsHandlerInsteadOfEnding) {
    QZApplication::OnApplicationExitCB = Note("exit");
    QZApplication::QuitHandle = [&](int code) { notes.push_back(std::to_string(code)); };
    // The exit callback runs with or without a handler. With one, the code is passed on and no
    // quit is requested; once the handler is cleared, the application itself is asked to end.
    QZApplication::Quit(5);
    EXPECT_FALSE(Application::Get().IsQuitRequested());
    QZApplication::QuitHandle = nullptr;
    QZApplication::Quit(5);
    EXPECT_TRUE(Application::Get().IsQuitRequested());
    EXPECT_THAT(notes, ElementsAre("exit", "5", "exit"));
}

TEST_F(System, EveryResultOfEightWorkersArrivesOnceAndTheirLogLinesStayWhole) {
    constexpr int kTasks = 1000;
    const std::string padding(200, '.');
    std::vector<int> results(kTasks);
    const auto pool = New<MultiThread>();
    for (int i = 0; i < kTasks; ++i) {
        pool->addTask([i, padding, &results] {
            Log::LogFile("task {0} {1}", i, padding);
            // The results are written on the main thread, so they need no lock. Adding instead of
            // assigning makes a second delivery show up as 2, and a delivery on the wrong thread
            // as 0.
            SystemManager::MainThreadTask.AddTaskInMainThread(
                [i, &results] { results[i] += QZApplication::IsMainThread(); });
            // Comes after the post, so the ten tasks that throw, 0, 100 and so on up to 900, still
            // deliver a result and count as finished.
            if (i % 100 == 0) throw IOException("unlucky");
        });
    }
    engine::Console::SetEcho(false);
    pool->start(8, nullptr, [&](int finished, int all) {
        SystemManager::MainThreadTask.AddTaskInMainThread(Note(Format("{0}/{1}", finished, all)));
    });
    ASSERT_TRUE(StepUntil([&] { return !notes.empty(); }));
    // Further frames give a repeated result or end report the chance to show up.
    Step(3);

    EXPECT_THAT(notes, ElementsAre("1000/1000"));
    EXPECT_THAT(results, testing::Each(1));
    EXPECT_EQ(TakeLogs("unlucky"), kTasks / 100);
    const auto lines = SplitLines(ReadTextFile(LogStorage::CurrentFilePath()));
    EXPECT_EQ(std::ranges::count_if(lines,
                                    [&](const std::string& line) {
                                        // Two lines run together would hold two paddings, at least
                                        // 400 characters, and fail the length check; a torn line
                                        // would miss its start or its end.
                                        return line.starts_with('[') && line.ends_with(" " + padding) &&
                                               line.size() < 2 * padding.size();
                                    }),
              kTasks);
}

TEST_F(System, AStoppedPoolStillReportsItsEnd) {
    const auto pool = New<MultiThread>();
    pool->addTask(Note("never"));
    // Set before start, so the task never runs. The end must be reported all the same, here as 0
    // of 1 and with a thread count of zero, or the caller would wait forever.
    pool->Stop = true;
    pool->start(0, nullptr, [&](int finished, int all) {
        SystemManager::MainThreadTask.AddTaskInMainThread(Note(Format("{0}/{1}", finished, all)));
    });
    ASSERT_TRUE(StepUntil([&] { return !notes.empty(); }));
    EXPECT_THAT(notes, ElementsAre("0/1"));
}

class EnteringManager : public SystemManager {
public:
    void EnterGame() override { enteredInFrame = engine::Time::FrameCount(); }
    int enteredInFrame = 0;

private:
    // Ends at once, so start-up reaches EnterGame without loading any services.
    Routine Initialize() override { co_return; }
};

using StartUp = test::EngineTest;

class ManagerWithoutShaders : public SystemManager {
    QZ_TYPE(ManagerWithoutShaders, SystemManager, "Test.ManagerWithoutShaders")

protected:
    bool EnableShaderManager() override { return false; }
};

class ServiceStartUp : public test::UnstartedFrameworkTest {};

TEST_F(ServiceStartUp, AddsTheServicesInOrderAfterOneFrameAndEndsOnceTheBundleCacheIsReady) {
    content.Install();
    const auto application = GameObject::Create("Application")->AddComponent<QZApplication>();
    const auto pools = GameObject::Create("Pools")->AddComponent<GameObjectPoolManager>();
    application->poolManager = pools;
    const auto manager = application->CreateSystemManager<ManagerWithoutShaders>();
    // A second request returns the existing manager instead of adding another component to the
    // application's object.
    EXPECT_EQ(application->CreateSystemManager<ManagerWithoutShaders>(), manager);
    EXPECT_EQ(manager->GameObjectPoolManager, pools);
    Application::Get().bundleCacheReady = false;
    const auto componentNames = [&] {
        std::vector<std::string> names;
        for (const auto& component : manager->GetComponents<engine::Component>()) {
            names.push_back(component->GetType().Name());
        }
        return names;
    };
    Step();
    EXPECT_THAT(componentNames(), ElementsAre("Transform", "QZApplication", "ManagerWithoutShaders"));

    // AssetsReferenceService is not among the components listed below; its registration serves as
    // the sign that they have been added.
    ASSERT_TRUE(StepUntil([] { return !Services::GetService<AssetsReferenceService>().IsNone(); }));
    EXPECT_THAT(componentNames(), ElementsAre("Transform", "QZApplication", "ManagerWithoutShaders", "QZLVScheduler",
                                              "QZActionBehaviour", "AssetService", "SceneLoader", "EventManager",
                                              "QZCameraManager", "StageRunner", "DownloadService"));
    // With the bundle cache not ready, start-up has to keep waiting however many frames pass; once
    // it is ready, one frame is enough.
    Step(3);
    EXPECT_FALSE(manager->initialized);
    Application::Get().bundleCacheReady = true;
    Step();
    EXPECT_TRUE(manager->initialized);
}

TEST_F(StartUp, TheSplashShowsEachLogoLongEnoughAndGoesWhenAsked) {
    const auto manager = GameObject::Create()->AddComponent<EnteringManager>();
    const auto object = GameObject::Create();
    object->tag = "SplashTag";
    const auto splash = object->AddComponent<SplashBehaviour>();
    splash->CompanyLogo = GameObject::Create("Company", object->GetTransform());
    splash->AppLogo = GameObject::Create("App", object->GetTransform());
    splash->Duration_ShownCompanyLogo = 0;
    int removals = 0;
    SplashBehaviour::RequestDispose([&] { removals += 100; });
    // Replaces the callback of the first request. Had both run, removals would be 101 instead of
    // 1.
    SplashBehaviour::RequestDispose([&] { ++removals; });

    Step(2);
    EXPECT_FALSE(splash->AppLogo->ActiveSelf());
    StepFor(0.5);
    EXPECT_EQ(manager->enteredInFrame, 3);
    EXPECT_FALSE(splash->CompanyLogo->ActiveSelf());
    StepFor(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(removals, 1);
}

TEST_F(StartUp, TheRawResolutionIsTheScreensOwnBeforeStartUpHasRecordedIt) {
    const auto manager = GameObject::Create()->AddComponent<EnteringManager>();
    // Changes the size before the manager has had a frame to record it, so restoring must use the
    // screen's current size.
    engine::Screen::Get().SetResolution(600, 800);
    manager->SetRawResolution();
    Step(3);
    EXPECT_EQ(engine::Screen::Get().Size(), engine::Vector2(600, 800));
}

TEST_F(StartUp, TheClientsSettingsAreChosenAndAStoredPathKeepsItsFirstValue) {
    QZFrameConfig& config = QZFrameConfig::Instance();
    EXPECT_EQ(config.GetType().Name(), "ClientAppConfig");
    const std::string storage = Application::Get().persistentPath + "/qzclient/";
    EXPECT_EQ(config.AppStoragePath(), storage);
    EXPECT_TRUE(FolderExists(storage));
    EXPECT_EQ(config.LogFilePath(), storage + "log/");

    EXPECT_EQ(QZFrameConfig::GetPath("a", "k"), "a");
    // The first call stored "a" under the key, and the stored value wins over the path passed in
    // here.
    EXPECT_EQ(QZFrameConfig::GetPath("b", "k"), "a");
    EXPECT_EQ(engine::Preferences::GetString("k"), "a");

    Application::Get().platform = engine::Platform::IOS;
    EXPECT_EQ(Build::currentChannelType(), "APPLE");
}

TEST_F(StartUp, AStorageFolderThatCannotBeMadeFallsBackToTheCache) {
    // A plain file with the folder's name keeps the folder from being created, so the log path
    // moves below the temporary path.
    WriteAtomically(Application::Get().persistentPath + "/qzclient", "a file is in the way");
    EXPECT_EQ(QZFrameConfig::Instance().LogFilePath(), Application::Get().temporaryPath + "/log/");
    EXPECT_EQ(TakeLogs("qzclient"), 3);
}

}  // namespace
}  // namespace qz
