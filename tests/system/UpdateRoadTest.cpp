#include "engine/render/Texture.h"
#include "runtime/io/File.h"
#include "runtime/text/Text.h"
#include "tests/support/Screenshot.h"
#include "tests/system/PlayedRelease.h"

namespace qz::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kHotfix = "Assets/AllRes/ASM/Hotfix/Game.Hotfix.dll.bytes";

std::vector<std::string> NamesIn(const std::string& archive) {
    return SplitLines(RunProgram({"unzip", "-Z1", archive}));
}

using UpdateRoad = PlayedRelease;

TEST_F(UpdateRoad, IncrementalPackagesBringThePlayerToTheNewVersionAndASecondStartFetchesNone) {
    const std::string v1 = Pack("v1", "1.0.0");
    // 1.0.1 adds a bundle; 1.0.2 drops it and changes the code, whose original only the application package has.
    const std::string v101 = Pack("v1", "1.0.1", {{"Assets/AllRes/Extra/Note.bytes", ToBytes("only in 1.0.1")}});
    const std::string v102 = Pack("v2", "1.0.2");

    Release({v1, v101});
    PlayerRun run = Play(v1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.requests, AllOf(Fetched("1.0.1/from-1.0.0.zip"), Not(Fetched("1.0.1/full.zip"))));
    ExpectInstalled(v1, v101);
    ASSERT_TRUE(FileExists(AssetRoot() + "AssetBundles/Android/assets/allres/extra.vessel3d"));

    Release({v1, v101, v102});
    const std::string package = cdn + "/1.0.2/from-1.0.1.zip";
    ASSERT_THAT(NamesIn(package), AllOf(Contains("remove.txt"), Contains("diff.txt"),
                                        Contains("AssetBundles/Android/assets/allres/asm/hotfix.vessel3d_diff")));
    run = Play(v1, 90, state / "login.png");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.requests, AllOf(Fetched("1.0.2/from-1.0.1.zip"), Not(Fetched("1.0.2/full.zip"))));
    EXPECT_THAT(run.output, HasSubstr("CurrentVersion:1.0.2/1000200"));
    ExpectInstalled(v1, v102);
    engine::Texture2D screen;
    screen.Import(ReadFile(state / "login.png"));
    EXPECT_THAT(screen.GetPixel(20, screen.Height() - 20), IsColor(kSecondBackground)) << "top left";

    // Nothing is left to fetch: a start that asked for a package now would not get one.
    RemoveFolder(cdn + "/1.0.1");
    RemoveFolder(cdn + "/1.0.2");
    run = Play(v1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.requests, Each(Not(EndsWith(".zip"))));
    ExpectInstalled(v1, v102);
}

TEST_F(UpdateRoad, AFullPackageAndTheFallBackFromAPatchThatDoesNotFitGiveTheSameTree) {
    const std::string v1 = Pack("v1", "1.0.0");
    // An application package whose code differs from the players' by a few bytes: its patches do not fit.
    Bytes code = ReadFile(QZ_BINARY_DIR "/modules/game-v1.so");
    code.insert(code.end(), {'m', 'i', 's', 'f', 'i', 't'});
    const std::string other = Pack("v1", "1.0.0", {{kHotfix, code}});
    const std::string v2 = Pack("v2", "1.0.1");
    Release({other, v2});
    CreateFolder(cdn + "/other");
    RenameFile(cdn + "/1.0.1/from-1.0.0.zip", cdn + "/other/from-1.0.0.zip");
    Release({v1, v2});

    // Only the full package.
    Json record = Record();
    record.Set("patchVersions", Json::Object());
    SetRecord(record);
    PlayerRun run = Play(v1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.requests, AllOf(Fetched("1.0.1/full.zip"), Not(Fetched("1.0.1/from-1.0.0.zip"))));
    ExpectInstalled(v1, v2);

    // An incremental package made for the other application package falls back to the full one.
    RemoveFolder(data);
    record = Record();
    record.Set("patchVersions", Json::Object({{"1.0.0", EntryOf("other/from-1.0.0.zip")}}));
    SetRecord(record);
    run = Play(v1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.requests, AllOf(Fetched("other/from-1.0.0.zip"), Fetched("1.0.1/full.zip")));
    EXPECT_THAT(run.output, HasSubstr("mergeCallback error:3"));
    ExpectInstalled(v1, v2);
}

}  // namespace
}  // namespace qz::test
