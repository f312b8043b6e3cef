#include "engine/render/Texture.h"
#include "runtime/io/File.h"
#include "runtime/text/Text.h"
#include "tests/support/Screenshot.h"
#include "tests/system/PlayedRelease.h"

namespace qz::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

/// Moves the player's wall clock by the seconds in a file, which it reads again within a second.
constexpr const char* kClockShift = QZ_BINARY_DIR "/modules/clock-shift.so";
constexpr const char* kGreeting = "[LoginView] the server says: Hello, guest!";

using UpdateRecheck = PlayedRelease;

TEST_F(UpdateRecheck, AReconnectTwelveHoursOnInstallsTheVersionPublishedMeanwhile) {
    const std::string v1 = Pack("v1", "1.0.0");
    const std::string v101 = Pack("v1", "1.0.1", {{"Assets/AllRes/Extra/Note.bytes", ToBytes("only in 1.0.1")}});
    Release({v1, v101});

    const std::string clock = state / "clock";
    WriteAtomically(clock, "0");
    const auto player = Launch(v1, 120, {}, {std::string("LD_PRELOAD=") + kClockShift, "QZ_CLOCK_SHIFT_FILE=" + clock});
    ASSERT_TRUE(player->WaitForOutput(kGreeting, 90)) << player->Output();
    ASSERT_THAT(player->Output(), HasSubstr("CurrentVersion:1.0.1/1000100"));

    // A newer version is published while the player waits at its login stage, half a day goes by, and the game
    // server restarts. The servers' own clock stays, so they are told to take the player's signatures as fresh.
    const std::string v102 = Pack("v2", "1.0.2");
    Release({v1, v101, v102});
    WriteAtomically(clock, "43300");
    RestartServers(Json::Object({{"signatureWindowSeconds", 86400}}));

    ASSERT_TRUE(player->WaitForOutput("the update asks for a restart", 90)) << player->Output();
    PlayerRun run = Stop(*player);
    const std::string afterLogin = run.output.substr(run.output.find(kGreeting));
    EXPECT_THAT(afterLogin, HasSubstr("[LoginView] the game server cannot be reached; trying again in 3 s"));
    EXPECT_THAT(run.requests, AllOf(Fetched("1.0.1/from-1.0.0.zip"), Fetched("1.0.2/from-1.0.1.zip")));
    ExpectInstalled(v1, v102);

    // The restart that the update asked for: the newer login stage, and nothing more to fetch.
    run = Play(v1, 90, state / "login.png");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.requests, Each(Not(EndsWith(".zip"))));
    engine::Texture2D screen;
    screen.Import(ReadFile(state / "login.png"));
    EXPECT_THAT(screen.GetPixel(20, screen.Height() - 20), IsColor(kSecondBackground)) << "top left";
}

}  // namespace
}  // namespace qz::test
