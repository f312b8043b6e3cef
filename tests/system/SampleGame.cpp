/*
 * Packs the sample's content and one build's compiled modules, starts the game from that package,
 * and then drives its stages and screens for the tests. The calls build on each other: StartWith
 * fills the content and starts, LoadCode has the hotfix controller load the modules, and only then
 * can a stage class of the game be found and entered. EnterLoginStage runs that whole chain for
 * the first build.
 */
#include "tests/system/SampleGame.h"

#include <filesystem>

#include "client/config/ConfigModel.h"
#include "client/hotfix/HotfixAssemblyController.h"
#include "frame/core/event/EventCenter.h"
#include "frame/core/model/InstanceManager.h"
#include "runtime/io/File.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "widgets/tabs/TabMenu.h"

namespace qz::test {
namespace {

// StartWith packs the game's module under this path and Table names it for loading, so both have
// to use the same one.
constexpr const char* kHotfix = "Assets/AllRes/ASM/Hotfix/Game.Hotfix.dll.bytes";

/// The launcher's table: the four assemblies of the slot games, then the game, with two of its metadata files.
HotfixAssemblyModel::Table Table() {
    HotfixAssemblyModel::Table table;
    // The slot assemblies get the orders 0 to 3 and the game 99, so the game stays last.
    int order = 0;
    for (const char* name : {"QZSlot.Frame", "QZSlot.Context", "QZSlot.Skeleton", "QZSlot.Skeleton.Binding"}) {
        table.Add(name, {.assemblyName = name,
                         .hotfixAsmDllPath = "Assets/AllRes/HotFixDll/" + std::string(name) + ".dll.bytes",
                         .order = order++});
    }
    table.Add("Game.Hotfix", {.assemblyName = "Game.Hotfix",
                              .hotfixAsmDllPath = kHotfix,
                              .aotMetaDllPaths = {"Assets/AllRes/ASM/Meta/QZClient.dll.bytes",
                                                  "Assets/AllRes/ASM/Meta/Google.Protobuf.dll.bytes"},
                              .order = 99});
    return table;
}

}  // namespace

void PrintTo(const Build& build, std::ostream* out) {
    *out << build.module;
}

void SampleGameTest::StartWith(const Build& build) {
    const std::filesystem::path root = QZ_SOURCE_DIR "/sample/content";
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
        if (file.is_regular_file()) content.Add(file.path().lexically_relative(root).string(), ReadFile(file.path()));
    }
    const std::string modules = QZ_BINARY_DIR "/modules/";
    // The game server's address is set by each test; the package only has to have environments.
    content.Add("Resources/ServerEnviromentsConfig.asset.json", R"({"$type": "ServerEnviromentsConfig"})");
    content.Add(kHotfix, ReadFile(modules + build.module + ".so"));
    for (const auto& [name, module] : {std::pair{"QZSlot.Frame", "qzslot-frame"},
                                       {"QZSlot.Context", "qzslot-context"},
                                       {"QZSlot.Skeleton", "qzslot-skeleton"},
                                       {"QZSlot.Skeleton.Binding", "qzslot-skeleton-binding"}}) {
        content.Add("Assets/AllRes/HotFixDll/" + std::string(name) + ".dll.bytes", ReadFile(modules + module + ".so"));
    }
    // The picture that the second build shows, painted as the sample's scripts paint it.
    const TempFolder art;
    ChildProcess painter({"/usr/bin/python3", QZ_SOURCE_DIR "/sample/art/waves.py", art / "Waves.png"});
    // A failed painter ends this method before Start, and when SetUp made the call, googletest
    // then skips the test's body.
    ASSERT_EQ(painter.Wait(), 0) << painter.Output();
    content.Add("Assets/Game/Art/Waves.png", ReadFile(art / "Waves.png"));
    Start();
}

std::vector<std::string> SampleGameTest::LoadCode() {
    InstanceManager::GetModel<HotfixAssemblyModel>()->hotFixAssemblyData = Table();
    std::vector<std::string> events;
    // Each listener keeps its own copy of the name, since the loop's variable is gone by the time
    // an event comes.
    for (const std::string name : {"Success", "Fail"}) {
        EventCenter::instance().listen(
            "HotFixAssemblyLoaded" + name, [&events, name](const EventListArgs&) { events.push_back(name); }, system);
    }
    InstanceManager::GetController<HotfixAssemblyController>()->LoadAssemblies();
    // When neither event comes in time the list stays empty, which fails a caller that expects
    // Success.
    EXPECT_TRUE(StepUntil([&] { return !events.empty(); }));
    return events;
}

void SampleGameTest::EnterLoginStage(const std::string& gamePort) {
    StartWith(kBuilds[0]);
    InstanceManager::GetModel<ConfigModel>()->socketUrl = "ws://127.0.0.1:" + gamePort + "/";
    ASSERT_THAT(LoadCode(), testing::ElementsAre("Success"));
    ASSERT_TRUE(EnterStage(*this, *Type::Find("Game.Hotfix.LoginStage")));
}

bool SampleGameTest::Reach(const char* button, const char* stageClass) {
    // The transition's own hook, which lets the picture of the old stage go, is kept.
    const StageCallback hook = runner->StageEnterCallBack;
    Ref<IStage> entered;
    // The callback is set before the tap, so that a stage that enters during the tap is noticed
    // too.
    runner->StageEnterCallBack = [&entered, hook](const Ref<IStage>& stage) {
        if (hook) hook(stage);
        entered = stage;
    };
    user.Tap(engine::GameObject::Find(button));
    const bool reached = StepUntil([&] { return !entered.IsNone(); });
    // Put back even after a timeout, because the temporary callback writes to a local of this
    // method.
    runner->StageEnterCallBack = hook;
    // The cast is reached only when a stage has entered; a stage of another class gives false.
    return reached && Cast<BaseStage>(entered)->GetType().FullName() == stageClass;
}

Ref<engine::GameObject> SampleGameTest::Open(const std::string& label) {
    for (const Ref<MenuItem>& item : engine::GameObject::Find("Tabs")->GetComponent<TabMenu>()->Items()) {
        if (item->GetComponentInChildren<engine::Text>()->GetText() == label) user.Tap(item);
    }
    // For the label Lists this waits for ListsScreen. The assignment inside the condition is
    // meant: it keeps the copy found, or none after a timeout, so callers have to check the
    // result.
    Ref<engine::GameObject> screen;
    EXPECT_TRUE(StepUntil([&] { return bool(screen = Screen(label + "Screen")); })) << label;
    Step();
    return screen;
}

Ref<engine::GameObject> SampleGameTest::Screen(const std::string& name) {
    const Ref<engine::Transform> screen = engine::GameObject::Find("ScreenArea")->GetTransform()->Find(name);
    // A copy under a hidden parent counts as not showing, just as a missing one does.
    return screen && screen->GetGameObject()->ActiveInHierarchy() ? screen->GetGameObject() : nullptr;
}

}  // namespace qz::test
