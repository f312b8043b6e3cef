/*
 * Plays the sample game against update packages altered to write outside the asset root or to
 * break the patch format. Each test plants victim files, publishes an altered package through a
 * changed record, runs the player, and then compares the files outside the asset root with a
 * snapshot taken before the run. A bad incremental package must lead to the full one, while a bad
 * full package must fail and leave a marker that makes the next start repair.
 */
#include <functional>

#include "runtime/io/Digest.h"
#include "runtime/io/File.h"
#include "runtime/io/Path.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "tests/system/PlayedRelease.h"

namespace qz::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The code bundle's path. With "_diff" appended it names the bundle's patch inside the incremental
// package.
constexpr const char* kCode = "AssetBundles/Android/assets/allres/asm/hotfix.vessel3d";

// Eight upper-case hexadecimal digits, padded with zeros, as the lines of a patch list are built
// here.
std::string Crc(std::string_view text) {
    return Format("{0:X8}", Crc32(AsBytes(text)));
}

// Lets a failed comparison show file names in place of whole contents.
std::vector<std::string> Names(const std::map<std::string, Bytes>& files) {
    std::vector<std::string> names;
    for (const auto& [name, content] : files) names.push_back(name);
    return names;
}

/// Releases of two versions whose packages are then turned hostile: their CRCs are right, their contents are not.
class HostilePackages : public ReleasedUpdate {
protected:
    // The honest packages are read once and kept, and the tests alter copies of them. The
    // assertion makes sure that the two entries that the cases rewrite exist before any case looks
    // them up.
    void SetUp() override {
        ReleasedUpdate::SetUp();
        full = EntriesOf(cdn + "/1.0.1/full.zip");
        increment = EntriesOf(cdn + "/1.0.1/from-1.0.0.zip");
        ASSERT_TRUE(increment.contains("diff.txt") && increment.contains(std::string(kCode) + "_diff"));
    }

    /// Starts again from the application package, with files outside the asset root that a package must not reach.
    void Reinstall() {
        // Wipes what an earlier run installed, so that each case starts at the first version. One
        // victim lies under the data folder for names that climb, the other in the state folder
        // for absolute names. The snapshot comes last, after both are written.
        RemoveFolder(data);
        CreateFolder(data + "/files/qzclient");
        WriteAtomically(data + "/files/qzclient/victim.txt", "victim");
        WriteAtomically(state / "victim.txt", "victim");
        outside = FilesOutsideTheAssetRoot();
    }

    /// The record with the incremental package replaced.
    void OfferIncrement(const std::string& name, const Entries& entries) {
        // Set works even on a const Json and changes shared content, so a plain copy would alter
        // honestRecord as well. Going through text gives a separate record for each case.
        const Json record = Json::Parse(honestRecord.Dump());
        // Replaces the package offered to players of 1.0.0 only. The record's full package stays
        // honest, which is what the player can fall back to.
        record["patchVersions"].Set("1.0.0", PublishArchive("hostile/" + name + ".zip", entries));
        SetRecord(record);
    }

    Entries full;
    Entries increment;
    std::map<std::string, Bytes> outside;
};

struct HostileIncrement {
    const char* name;
    // Alters a copy of the honest increment. The second argument is the state folder, for cases
    // that need an absolute path.
    std::function<void(Entries&, const std::string& state)> change;
    /// What the player says about it; empty for a line that only names nothing.
    const char* complaint;
};

// Every case must end with the second version installed and the player exiting with 0, whether the
// increment was refused or not. What differs is the complaint and whether the full package was
// fetched.
TEST_F(HostilePackages, IncrementsThatReachOutsideOrBreakTheFormatTouchNothingAndFallBackToTheFullPackage) {
    const std::string codeLine = SplitLines(increment.at("diff.txt")).at(0);
    const std::string patch = increment.at(std::string(kCode) + "_diff");
    // The first CRC is that of the planted file's real content, so a mismatch with it cannot be
    // what gets the line refused.
    const std::string victimLine = Format("../victim.txt|{0}|{1}", Crc("victim"), Crc("changed"));
    const HostileIncrement cases[] = {
        {"entries-climb-out",
         [](Entries& entries, const std::string&) {
             // Both names resolve to the same place, one level above the root: the second enters
             // AssetBundles, leaves it again and then climbs once more.
             entries["../victim.txt"] = "changed";
             entries["AssetBundles/../../victim.txt"] = "changed";
         },
         "does not lie inside its folder"},
        {"entry-is-absolute",
         [](Entries& entries, const std::string& state) { entries[state + "/victim.txt"] = "changed"; },
         "does not lie inside its folder"},
        {"links-lead-out",
         [](Entries& entries, const std::string& state) {
             // Content that starts with "->" makes the entry a link to the path after it. From
             // AssetBundles/Android, three steps up end one level above the root. The victim
             // entries below hold no ".." themselves, so looking at their names alone would not
             // reveal where they lead.
             entries["AssetBundles/Android/up"] = "->../../..";
             entries["AssetBundles/Android/up/victim.txt"] = "changed";
             entries["AssetBundles/Android/state"] = "->" + state;
             entries["AssetBundles/Android/state/victim.txt"] = "changed";
         },
         "is a link"},
        {"patch-list-climbs-out",
         [&](Entries& entries, const std::string&) { entries["diff.txt"] = codeLine + "\n" + victimLine + "\n"; },
         "Malformed patch list"},
        {"patch-list-is-absolute",
         [&](Entries& entries, const std::string& state) {
             // The honest line stays in front, so the list is refused even though it starts well.
             entries["diff.txt"] =
                 codeLine + "\n" + state + Format("/victim.txt|{0}|{1}\n", Crc("victim"), Crc("changed"));
         },
         "Malformed patch list"},
        {"removal-list-climbs-out",
         [](Entries& entries, const std::string& state) {
             // Tries both a climbing and an absolute name. Neither deletes anything, and the rest
             // of the increment still installs.
             entries["remove.txt"] = "../victim.txt\n" + state + "/victim.txt\n";
         },
         ""},
        {"patch-list-repeats-a-line",
         [&](Entries& entries, const std::string&) { entries["diff.txt"] = codeLine + "\n" + codeLine + "\n"; },
         "Two lines use the file"},
        {"patch-list-line-is-short",
         [&](Entries& entries, const std::string&) {
             // Cuts from the last separator on, so that "a|b|c" becomes "a|b".
             entries["diff.txt"] = codeLine.substr(0, codeLine.rfind('|')) + "\n";
         },
         "has fewer than three fields"},
        {"patch-has-negative-lengths",
         [&](Entries& entries, const std::string& state) {
             // The script writes a patch with -4 among its numbers. It takes the place of the
             // honest patch while the patch list stays unchanged, so the trouble shows only when
             // the patch is merged.
             RunProgram({"/usr/bin/python3", QZ_SOURCE_DIR "/tests/client/patch/patch_peer.py", "craft",
                         state + "/scratch/negative.patch", "16", "diff", "extra", "-4", "0", "0"});
             entries[std::string(kCode) + "_diff"] = ReadTextFile(state + "/scratch/negative.patch");
         },
         "mergeCallback error:4"},
        {"patch-block-is-cut",
         [&](Entries& entries, const std::string&) {
             // The first half of the honest patch, which ends before its data does.
             entries[std::string(kCode) + "_diff"] = patch.substr(0, patch.size() / 2);
         },
         "mergeCallback error:4"},
    };
    for (const HostileIncrement& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        Reinstall();
        Entries entries = increment;
        hostile.change(entries, state.Path());
        OfferIncrement(hostile.name, entries);
        const PlayerRun run = Play(v1);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // A removal list's line that leads out of the asset root names no file there: the rest installs.
        const bool fallsBack = *hostile.complaint != '\0';
        EXPECT_THAT(run.requests, Fetched("hostile/" + std::string(hostile.name) + ".zip"));
        // Value turns the matcher into a bool, so this checks both directions: the full package is
        // fetched when a complaint is expected, and is not fetched otherwise.
        EXPECT_EQ(testing::Value(run.requests, Fetched("1.0.1/full.zip")), fallsBack);
        // An empty complaint is found in any output, so this line asks nothing of the removal
        // case.
        EXPECT_THAT(run.output, HasSubstr(hostile.complaint));
        ExpectInstalled(v1, v2);
        // Names go first for a readable failure; the next line compares the contents too.
        EXPECT_THAT(Names(FilesOutsideTheAssetRoot()), testing::ElementsAreArray(Names(outside)));
        EXPECT_TRUE(FilesOutsideTheAssetRoot() == outside);
    }
}

// Two starts on one installation: the first meets a bad full package, the second an honest record.
TEST_F(HostilePackages, AFullPackageThatClimbsOutFailsWithNothingInstalledAndTheNextStartRepairs) {
    Reinstall();
    Entries entries = full;
    entries["../victim.txt"] = "changed";
    const Json record = Json::Parse(honestRecord.Dump());
    // With no incremental packages on offer, the altered full package is the only way to update.
    record.Set("patchVersions", Json::Object());
    record.Set("patchFullAssets", PublishArchive("hostile/full.zip", entries));
    SetRecord(record);
    PlayerRun run;
    ASSERT_TRUE(PlayUntilOutput(v1, "Could not extract", run)) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, Not(HasSubstr("[LoginView]")));
    EXPECT_FALSE(FileExists(AssetRoot() + "Resource.ini_"));
    // The old bundles are gone, so whatever comes next must repair.
    EXPECT_TRUE(FileExists(AssetRoot() + "ResourcesDownloadAgain"));
    EXPECT_TRUE(FilesOutsideTheAssetRoot() == outside);

    // Group names that would lead out of the update cache are passed over; the repair takes the full package even
    // where an incremental one is offered.
    const Json groups = Json::Array();
    // A climbing name, one with a backslash and an empty one. Only the first one's message is
    // looked for below.
    for (const char* name : {"../victim", "a\\b", ""}) {
        groups.Items().push_back(
            Json::Object({{"GroupName", name}, {"downloadUrl", "1.0.1/full.zip"}, {"size", 1}, {"crc", 0}}));
    }
    const Json mended = Json::Parse(honestRecord.Dump());
    mended.Set("addBundles", Json::Object({{"full", groups}}));
    SetRecord(mended);
    run = Play(v1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The mended record still offers the increment from 1.0.0, so its absence from the requests
    // shows that the marker decided the choice.
    EXPECT_THAT(run.requests, AllOf(Fetched("1.0.1/full.zip"), Not(Fetched("1.0.1/from-1.0.0.zip"))));
    EXPECT_THAT(run.output, HasSubstr("[ParseAddConfig] invalid GroupName \"../victim\""));
    ExpectInstalled(v1, v2);
    EXPECT_FALSE(FileExists(AssetRoot() + "ResourcesDownloadAgain"));
    EXPECT_TRUE(FilesOutsideTheAssetRoot() == outside);
}

}  // namespace
}  // namespace qz::test
