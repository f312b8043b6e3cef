/*
 * Runs stage switches on a live UI and checks their order, what the screen shows meanwhile and
 * what is let go afterwards. Small test stages write their building, entering, leaving and release
 * into a shared journal; hooks and transition steps write there too, so one list shows how they
 * interleave. A request goes to SystemManager or the runner, frames are stepped until the journal
 * names the stage as entered, and pixels, clicks, logs and reference counts are then compared.
 * Further tests cover requests that are refused, fail or lack content.
 */
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/Raycaster.h"
#include "frame/ui/dialog/DialogUtils.h"
#include "frame/ui/stage/CommonUtils.h"
#include "frame/ui/stage/SceneLoader.h"
#include "frame/ui/stage/Transition.h"
#include "frame/ui/view/QZViewBehaviour.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UiTest.h"

namespace qz::test {
namespace {

using namespace engine;
using testing::ElementsAre;

// Shared by the stages, the hooks and the tests. AwaitEntry() is satisfied by any matching line
// already in it, so a test that waits for the same stage twice has to clear it in between.
std::vector<std::string> journal;

/// Writes what happens to it into the journal.
class JournalStage : public QZStage {
    QZ_TYPE(JournalStage, QZStage, "Test.JournalStage")

public:
    // Finishes without waiting, so building takes no time of its own and only the line in the
    // journal shows when it ran.
    Routine buildUI() override {
        Note("builds");
        co_return;
    }
    void Enter() override { Note("enters"); }
    void Leave() override {
        Note("leaves");
        QZStage::Leave();
    }
    void Release() override {
        Note("is released");
        QZStage::Release();
    }

private:
    // Lines carry the name the stage was shown under, not its class: a RedStage shown as "Home"
    // writes "Home enters".
    void Note(const std::string& what) { journal.push_back(stageName + " " + what); }
};

/// Found by its name as the view of the template "Red".
class RedBehaviour : public QZViewBehaviour {
    QZ_TYPE(RedBehaviour, QZViewBehaviour, "RedBehaviour")

public:
    // Static because the view is created anew with its panel, while the count has to last across
    // stages.
    static inline int clicks = 0;

protected:
    void Awake() override {
        QZViewBehaviour::Awake();
        GetComponent<Button>()->onClick += [] { ++clicks; };
    }
};

class RedStage : public JournalStage {
    QZ_TYPE(RedStage, JournalStage, "Test.RedStage")

public:
    // The mark belongs to this type alone. A derived stage does not inherit it and comes up
    // without the panel.
    static void Describe(TypeBuilder<RedStage>& type) { type.Mark(BindScreenPanel("UI/Red")); }
};

class PlainRedStage : public RedStage {
    QZ_TYPE(PlainRedStage, RedStage, "Test.PlainRedStage")
};

/// Puts its panel up early and then takes a while, as a stage with much to load does.
class BlueStage : public JournalStage {
    QZ_TYPE(BlueStage, JournalStage, "Test.BlueStage")

public:
    Routine buildWorld() override {
        // The view is named explicitly, since its name does not match "Blue". Clicks on the blue
        // panel thus go into the same count as those on the red one.
        ShowScreenPanel("UI/Blue", &TypeOf<RedBehaviour>());
        // Keeps a finished panel around for 0.3 seconds before the stage enters, long enough to
        // catch it being visible or clickable too early.
        co_yield WaitForSeconds(0.3f);
    }
};

class ArenaStage : public QZStage {
    QZ_TYPE(ArenaStage, QZStage, "Test.ArenaStage")

public:
    static void Describe(TypeBuilder<ArenaStage>& type) { type.Mark(BindScene("Worlds/Arena")); }
};

class LostStage : public QZStage {
    QZ_TYPE(LostStage, QZStage, "Test.LostStage")

public:
    // Neither the panel nor the scene exists in the test content, so both loads fail in one
    // switch.
    static void Describe(TypeBuilder<LostStage>& type) {
        type.Mark(BindScreenPanel("ui.vessel3d", "Nothing"));
        type.Mark(BindScene("Worlds/Nowhere"));
    }
};

class FailingStage : public BaseStage {
    QZ_TYPE(FailingStage, BaseStage, "Test.FailingStage")

public:
    Routine buildUI() override {
        throw InvalidOperationException("no interface");
        // Unreachable, but it makes the function a coroutine: the exception then goes through the
        // routine that the runner drives, not straight out of the call.
        co_return;
    }
};

/// Loses two of its standard children before it looks for them.
class BareStage : public BaseStage {
    QZ_TYPE(BareStage, BaseStage, "Test.BareStage")

public:
    // Destroyed at once, not at the end of the frame, because the base class looks for these
    // children in the very next call.
    void Initialize() override {
        for (const char* name : {"PopList", "StageScene"})
            DestroyImmediate(GetTransform()->Find(name)->GetGameObject());
        BaseStage::Initialize();
    }
};

class KeepingStage : public BaseStage {
    QZ_TYPE(KeepingStage, BaseStage, "Test.KeepingStage")

public:
    // A negative delay means that entering this stage does not ask for an unload, however long ago
    // the last one was.
    float UnloadDelay() const override { return -1; }
};

class Shop : public Object, public IService {
    QZ_TYPE(Shop, Object, "Test.Shop", IService)
};

// Lets a test decide when the transition is ready, and has a show time of one second that can be
// told apart from ordinary loading.
class SlowTransition : public Transition {
public:
    bool IsPrepared() const override { return prepared; }
    float ShowAnimTime() const override { return 1; }

    bool prepared = false;
};

class StageRunnerTest : public UiTest {
protected:
    StageRunnerTest() {
        // A button that fills the whole screen in one colour, so a single pixel tells which stage
        // is drawn and a tap anywhere would hit it.
        const auto button = [](const std::string& color) {
            return R"({"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                       "Image": {"color": ")" +
                   color + R"("}, "Button": {}})";
        };
        content.Add("UI/Red.template.json", button("#FF0000")).Add("UI/Blue.template.json", button("#0000FF"));
        // Scenes under "scene/" are found by the name the stage is shown under. The object in each
        // one proves that the scene has been loaded.
        content.Add("scene/Town.scene.json", R"({"Well": {}})").Add("scene/Home.scene.json", R"({"Bed": {}})");
        content.Add("Worlds/Arena.scene.json", R"({"Ring": {}})");
        content.Add("scene/Battle.scene.json", R"({"World": {"BattleWorldObject": {"WorldRoot": "."},
            "children": {"Eye": {"Camera": {}, "PhysicsRaycaster": {}}}}})");
    }

    [[nodiscard]] bool AwaitEntry(const std::string& name) {
        return StepUntil([&] { return std::ranges::count(journal, name + " enters") > 0; });
    }
    // Reads what the last frame left on the screen. The tests that use it turn on
    // RenderPipeline::drawsFrames first.
    static Color32 Middle() { return RenderTexture::OfScreen()->ReadBack()->GetPixel(360, 640); }
    static bool IsRed() { return IsColor("red").Matches(Middle()); }
};

TEST_F(StageRunnerTest, RunsSwitchesOneAfterAnotherBehindAFrozenPicture) {
    RenderPipeline::drawsFrames = true;
    SystemManager::showStage<RedStage>("Home", false);
    ASSERT_TRUE(AwaitEntry("Home"));
    Step();
    user.Tap({360, 640});
    ASSERT_EQ(RedBehaviour::clicks, 1);
    const auto redHandle = ResourceUtil::GetAssetByPathAndName("ui.vessel3d", "Red");
    // Taken while Home is up, so the stage's own hold is included and must be missing after the
    // switch.
    const int redHolders = redHandle->RefCount();

    const auto transition = New<Transition>();
    transition->SetEnable(true);
    // Drops the 11 characters of "STAGE_STEP_", so STAGE_STEP_INIT is noted as "INIT".
    transition->EventRaise() += [](STAGE_STEP step) { journal.push_back(Value(step).ToString().substr(11)); };
    runner->Transition = transition;
    runner->StageLeaveCallBack = [](const Ref<IStage>&) { journal.push_back("leave hook"); };
    runner->StageBegunLoadCallback = [](const Type&, const std::string& name) { journal.push_back(name + " begins"); };
    // Without this, the wait for Home further down would be met by its first entry.
    journal.clear();

    // Saves Home, so that the PopStage() below has something to return to.
    runner->PushStage();
    std::shared_ptr<LoadedAsset> blueHandle;
    int blueHolders = 0;
    SystemManager::showStage<BlueStage>("Town", true, [&](const Ref<IStage>&) {
        journal.push_back("callback");
        // The callback runs once Town has entered, so the count includes Town's hold on its panel.
        // Setting the handle also ends the loop below.
        blueHandle = ResourceUtil::GetAssetByPathAndName("ui.vessel3d", "Blue");
        blueHolders = blueHandle->RefCount();
    });
    // Asked for while the switch to Town is still under way, so it has to wait its turn.
    runner->PopStage();

    // The old stage is destroyed and the new one built meanwhile, yet every frame shows the old and takes no click.
    Step();
    int frozenFrames = 0;
    bool sawBoth = false;
    while (!blueHandle && frozenFrames < 2000) {
        ASSERT_TRUE(IsRed()) << "frame " << frozenFrames;
        // Proves that the new scene and panel existed while the screen still showed red; otherwise
        // the freeze would not have been tested.
        sawBoth |= GameObject::Find("Well") && GameObject::Find("Blue(Clone)");
        // Odd counts press and even counts release, which makes a full click every two frames.
        // Either panel would count it if it took input.
        if (++frozenFrames % 2) {
            user.Press({360, 640});
        } else {
            user.Release();
        }
    }
    EXPECT_TRUE(sawBoth);
    // BlueStage alone waits 0.3 seconds. A shorter loop would mean that the switch had not been
    // spread over frames.
    EXPECT_GE(frozenFrames, 15);
    EXPECT_EQ(RedBehaviour::clicks, 1);
    EXPECT_EQ(redHandle->RefCount(), redHolders - 1);
    Step();
    EXPECT_THAT(Middle(), IsColor("blue"));

    ASSERT_TRUE(AwaitEntry("Home"));
    Step();
    // Both requests raise INIT as soon as they are made, before anything leaves. After that the
    // switches do not overlap: the old stage is released before the new scene loads, and the
    // callback comes before the next stage leaves.
    EXPECT_THAT(journal,
                testing::ElementsAreArray({"INIT",       "INIT",  //
                                           "leave hook", "Home leaves",  "Town begins", "START", "Home is released",
                                           "LOAD_SCENE", "LOAD_CONTENT", "Town builds", "END",   "Town enters",
                                           "callback",  //
                                           "leave hook", "Town leaves",  "Home begins", "START", "Town is released",
                                           "LOAD_SCENE", "LOAD_CONTENT", "Home builds", "END",   "Home enters"}));
    EXPECT_TRUE(IsRed());
    // Home was first asked for without a scene, yet it comes back with one after the switch that
    // loaded Town's.
    EXPECT_TRUE(GameObject::Find("Bed"));
    EXPECT_FALSE(GameObject::Find("Well"));
    EXPECT_FALSE(GameObject::Find("[Stage]Town"));
    EXPECT_EQ(blueHandle->RefCount(), blueHolders - 1);
    EXPECT_EQ(SystemManager::GetStageName(), "Home");
    // The loop may have ended on a press. The pointer has to be up before a new tap can count as a
    // click.
    user.Release();
    user.Tap({360, 640});
    EXPECT_EQ(RedBehaviour::clicks, 2);
}

TEST_F(StageRunnerTest, ASwitchAskedForByATapFreezesThePictureWithItsPopUps) {
    RenderPipeline::drawsFrames = true;
    SystemManager::showStage<RedStage>("Home", false);
    ASSERT_TRUE(AwaitEntry("Home"));
    DialogUtils::ShowConfirmDialog("Leaving for town", true, nullptr, false);
    const Ref<GameObject> go = MakeObject(R"({"RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1],
        "anchoredPosition": [60, -60], "sizeDelta": [100, 100]}, "Image": {"color": "#00FF00"}, "Button": {}})",
                                          context->UIList);
    go->GetComponent<Button>()->onClick += [] { SystemManager::showStage<BlueStage>("Town", true); };
    Step(20);
    // One point lies on the dimmed stage and the other on the dialog, so a frozen picture that
    // lost its pop-ups would show in the second.
    const auto pixels = [] {
        const auto picture = RenderTexture::OfScreen()->ReadBack();
        return std::pair(picture->GetPixel(360, 1100), picture->GetPixel(360, 500));
    };
    const auto [dimmedRed, dialog] = pixels();
    // Red at 60 percent: 255 * 0.6 = 153, which is 99 in hexadecimal.
    ASSERT_THAT(dimmedRed, IsColor("#990000", 4));
    ASSERT_THAT(dialog, testing::Not(IsColor("#990000", 4)));

    // Asked for inside a frame, as the game does, the freeze takes that frame's picture before the stage leaves.
    user.Tap(go);
    int frozenFrames = 0;
    bool homeWasGone = false;
    while (std::ranges::count(journal, "Town enters") == 0 && frozenFrames < 2000) {
        // Shows that the picture outlives the objects it was taken from.
        homeWasGone |= !GameObject::Find("[Stage]Home");
        const auto [low, middle] = pixels();
        // No tolerance: every frame must repeat the same picture, not a fresh drawing that merely
        // looks alike.
        ASSERT_THAT(low, IsColor(dimmedRed, 0)) << "frame " << frozenFrames;
        ASSERT_THAT(middle, IsColor(dialog, 0)) << "frame " << frozenFrames;
        Step();
        ++frozenFrames;
    }
    // The loop also ends at its limit, so this tells a completed switch from one that hung.
    ASSERT_LT(frozenFrames, 2000);
    EXPECT_TRUE(homeWasGone);
    Step();
    EXPECT_THAT(pixels().second, IsColor("blue"));
}

TEST_F(StageRunnerTest, KeepsTheOldStageUntilTheNewOneIsBuilt) {
    const Ref<GameObject> old = Enter<RedStage>()->GetGameObject();
    // With no hook to wait for, the switch starts inside the call, and the old stage has left
    // before a frame passes.
    runner->StageBeforeLeaveCallBack = nullptr;
    journal.clear();

    SystemManager::ShowStage<BlueStage>();
    EXPECT_THAT(journal, ElementsAre("RedStage leaves"));
    ASSERT_TRUE(StepUntil([] { return bool(GameObject::Find("Blue(Clone)")); }, 0));
    EXPECT_THAT(Screenshot()->GetPixel(360, 640), IsColor("red"));
    user.Tap({360, 640});
    // Both panels exist now and share one click count, so zero means that neither the old nor the
    // new one takes input.
    EXPECT_EQ(RedBehaviour::clicks, 0);

    ASSERT_TRUE(AwaitEntry("BlueStage"));
    // Here the old stage is released only after the new one is built, unlike the switches behind
    // the frozen picture, which release it first.
    EXPECT_THAT(journal,
                ElementsAre("RedStage leaves", "BlueStage builds", "RedStage is released", "BlueStage enters"));
    EXPECT_FALSE(old);
    EXPECT_THAT(Screenshot()->GetPixel(360, 640), IsColor("blue"));
}

TEST_F(StageRunnerTest, WaitsForAnEnabledTransitionAndAlwaysForItsShowTime) {
    const auto transition = New<SlowTransition>();
    transition->SetEnable(true);
    runner->Transition = transition;
    SystemManager::showStage<JournalStage>("A", false);
    Step(20);
    EXPECT_EQ(SystemManager::GetStageName(), "EmptyStage");
    transition->prepared = true;
    ASSERT_TRUE(AwaitEntry("A"));

    // Once disabled, the transition is no longer asked whether it is prepared, but its show time
    // of one second still passes: stage A is there at 0.9 seconds and gone at 1.1.
    transition->prepared = false;
    transition->SetEnable(false);
    SystemManager::showStage<JournalStage>("Town");
    StepFor(0.9);
    EXPECT_EQ(SystemManager::GetStageName(), "A");
    StepFor(0.2);
    EXPECT_NE(SystemManager::GetStageName(), "A");
    ASSERT_TRUE(AwaitEntry("Town"));
}

TEST_F(StageRunnerTest, ABeforeLeaveHookWithNothingToWaitForCostsAFrame) {
    // An empty routine still has to be waited for, so even the leave hook runs only in the next
    // frame.
    runner->StageBeforeLeaveCallBack = [](const Ref<IStage>&) { return Routine(); };
    runner->StageLeaveCallBack = [](const Ref<IStage>&) { journal.push_back("leave hook"); };
    journal.clear();
    SystemManager::showStage<JournalStage>("A", false);
    EXPECT_THAT(journal, ElementsAre());
    Step();
    EXPECT_THAT(journal, ElementsAre("leave hook", "A builds", "A enters"));
}

TEST_F(StageRunnerTest, RejectsWhatIsNoStageBeforeAnythingChanges) {
    runner->PushStage();
    // An unknown name, a type that is no stage, and the base class itself. The call throws
    // directly, so nothing gets into the queue.
    for (const Type* type : {CommonUtils::GetTypeByName("No.Such.Stage"), &TypeOf<UIPanel>(), &TypeOf<BaseStage>()})
        EXPECT_THROW(SystemManager::showStage(type, "Town"), ArgumentException);
    Step(5);
    EXPECT_EQ(SystemManager::GetStage(), Ref<IStage>(stage));

    // The saved request has not been marked as needing a scene.
    runner->PopStage();
    ASSERT_TRUE(StepUntil([&] { return !stage; }));
    // The refused calls named a scene. Had they marked the saved request, popping it would look
    // for a scene called EmptyStage and log that name.
    EXPECT_EQ(TakeLogs("EmptyStage"), 0);
    runner->PopStage();
    EXPECT_EQ(TakeLogs(" pop stage error, stage stack empty. "), 1);
}

TEST_F(StageRunnerTest, GoesOnAfterASwitchThatThrows) {
    SystemManager::ShowStage<FailingStage>();
    ASSERT_TRUE(StepUntil([&] { return TakeLogs("no interface") > 0; }));
    // The old stage is already gone when building fails, so the runner is left without a stage and
    // must still accept the next request.
    EXPECT_FALSE(stage);
    EXPECT_FALSE(RenderPipeline::Features().front()->active) << "still frozen";

    // A callback that throws after it has begun the next switch must not let a third one in.
    SystemManager::showStage<JournalStage>("A", false, [](const Ref<IStage>&) {
        SystemManager::showStage<BlueStage>("B", false);
        SystemManager::showStage<JournalStage>("C", false);
        throw InvalidOperationException("bad callback");
    });
    ASSERT_TRUE(AwaitEntry("C"));
    EXPECT_EQ(TakeLogs("bad callback"), 1);
    // Only the order of entry matters here; how the switches interleave is checked elsewhere.
    std::erase_if(journal, [](const std::string& line) { return !line.ends_with("enters"); });
    EXPECT_THAT(journal, ElementsAre("A enters", "B enters", "C enters"));
    EXPECT_FALSE(GameObject::Find("[Stage]FailingStage"));
}

TEST_F(StageRunnerTest, AsksForAnUnloadAtMostOnceAMinute) {
    // Lets the idle time pass in one frame, enters the stage and watches 150 frames. An unload
    // within the first 91 frames gives false as well, so true also means that the stage's delay
    // was kept.
    const auto unloadsAfter = [&](double idleSeconds, const Type& stageType) {
        Step(1, idleSeconds);
        EnterStage(*this, stageType);
        const auto unloading = [] { return Services::GetAssetService()->AssetUnloading(); };
        for (int frame = 0; frame < 150; ++frame) {
            Step();
            if (unloading()) return frame > 90;
        }
        return false;
    };
    EXPECT_FALSE(unloadsAfter(30, TypeOf<EmptyStage>()));
    // By now 30 + 40 = 70 seconds have passed, so only the stage's negative delay holds the unload
    // back. It does not restart the minute either, as the next line needs just one more second.
    EXPECT_FALSE(unloadsAfter(40, TypeOf<KeepingStage>()));
    EXPECT_TRUE(unloadsAfter(1, TypeOf<EmptyStage>()));
    EXPECT_FALSE(unloadsAfter(40, TypeOf<EmptyStage>()));
    // 40 + 20 seconds since the last unload, plus the frames stepped in between, makes more than a
    // minute.
    EXPECT_TRUE(unloadsAfter(20, TypeOf<EmptyStage>()));
}

TEST_F(StageRunnerTest, AStageEntersWithItsOwnMarksContentAndUnloadsItsScene) {
    EXPECT_TRUE(Enter<RedStage>()->GetComponentInChildren<RedBehaviour>());
    EXPECT_EQ(Enter<PlainRedStage>()->UIList->ChildCount(), 0);

    ASSERT_TRUE(Enter<ArenaStage>());
    EXPECT_TRUE(GameObject::Find("Ring"));
    EXPECT_EQ(TakeLogs("SceneLoader OnSceneLoaded:Arena (Engine.Scene) mode:Additive"), 1);
    ASSERT_TRUE(Enter<EmptyStage>());
    // The scene goes with the stage that brought it, though unloading may take some frames after
    // the next stage has entered.
    EXPECT_TRUE(StepUntil([] { return !GameObject::Find("Ring"); }));
}

TEST_F(StageRunnerTest, AStageEntersWithoutAPanelAndASceneThatAreMissing) {
    ASSERT_TRUE(Enter<LostStage>());
    EXPECT_EQ(TakeLogs("the stage LostStage goes on without it"), 1);
    // A scene that fails to load must still take its handler off, or the handler would answer the
    // next load.
    EXPECT_EQ(Services::GetService<ISceneLoad>()->SceneLoadEndHandler().Count(), 0);
    TakeLogs("Nothing");
    TakeLogs("Nowhere");
    EXPECT_TRUE(Enter<EmptyStage>());
}

TEST_F(StageRunnerTest, AStageTakesMissingChildrenFromTheTemplateAndTheMainCamera) {
    const auto objects = GameObject::All(true).size();
    ASSERT_TRUE(Enter<BareStage>());
    Step();
    // The two destroyed children are replaced one for one, so the total equals that of the stage
    // before. A leftover from the template would raise it.
    EXPECT_EQ(GameObject::All(true).size(), objects);
    EXPECT_EQ(stage->StageScene->Parent(), stage->GetTransform());
    EXPECT_EQ(stage->PopList->Parent(), stage->GetTransform());
    EXPECT_EQ(stage->PopList->GetComponent<Canvas>()->WorldCamera(), Camera::Main());

    // Without the tag there is no main camera to find. The stage enters all the same and logs what
    // it requires.
    context->UICamera->GetGameObject()->tag = "Untagged";
    EXPECT_TRUE(Enter<EmptyStage>());
    EXPECT_EQ(TakeLogs("必须使用UI相机，且Tag为MainCamera"), 1);
}

TEST_F(StageRunnerTest, AStageInABattleWorldUsesItsCamera) {
    SystemManager::showStage<JournalStage>("Battle");
    ASSERT_TRUE(AwaitEntry("Battle"));
    // Shown directly through SystemManager, so the fixture's reference has to be set by hand.
    stage = Cast<BaseStage>(SystemManager::GetStage());
    const Ref<GameObject> eye = GameObject::Find("Eye");
    EXPECT_EQ(stage->UIList->GetComponent<Canvas>()->WorldCamera(), eye->GetComponent<Camera>());
    stage->setEventEnable(false);
    // Switching off a stage's events also reaches the raycaster on the world's camera, so objects
    // in the battle take no clicks either.
    EXPECT_FALSE(eye->GetComponent<PhysicsRaycaster>()->Enabled());
}

TEST_F(StageRunnerTest, AStageHoldsItsServicesAndAssetsUntilItIsReleased) {
    const Ref<Shop> shop = [&] {
        const auto made = New<Shop>();
        stage->AddService<Shop>(made);
        // Returns only a reference that does not own. The shared pointer ends with the lambda,
        // which leaves the stage as the one owner of the shop.
        return Ref(made.get());
    }();
    EXPECT_THROW(stage->AddService<Shop>(New<Shop>()), ArgumentException);
    EXPECT_TRUE(shop);
    EXPECT_EQ(stage->GetService<Shop>(), shop);
    // Services are found by the type they were added under, not by an interface they implement.
    EXPECT_FALSE(stage->GetService<IService>());
    const auto handle = stage->LoadAssetToStage<GameObject>("ui.vessel3d", "Red", nullptr);
    ASSERT_TRUE(StepUntil([&] { return handle->IsLoaded(); }));
    const int holders = handle->RefCount();

    runner->ReleaseGameStage();
    EXPECT_FALSE(shop);
    EXPECT_EQ(handle->RefCount(), holders - 1);
    // The switch releases it a second time.
    EXPECT_TRUE(Enter<EmptyStage>());
    // Releasing twice must give the asset back once; a second decrease would take away someone
    // else's hold.
    EXPECT_EQ(handle->RefCount(), holders - 1);
}

}  // namespace
}  // namespace qz::test
