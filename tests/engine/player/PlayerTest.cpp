/*
 * Runs the player program as a child process on packages built by the fixtures and judges it by
 * its exit code, its output, its screenshot and the files it leaves. Command assembles the common
 * arguments and appends the options of a test. The expected exit codes are 0 for a good run, 1
 * when it cannot run, 2 for a wrong command line and 3 when an awaited stage does not enter in
 * time. StagedPlayer replaces the package with one that starts a stage.
 */
#include <csignal>

#include "runtime/io/File.h"
#include "runtime/text/Text.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestContent.h"
#include "tests/support/VirtualDisplay.h"

namespace qz::test {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A package whose first scene shows, on blue, a green sprite and a triangle with a shader of its own.
class Player : public EngineTest {
protected:
    // The camera shows 4 units over 80 pixels, so a unit is 20 pixels. The roof spans y = 1 to 2,
    // which is rows 60 to 80 of the picture, and its own shader multiplies the vertex colour by
    // the tint and the gain.
    Player() {
        TestContent()
            .AddImage("Art/Leaf.png", 100, 100, {0, 255, 0})
            .Add("Art/Flat.shader",
                 "@shader Flat\n@pass 0\n@fragment\nuniform vec4 _Tint;\nuniform float _Gain;\n"
                 "void main() { fragColor = vec4(vColor.rgb * _Tint.rgb * _Gain, 1); }")
            .Add("Art/Brick.mat.json", R"({"shader": "@Flat", "floats": [{"name": "_Gain", "value": 0.5}],
                                           "colors": [{"name": "_Tint", "value": "#FFFF00"}]})")
            .Add("Art/Roof.mesh.json", R"({"vertices": [[-1, 1, 0], [0, 2, 0], [1, 1, 0]],
                                           "colors": ["#FF00FF", "#FF00FF", "#FF00FF"], "triangles": [0, 1, 2]})")
            .Add("scene/Start.scene.json", R"({
                "Eye": {"Camera": {"orthographic": true, "orthographicSize": 2, "nearClipPlane": -1, "backgroundColor": "#0000FF"}},
                "Leaf": {"SpriteRenderer": {"sprite": "@Art/Leaf"}},
                "Roof": {"MeshRenderer": {"mesh": "@Art/Roof", "sharedMaterials": ["@Art/Brick"]}}})")
            .Set("firstScene", "scene/Start")
            .PackTo(package);
    }

    // The options are split at spaces, so a path among them must not contain one. An empty string
    // adds nothing, because empty parts are dropped.
    std::vector<std::string> Command(std::string_view options) const {
        std::vector<std::string> command{QZ_BINARY_DIR "/qz-player",
                                         "--package",
                                         package,
                                         "--data",
                                         folder / "played",
                                         "--size",
                                         "120x80",
                                         "--screenshot",
                                         shot};
        std::ranges::copy(Split(options, " ", SplitOptions::DropEmpty), std::back_inserter(command));
        return command;
    }

    // The environment names no display that could be reached, neither X nor Wayland, so a windowed
    // start must fail even on a machine with a desktop. The output must be exactly one line, which
    // has to contain the message.
    void ExpectFailure(std::string_view options, const std::string& message) const {
        ChildProcess player(Command(options),
                            {.environment = {"DISPLAY=", "WAYLAND_DISPLAY=none", "XDG_RUNTIME_DIR=" + folder.Path()}});
        EXPECT_EQ(player.Wait(), 1);
        EXPECT_THAT(SplitLines(player.Output()), ElementsAre(HasSubstr(message)));
    }

    void ExpectSceneInScreenshot() const {
        const auto picture = New<Texture2D>();
        picture->Import(ReadFile(shot));
        EXPECT_EQ(picture->Width(), 120);
        // The leaf measures one unit, so its 100 by 100 pixels are drawn as 20 by 20.
        EXPECT_EQ(CountPixels(*picture, {0, 0, 120, 80}, IsColor("#00FF00")), 20 * 20);
        // Magenta times yellow leaves only red, and the gain of 0.5 halves it to 80 in
        // hexadecimal. The point is 25 pixels above the centre, or y = 1.25, inside the roof.
        EXPECT_THAT(picture->GetPixel(60, 65), IsColor("#800000"));
        // The same distance below the centre there is only background, so an upside-down picture
        // would fail here or in the line above.
        EXPECT_THAT(picture->GetPixel(60, 15), IsColor("#0000FF"));
    }

    const std::string package = folder / "game";
    // Both paths are initialized before the constructor body packs into the first of them.
    const std::string shot = folder / "shot.png";
};

TEST_F(Player, DrawsTheFirstSceneWithoutADisplay) {
    EXPECT_EQ(RunProgram(Command("--headless --frames 3")), "");
    ExpectSceneInScreenshot();
}

TEST_F(Player, DrawsItInAWindowAndQuitsInGoodOrderWhenTerminated) {
    const VirtualDisplay display(120, 80);
    ChildProcess player(Command(""));
    // The signal is sent only after the scene has been seen, so it meets a player that is running
    // and drawing.
    ASSERT_TRUE(StepUntil([&] { return IsColor("#800000").Matches(display.Pixel(60, 65)); })) << player.Output();
    kill(player.Id(), SIGTERM);
    // An exit code of 0 means the player ended by itself and was not killed by the signal; the
    // screenshot is there because it was saved on the way out.
    EXPECT_EQ(player.Wait(), 0) << player.Output();
    ExpectSceneInScreenshot();
}

TEST_F(Player, SaysInOneLineWhyItCannotRun) {
    ExpectFailure("--frames 1", "Cannot reach a display");
    ExpectFailure("--headless --frames 1 --ca-file gone.pem", "gone.pem");
    // The path leads through package.json, which is a file, so nothing can be created beneath it.
    // This second --screenshot has to win over the one Command has already given.
    ExpectFailure("--headless --frames 1 --screenshot " + package + "/package.json/shot.png", "package.json");

    const std::string bundle = BundlePath("art.vessel3d", package);
    const Bytes whole = ReadFile(bundle);
    // Half a bundle makes the package unusable for later runs, so the checks that need it whole
    // come first and its removal comes last.
    WriteAtomically(bundle, ByteView(whole).first(whole.size() / 2));
    ExpectFailure("--headless --frames 1", "art.vessel3d");
    RemoveFolder(package);
    ExpectFailure("--headless --frames 1", "Cannot open the package");
}

TEST_F(Player, AnswersAWrongCommandLineWithItsUsage) {
    // The cases cover a zero, a negative and a non-numeric value, an unknown option, and options
    // at the end of the line whose value is missing.
    for (const char* options : {"--size 0x5", "--size wide", "--frames", "--frames -1", "--fast", "--timeout 0",
                                "--timeout soon", "--until-stage"}) {
        ChildProcess player(Command(options));
        EXPECT_EQ(player.Wait(), 2) << options;
        EXPECT_THAT(player.Output(), HasSubstr("usage: qz-player"));
    }
}

TEST_F(Player, StartsFreshWithoutTouchingWhatIsNotItsOwn) {
    const std::string data = folder / "played";
    // The first run sets up the data folder that the files below are placed in.
    RunProgram(Command("--headless --frames 2"));
    WriteAtomically(data + "/files/old.txt", "an earlier run's");
    WriteAtomically(data + "/keep.txt", "someone else's");
    WriteAtomically(data + "/preferences.json", R"({"Setting.Language": 7})");

    // Without --fresh, an earlier run's file survives.
    RunProgram(Command("--headless --frames 2"));
    EXPECT_TRUE(FileExists(data + "/files/old.txt"));
    // With --fresh, the files folder's content and the preferences go, but a file beside them that
    // the player did not make stays.
    RunProgram(Command("--headless --frames 2 --fresh"));
    EXPECT_FALSE(FileExists(data + "/files/old.txt"));
    EXPECT_TRUE(FileExists(data + "/keep.txt"));
    EXPECT_FALSE(FileExists(data + "/preferences.json"));
}

/// A package whose first scene starts the framework and shows the stage "Hall", with the code for that preloaded.
class StagedPlayer : public Player {
protected:
    // The base constructor has already packed its own scene to the same place; this one runs after
    // it, so its first scene is the one played.
    StagedPlayer() {
        TestContent()
            .AddShellContent()
            .Add("scene/Start.scene.json", R"({"Starter": {"Staging.StageStarter": {"stageName": "Hall"}}})")
            .Set("firstScene", "scene/Start")
            .PackTo(package);
    }

    // The dynamic loader brings the stage's module into the player before its main function
    // starts, so the player needs no option for it.
    ChildProcess Play(std::string_view options) const {
        return ChildProcess(Command(options), {.environment = {"LD_PRELOAD=" QZ_BINARY_DIR "/modules/stage-entry.so"}});
    }
};

TEST_F(StagedPlayer, EndsOnceTheAwaitedStageHasEnteredAndBeenDrawn) {
    // No frame count is given, so the stage's entry ends the run, and the timeout only bounds a
    // failure.
    ChildProcess player = Play("--headless --until-stage Hall --timeout 60");
    EXPECT_EQ(player.Wait(), 0) << player.Output();
    EXPECT_THAT(player.Output(), HasSubstr("qz-player: the stage Hall has entered"));
    EXPECT_TRUE(FileExists(shot));
}

TEST_F(StagedPlayer, FailsWhenTheAwaitedStageHasNotEnteredInTime) {
    // The scene starts Hall and nothing asks for Lobby, so the wait must run out.
    ChildProcess player = Play("--headless --until-stage Lobby --timeout 1.5");
    EXPECT_EQ(player.Wait(), 3);
    EXPECT_THAT(player.Output(), HasSubstr("qz-player: timed out after 1.5 s: the stage Lobby has not entered"));
    // The screenshot is saved on a timeout too, which shows what was on screen when the wait
    // ended.
    EXPECT_TRUE(FileExists(shot));
}

}  // namespace
}  // namespace qz::test
