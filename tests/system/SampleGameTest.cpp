#include <filesystem>

#include "client/config/ConfigModel.h"
#include "client/hotfix/HotfixAssemblyController.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "engine/ui/text/Text.h"
#include "frame/core/event/EventCenter.h"
#include "frame/core/model/InstanceManager.h"
#include "runtime/io/File.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiTest.h"

namespace qz::test {
namespace {

using namespace engine;
using testing::ElementsAre;

struct Build {
    const char* module;
    const char* version;
    const char* background;
    bool showsBackdrop;
};

void PrintTo(const Build& build, std::ostream* out) {
    *out << build.module;
}

const Build kBuilds[] = {{"game-v1", "1.0.0", "#1E3A8A", false}, {"game-v2", "1.0.1", "#0F766E", true}};

constexpr const char* kHotfix = "Assets/AllRes/ASM/Hotfix/Game.Hotfix.dll.bytes";

/// The launcher's table: the four assemblies of the slot games, then the game, with two of its metadata files.
HotfixAssemblyModel::Table Table() {
    HotfixAssemblyModel::Table table;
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

/// The sample's content and code, packed as the launcher finds them; then the game's code loaded from its bytes.
class SampleGame : public UnstartedUiTest, public testing::WithParamInterface<Build> {
protected:
    void SetUp() override {
        const std::filesystem::path root = QZ_SOURCE_DIR "/sample/content";
        for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
            if (file.is_regular_file())
                content.Add(file.path().lexically_relative(root).string(), ReadFile(file.path()));
        }
        const std::string modules = QZ_BINARY_DIR "/modules/";
        // The game server's address is set by each test; the package only has to have environments.
        content.Add("Resources/ServerEnviromentsConfig.asset.json", R"({"$type": "ServerEnviromentsConfig"})");
        content.Add(kHotfix, ReadFile(modules + GetParam().module + ".so"));
        for (const auto& [name, module] : {std::pair{"QZSlot.Frame", "qzslot-frame"},
                                           {"QZSlot.Context", "qzslot-context"},
                                           {"QZSlot.Skeleton", "qzslot-skeleton"},
                                           {"QZSlot.Skeleton.Binding", "qzslot-skeleton-binding"}}) {
            content.Add("Assets/AllRes/HotFixDll/" + std::string(name) + ".dll.bytes",
                        ReadFile(modules + module + ".so"));
        }
        // The picture that the second build shows, painted as the sample's scripts paint it.
        const TempFolder art;
        ChildProcess painter({"/usr/bin/python3", QZ_SOURCE_DIR "/sample/art/waves.py", art / "Waves.png"});
        ASSERT_EQ(painter.Wait(), 0) << painter.Output();
        content.Add("Assets/Game/Art/Waves.png", ReadFile(art / "Waves.png"));
        Start();
    }

    /// The events of the loading, until it has ended one way or the other.
    std::vector<std::string> LoadCode() {
        InstanceManager::GetModel<HotfixAssemblyModel>()->hotFixAssemblyData = Table();
        std::vector<std::string> events;
        for (const std::string name : {"Success", "Fail"}) {
            EventCenter::instance().listen(
                "HotFixAssemblyLoaded" + name, [&events, name](const EventListArgs&) { events.push_back(name); },
                system);
        }
        InstanceManager::GetController<HotfixAssemblyController>()->LoadAssemblies();
        EXPECT_TRUE(StepUntil([&] { return !events.empty(); }));
        return events;
    }

    Ref<Text> Label(const char* name) const { return GameObject::Find(name)->GetComponent<Text>(); }
};

TEST_P(SampleGame, LoadsFromBytesAndRegistersItsTypes) {
    ASSERT_THAT(LoadCode(), ElementsAre("Success"));
    std::vector<std::string> loaded;
    for (const Module* module : Module::All()) loaded.push_back(module->Name());
    EXPECT_THAT(loaded, ElementsAre(testing::_, "QZSlot.Frame", "QZSlot.Context", "QZSlot.Skeleton",
                                    "QZSlot.Skeleton.Binding", "Game.Hotfix"));

    const Module& game = *Module::Find("Game.Hotfix");
    const Type* stage = game.FindType("Game.Hotfix.LoginStage");
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->IsA(TypeOf<BaseStage>()) && stage->CanCreate());
    EXPECT_NE(game.FindType("Game.Hotfix.LoginView"), nullptr);
    EXPECT_EQ(Type::Find("QZSlot.Skeleton.Binding.SkeletonAnimation")->GetModule().Name(), "QZSlot.Skeleton.Binding");
}

TEST_P(SampleGame, ItsLoginStageShowsItsBuildAndTheGameServersAnswer) {
    ChildProcess server({"/usr/bin/python3", QZ_SOURCE_DIR "/tests/system/login_server_peer.py"});
    ASSERT_TRUE(server.WaitForOutput("\n")) << server.Output();
    const std::string port = Split(Trim(server.Output()), " ").back();
    InstanceManager::GetModel<ConfigModel>()->socketUrl = "ws://127.0.0.1:" + port + "/";

    ASSERT_THAT(LoadCode(), ElementsAre("Success"));
    RenderPipeline::drawsFrames = true;
    ASSERT_TRUE(EnterStage(*this, *Type::Find("Game.Hotfix.LoginStage")));
    // The stage enters once the answer shows.
    EXPECT_EQ(Label("Status")->GetText(), "Hello, guest!");
    EXPECT_EQ(Label("Version")->GetText(), Format("Version {0}", GetParam().version));
    Step();
    const auto screen = RenderTexture::OfScreen()->ReadBack();
    // Rows count from the bottom. The backdrop along the bottom is sea: blue-green, and not the background.
    EXPECT_THAT(screen->GetPixel(20, screen->Height() - 20), IsColor(GetParam().background));
    const Color32 bottom = screen->GetPixel(20, 20);
    if (GetParam().showsBackdrop) {
        EXPECT_THAT(bottom, testing::Not(IsColor(GetParam().background, 8)));
        EXPECT_GT(bottom.b, bottom.r + 60) << Color(bottom).ToString();
    } else {
        EXPECT_THAT(bottom, IsColor(GetParam().background));
    }
}

TEST_P(SampleGame, ItsLoginStageSaysWhenTheGameServerCannotBeReached) {
    // A port that was free a moment ago.
    std::string port;
    {
        ChildProcess server({"/usr/bin/python3", QZ_SOURCE_DIR "/tests/system/login_server_peer.py"});
        ASSERT_TRUE(server.WaitForOutput("\n"));
        port = Split(Trim(server.Output()), " ").back();
    }
    InstanceManager::GetModel<ConfigModel>()->socketUrl = "ws://127.0.0.1:" + port + "/";
    ASSERT_THAT(LoadCode(), ElementsAre("Success"));
    ASSERT_TRUE(EnterStage(*this, *Type::Find("Game.Hotfix.LoginStage")));
    EXPECT_EQ(Label("Status")->GetText(), "The game server cannot be reached");
    logs.clear();
}

INSTANTIATE_TEST_SUITE_P(Builds, SampleGame, testing::ValuesIn(kBuilds),
                         [](const auto& build) { return std::string(build.param.module).substr(5); });

}  // namespace
}  // namespace qz::test
