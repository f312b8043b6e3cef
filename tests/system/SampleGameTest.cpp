/*
 * Runs its tests once for each build in kBuilds, checking that the game's code loads and that its
 * login stage shows the build's look and the state of the connection. SetUp packs and starts the
 * build; a test with a login then sets the server's address, loads the code and enters the stage,
 * in that order. The game server is a small Python peer run as a child process, whose first output
 * line ends with its port.
 */
#include "client/config/ConfigModel.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/net/game/NetworkController.h"
#include "runtime/reflect/Module.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Screenshot.h"
#include "tests/system/SampleGame.h"

namespace qz::test {
namespace {

using namespace engine;
using testing::ElementsAre;

class SampleGame : public SampleGameTest, public testing::WithParamInterface<Build> {
protected:
    void SetUp() override { StartWith(GetParam()); }
};

TEST_P(SampleGame, LoadsFromBytesAndRegistersItsTypes) {
    ASSERT_THAT(LoadCode(), ElementsAre("Success"));
    std::vector<std::string> loaded;
    for (const Module* module : Module::All()) loaded.push_back(module->Name());
    // The wildcard stands for the one module that is there before the loading. The rest have to
    // follow in the order of the launcher's table, 0 to 3 and then 99.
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
    // Trim drops the line end first, which would otherwise stick to the port, the last word of the
    // line.
    const std::string port = Split(Trim(server.Output()), " ").back();
    InstanceManager::GetModel<ConfigModel>()->socketUrl = "ws://127.0.0.1:" + port + "/";

    ASSERT_THAT(LoadCode(), ElementsAre("Success"));
    RenderPipeline::drawsFrames = true;
    ASSERT_TRUE(EnterStage(*this, *Type::Find("Game.Hotfix.LoginStage")));
    // The stage enters once the answer shows.
    EXPECT_EQ(Label("Status")->GetText(), "Hello, guest!");
    EXPECT_EQ(Label("Version")->GetText(), Format("Version {0}", GetParam().version));
    // One more frame draws the entered stage before the screen is read back.
    Step();
    const auto screen = RenderTexture::OfScreen()->ReadBack();
    // Rows count from the bottom. The backdrop along the bottom is sea: blue-green, and not the background.
    EXPECT_THAT(screen->GetPixel(20, screen->Height() - 20), IsColor(GetParam().background));
    const Color32 bottom = screen->GetPixel(20, 20);
    if (GetParam().showsBackdrop) {
        EXPECT_THAT(bottom, testing::Not(IsColor(GetParam().background, 8)));
        // The second build's own background, #0F766E, has blue 110 and red 15 and would pass this
        // as well, so it is the check above that notices a missing picture.
        EXPECT_GT(bottom.b, bottom.r + 60) << Color(bottom).ToString();
    } else {
        EXPECT_THAT(bottom, IsColor(GetParam().background));
    }
}

TEST_P(SampleGame, ItsLoginStageEndsAReconnectOnTheServersAnswer) {
    ChildProcess server({"/usr/bin/python3", QZ_SOURCE_DIR "/tests/system/login_server_peer.py"});
    ASSERT_TRUE(server.WaitForOutput("\n")) << server.Output();
    InstanceManager::GetModel<ConfigModel>()->socketUrl =
        "ws://127.0.0.1:" + Split(Trim(server.Output()), " ").back() + "/";
    ASSERT_THAT(LoadCode(), ElementsAre("Success"));
    ASSERT_TRUE(EnterStage(*this, *Type::Find("Game.Hotfix.LoginStage")));
    // Takes the first greeting out of the logs, so that the wait below ends only on the one after
    // the reconnect.
    TakeLogs("the server says: Hello, guest!");

    // As the debug menu asks for it: the connection is closed and opened again at once, which the view hears as a
    // disconnect, and the answer comes before the retry that the view had planned for it.
    InstanceManager::GetController<NetworkController>()->AutoStartReconnect();
    ASSERT_TRUE(StepUntil([&] { return TakeLogs("the server says: Hello, guest!") > 0; }));
    StepFor(5);
    EXPECT_EQ(Label("Status")->GetText(), "Hello, guest!");
    EXPECT_EQ(InstanceManager::GetController<NetworkController>()->GetNetworkStatus(NetworkType::Main),
              NetworkStatus::Connected);
}

TEST_P(SampleGame, ItsLoginStageSaysWhenTheGameServerCannotBeReached) {
    // A port that was free a moment ago.
    std::string port;
    {
        ChildProcess server({"/usr/bin/python3", QZ_SOURCE_DIR "/tests/system/login_server_peer.py"});
        ASSERT_TRUE(server.WaitForOutput("\n"));
        // The port is kept beyond the block, at whose end the peer is destroyed, so that nothing
        // answers when the stage connects.
        port = Split(Trim(server.Output()), " ").back();
    }
    InstanceManager::GetModel<ConfigModel>()->socketUrl = "ws://127.0.0.1:" + port + "/";
    ASSERT_THAT(LoadCode(), ElementsAre("Success"));
    ASSERT_TRUE(EnterStage(*this, *Type::Find("Game.Hotfix.LoginStage")));
    EXPECT_EQ(Label("Status")->GetText(), "The game server cannot be reached");
    logs.clear();
}

// Names each instance by what follows "game-": game-v1 becomes v1. The dash has to go, since
// googletest takes only letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(Builds, SampleGame, testing::ValuesIn(kBuilds),
                         [](const auto& build) { return std::string(build.param.module).substr(5); });

}  // namespace
}  // namespace qz::test
