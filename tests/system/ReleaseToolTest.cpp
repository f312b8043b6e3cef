/*
 * Runs the built command-line programs as child processes and checks their exit codes, their
 * output and the files they write. The release tests pack tiny versions into a temporary folder,
 * let the tool build a CDN folder from them, and read back the JSON record to compare it with the
 * packages on disk.
 */
#include <gmock/gmock.h>

#include "runtime/io/File.h"
#include "runtime/json/Json.h"
#include "tests/support/ChildProcess.h"
#include "tools/pack/Packer.h"

namespace qz {
namespace {

using testing::HasSubstr;

const std::string kTool = QZ_BINARY_DIR "/qz-release";

// Packs two small files whose content depends on the code text, so that two versions differ in
// both: "code 1" also gives "slots code 1". Returns the package's path, ready for the tool's
// command line.
std::string Pack(const test::TempFolder& folder, const std::string& name, const std::string& resourceVersion,
                 const std::string& code) {
    tools::Packer packer;
    packer.AddFile("Code/Word.txt", ToBytes(code));
    packer.AddFile("Slots/Word.txt", ToBytes("slots " + code));
    packer.Set("resourceVersion", resourceVersion);
    packer.Write(folder / name);
    return folder / name;
}

TEST(ReleaseTool, WritesThePackagesAndTheRecordOfTwoPackedVersions) {
    const test::TempFolder folder;
    const std::string before = Pack(folder, "v1", "1.0.0", "code 0");
    const std::string after = Pack(folder, "v2", "1.0.1", "code 1");
    const std::string output = test::RunProgram(
        {kTool, "--out", folder / "cdn", "--group", "Slots=AssetBundles/Android/slots.vessel3d", before, after});
    // The path of the record is all that the tool prints. The record is named after the earlier
    // version, 1.0.0, although it leads to 1.0.1.
    EXPECT_EQ(output, folder / "cdn/dummy/CF_AndroidVersion_1.0.0.json\n");

    const Json record = Json::Parse(ReadTextFile(folder / "cdn/dummy/CF_AndroidVersion_1.0.0.json"));
    EXPECT_EQ(record["versionName"].AsText(), "1.0.1");
    // Compared with 1000000 for 1.0.0 below, one more in the last part adds 100.
    EXPECT_EQ(record["versionCode"].AsInt(), 1000100);
    // One entry of each kind: the full package, the increment from 1.0.0, and the group's full and
    // incremental packages.
    for (const Json& entry :
         {record["patchFullAssets"], record["patchVersions"]["1.0.0"], record["addBundles"]["full"].Items().at(0),
          record["addBundles"]["patch"]["1.0.0"].Items().at(0)}) {
        // A download URL in the record is relative to the CDN folder.
        const std::string package = folder / ("cdn/" + entry["downloadUrl"].AsText());
        EXPECT_EQ(FileSize(package), entry["size"].AsInt()) << package;
    }
}

TEST(ReleaseTool, AloneTheInstalledVersionIsReleasedItselfWithNothingToUpdateTo) {
    const test::TempFolder folder;
    const std::string installed = Pack(folder, "v1", "1.0.0", "code 0");
    test::RunProgram(
        {kTool, "--out", folder / "cdn", "--group", "Slots=AssetBundles/Android/slots.vessel3d", installed});

    const Json record = Json::Parse(ReadTextFile(folder / "cdn/dummy/CF_AndroidVersion_1.0.0.json"));
    EXPECT_EQ(record["versionName"].AsText(), "1.0.0");
    EXPECT_EQ(record["versionCode"].AsInt(), 1000000);
    // With no earlier version there is nothing to make an increment from, so only full packages
    // are checked next.
    EXPECT_EQ(record["patchVersions"].Members().Count(), 0);
    for (const Json& entry : {record["patchFullAssets"], record["addBundles"]["full"].Items().at(0)})
        EXPECT_EQ(FileSize(folder / ("cdn/" + entry["downloadUrl"].AsText())), entry["size"].AsInt());
    // The next release goes on from it as from any other.
    const std::string next = Pack(folder, "v2", "1.0.1", "code 1");
    // Writes into the same folder, so the record at the same path now has to name the new version.
    test::RunProgram({kTool, "--out", folder / "cdn", installed, next});
    EXPECT_EQ(Json::Parse(ReadTextFile(folder / "cdn/dummy/CF_AndroidVersion_1.0.0.json"))["versionName"].AsText(),
              "1.0.1");
}

TEST(Programs, EveryOneAnswersHelpWithItsUsage) {
    for (const char* program : {"qz-pack", "qz-release", "qz-player"}) {
        for (const char* option : {"--help", "-h"}) {
            // Started directly because RunProgram hands back only the output, and the exit code
            // matters here.
            test::ChildProcess tool({QZ_BINARY_DIR "/" + std::string(program), option});
            EXPECT_EQ(tool.Wait(), 0) << program << " " << option;
            EXPECT_THAT(tool.Output(), testing::StartsWith(std::string("usage: ") + program)) << option;
        }
    }
}

// The newest version goes last on the command line, after the earlier ones. The option errors are
// expected even though those commands name the same version twice, so options are refused before
// versions are compared.
TEST(ReleaseTool, SaysWhatIsWrongWithItsArguments) {
    const test::TempFolder folder;
    const std::string before = Pack(folder, "v1", "1.0.0", "code 0");
    const std::string after = Pack(folder, "v2", "1.0.1", "code 1");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{kTool, before}, "usage: qz-release"},
        {{kTool, "--out", folder / "cdn", "--loud", before, before}, "Unknown or incomplete option --loud"},
        {{kTool, "--out", folder / "cdn", "--group", "Slots", before, before}, "Expected \"=\""},
        {{kTool, "--out", folder / "cdn", before, before, after}, "Two of the earlier versions are 1.0.0"},
        {{kTool, "--out", folder / "cdn", after, before}, "1.0.0 (1000000) is not newer than 1.0.1 (1000100)"},
    };
    for (const auto& [command, error] : cases) {
        test::ChildProcess tool(command);
        EXPECT_NE(tool.Wait(), 0) << error;
        EXPECT_THAT(tool.Output(), HasSubstr(error));
    }
    // The cases share one output folder, so a single check at the end shows that none of the
    // refused commands created it.
    EXPECT_FALSE(FolderExists(folder / "cdn"));
}

}  // namespace
}  // namespace qz
