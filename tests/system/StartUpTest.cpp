/*
 * Runs the packaged player against a release server and checks how a start ends when the update is
 * refused, asks for a restart or has lost a file. Each step changes the server's record, the
 * package or the data folder, plays, then judges the run by its output, its requests and the files
 * left on disk. Steps within a test build on the disk state of the one before unless the data
 * folder is removed.
 */
#include "runtime/io/File.h"
#include "runtime/text/Text.h"
#include "tests/system/PlayedRelease.h"

namespace qz::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Relative to AssetBundles/Android/; the player names the bundle in this same form when it reports
// it missing.
constexpr const char* kMissing = "assets/allres/asm/hotfix.vessel3d";

class StartUp : public ReleasedUpdate {
protected:
    /// A package of the first version whose launcher settings are changed so.
    std::string PackWithLauncher(const std::string& member, const std::string& value) {
        const std::string file = state / "deploy/Resources/LauncherSettings.asset.json";
        const std::string honest = ReadTextFile(file);
        const Json settings = Json::Parse(honest);
        settings.Set(member, value);
        WriteAtomically(file, settings.Dump());
        const std::string package = Pack("v1", "1.0.0");
        // Put back after packing, so that the changed member stays in this one package.
        WriteAtomically(file, honest);
        return package;
    }
};

TEST_F(StartUp, TheStoreNoticeARefusedSignatureAndAServerThatIsDownStopTheStartBeforeAnyPackage) {
    // A separate copy, so that honestRecord keeps its own values for the later SetRecord.
    const Json record = Json::Parse(honestRecord.Dump());
    record.Set("assemblyVersion", "2.0.0");
    record.Set("updateUrl", "https://store.example/qz");
    SetRecord(record);
    PlayerRun run;
    EXPECT_TRUE(PlayUntilOutput(v1, "the store has the new one at https://store.example/qz", run)) << run.output;
    // Also holds when nothing was requested at all.
    EXPECT_THAT(run.requests, Each(Not(EndsWith(".zip"))));
    EXPECT_THAT(run.output, Not(HasSubstr("[LoginView]")));
    // This file would claim an installed update.
    EXPECT_FALSE(FileExists(AssetRoot() + "Resource.ini_"));

    SetRecord(honestRecord);
    // The next start begins without anything the previous one stored.
    RemoveFolder(data);
    const std::string wrongKey = PackWithLauncher("signKey", std::string(32, '0'));
    EXPECT_TRUE(PlayUntilOutput(wrongKey, "根配置获取失败：wrong signature", run)) << run.output;
    EXPECT_THAT(run.requests, Each(Not(EndsWith(".zip"))));

    server.reset();
    RemoveFolder(data);
    EXPECT_TRUE(PlayUntilOutput(v1, "根配置获取失败", run)) << run.output;
    EXPECT_THAT(run.output, Not(HasSubstr("[LoginView]")));
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(StartUp, TheRestartMarkerAsksForARestartAndADeletedBundleIsRepaired) {
    Entries entries = EntriesOf(cdn + "/1.0.1/from-1.0.0.zip");
    // The entry's presence is the marker; it has no content.
    entries["restart"] = "";
    const Json record = Json::Parse(honestRecord.Dump());
    record["patchVersions"].Set("1.0.0", PublishArchive("marked/from-1.0.0.zip", entries));
    SetRecord(record);
    PlayerRun run;
    ASSERT_TRUE(PlayUntilOutput(v1, "the update asks for a restart", run)) << run.output;
    EXPECT_THAT(run.output, Not(HasSubstr("[LoginView]")));
    // The new version is already complete on disk before the restart.
    ExpectInstalled(v1, v2);

    // The restart: nothing more to fetch.
    run = Play(v1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.requests, Each(Not(EndsWith(".zip"))));

    // A downloaded bundle goes missing: the player notices, offers the repair, and the next start repairs.
    RemoveFile(AssetRoot() + "AssetBundles/Android/" + kMissing);
    ASSERT_TRUE(PlayUntilOutput(v1, std::string("bundle ") + kMissing + " is missing", run)) << run.output;
    EXPECT_TRUE(FileExists(AssetRoot() + "ResourcesDownloadAgain"));
    run = Play(v1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The record still offers the marked patch for 1.0.0, yet a repair takes the full package.
    EXPECT_THAT(run.requests, AllOf(Fetched("1.0.1/full.zip"), Not(Fetched("marked/from-1.0.0.zip"))));
    ExpectInstalled(v1, v2);
    // Left behind, the marker would ask for the repair again.
    EXPECT_FALSE(FileExists(AssetRoot() + "ResourcesDownloadAgain"));
}

}  // namespace
}  // namespace qz::test
