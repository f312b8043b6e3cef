#include "engine/render/Texture.h"
#include "runtime/io/Digest.h"
#include "runtime/io/File.h"
#include "tests/support/Screenshot.h"
#include "tests/system/PlayedRelease.h"

namespace qz::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kSun = "Assets/Game/Extras/Sun.png";
constexpr const char* kGroupBundle = "AssetBundles/Android/assets/game/extras.vessel3d";
constexpr const char* kGroupPackage = "1.0.1/group-Extras.zip";
constexpr const char* kArrived = "[LoginView] showing the optional group Extras";

/// The second build of the game, released with its sun as the optional group "Extras", which its login stage asks
/// for once it runs.
class OptionalGroup : public PlayedRelease {
protected:
    void SetUp() override {
        PlayedRelease::SetUp();
        RunProgram({"/usr/bin/python3", QZ_SOURCE_DIR "/sample/art/sun.py", state / "Sun.png"});
        v1 = Pack("v1", "1.0.0");
        v2 = Pack("v2", "1.0.1", {{kSun, ReadFile(state / "Sun.png")}});
        Release({"--group", std::string("Extras=") + kGroupBundle, v1, v2});
    }

    std::string GroupFile() const { return AssetRoot() + kGroupBundle; }
    std::string VersionFile() const { return AssetRoot() + "Extras.txt"; }

    /// Plays until `text` has shown. With a `screenshot`, also until the login stage has entered: before, the screen
    /// is a still picture of the loading stage, whatever the login stage's view has begun to show behind it.
    PlayerRun PlayUntil(const std::string& text, const std::string& screenshot = {}) {
        const auto player = Launch(v1, 90, screenshot);
        EXPECT_TRUE(player->WaitForOutput(text, 90)) << player->Output();
        if (!screenshot.empty()) {
            EXPECT_TRUE(player->WaitForOutput("qz-player: the stage LoginStage has entered", 90)) << player->Output();
        }
        return Stop(*player);
    }

    std::string v1;
    std::string v2;
};

TEST_F(OptionalGroup, TheLoginStageFetchesItOnceAndShowsIt) {
    PlayerRun run = PlayUntil(kArrived, state / "login.png");
    EXPECT_THAT(run.requests, AllOf(Fetched("1.0.1/from-1.0.0.zip"), Fetched(kGroupPackage)));
    EXPECT_THAT(run.output, HasSubstr("[LoginView] fetching the optional group Extras"));
    // Byte for byte the release's, and marked as brought to the record's version.
    ASSERT_TRUE(FileExists(GroupFile()));
    EXPECT_TRUE(ReadFile(GroupFile()) == ReadFile(v2 + "/" + kGroupBundle));
    EXPECT_EQ(ReadTextFile(VersionFile()), "1.0.1");
    EXPECT_FALSE(FileExists(AssetRoot() + "extrasdiff.txt"));
    // The main update did not bring it.
    EXPECT_THAT(EntriesOf(cdn + "/1.0.1/from-1.0.0.zip"), Not(testing::Contains(testing::Key(kGroupBundle))));

    // The sun at the top of the login panel, over the title.
    engine::Texture2D screen;
    screen.Import(ReadFile(state / "login.png"));
    const engine::Color32 sun = screen.GetPixel(screen.Width() / 2, screen.Height() - 96);
    EXPECT_GT(sun.r, 230) << engine::Color(sun).ToString();
    EXPECT_LT(sun.b, 100) << engine::Color(sun).ToString();

    // A second start shows it from the device.
    run = PlayUntil(kArrived);
    EXPECT_THAT(run.requests, Each(Not(EndsWith(".zip"))));
    EXPECT_THAT(run.output, Not(HasSubstr("fetching the optional group")));
}

TEST_F(OptionalGroup, APackageThatIsNotTheRecordsInstallsNothing) {
    // The update comes first, with a record that the group's package does not match.
    const Json record = Record();
    const Json entry = record["addBundles"]["full"].Items().at(0);
    const std::int64_t crc = entry["crc"].AsInt64();

    // A record that gives no CRC: the downloader checks none, and the installation refuses the package.
    entry.Set("crc", 0);
    SetRecord(record);
    PlayerRun run = PlayUntil("[LoginView] the optional group Extras did not arrive");
    EXPECT_THAT(run.requests, Fetched(kGroupPackage));
    EXPECT_THAT(run.output, Not(HasSubstr(kArrived)));
    EXPECT_FALSE(FileExists(GroupFile()));
    EXPECT_FALSE(FileExists(VersionFile()));

    // Another CRC than the package's: the downloader refuses it and offers to try again.
    entry.Set("crc", static_cast<std::int64_t>(static_cast<std::uint32_t>(crc) ^ 1u));
    SetRecord(record);
    run = PlayUntil("[HttpDownloadService]Fail verifyCRC");
    EXPECT_THAT(run.requests, Fetched(kGroupPackage));
    EXPECT_THAT(run.output, Not(HasSubstr(kArrived)));
    EXPECT_FALSE(FileExists(GroupFile()));
    EXPECT_FALSE(FileExists(VersionFile()));
}

}  // namespace
}  // namespace qz::test
