/*
 * Tests how version files are read, when downloads are kept, how folders are made and how
 * preferences are stored. Package and Download write into the packaged and the downloaded folder,
 * and Initialize then runs the version coroutine to its end. Files have to be written first,
 * because the static getters answer from what the last Initialize read.
 */
#include "engine/platform/Preferences.h"
#include "frame/core/app/Build.h"
#include "frame/core/env/GameEnvironment.h"
#include "frame/core/env/StorageController.h"
#include "frame/core/model/InstanceManager.h"
#include "runtime/io/File.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/TestContent.h"

namespace qz {
namespace {

class Versions : public test::FrameworkTest {
protected:
    void Package(const std::string& name, std::string_view text) { WriteAtomically(folder / "package/" + name, text); }
    void Download(const std::string& name, std::string_view text) { WriteAtomically(Downloaded(name), text); }
    std::string Downloaded(const std::string& name) { return GameEnvironment::AssetRootPath() + name; }
    void Initialize() {
        const auto routine = system->StartCoroutine(VersionInfo::Initialize());
        // The result is asserted so that a routine that does not finish fails the test.
        ASSERT_TRUE(StepUntil([&] { return !routine->IsRunning(); }));
    }
};

TEST_F(Versions, AreReadByTheEntryPattern) {
    Package("Version.ini",
            "\xEF\xBB\xBFPackageVersionName = 1.0.2\r\nnoise\n a key = b = c \nIsPreview=True\nn=1\nn=2\nempty =\nnext "
            "= 2");
    Package("Resource.ini", "ResourceVersionName=1.0.3");
    Initialize();
    EXPECT_EQ(Build::packageVersionCode(), 1000200);
    // Spaces inside the key survive, and only the first equals sign separates; the second belongs
    // to the value.
    EXPECT_EQ(VersionInfo::GetString("a key", true), "b = c");
    // The later of two equal keys wins.
    EXPECT_EQ(VersionInfo::GetInt("n", true), 2);
    // An empty value takes in the following line, so "next" does not become an entry of its own
    // here.
    EXPECT_EQ(VersionInfo::GetString("empty", true), "next = 2");
    EXPECT_FALSE(VersionInfo::IsPreview());
    EXPECT_EQ(TakeLogs("[VersionInfo] BuildMode:Release   BuildVersion:1.0.2/1000200   CurrentVersion:1.0.3/1000300"),
              1);
}

TEST(VersionCodes, WeighFiveParts) {
    // The parts weigh 1000000, 10000, 100, 1 and 1, so "1.2.3.4.5" is 1000000 + 20000 + 300 + 4 +
    // 5. A sixth part is ignored and an unreadable one counts as 0. The sum wraps at 32 bits:
    // 3000000000 becomes -1294967296.
    const std::pair<const char*, int> cases[] = {{"", 0},
                                                 {"10", 10000000},
                                                 {"1.2.3.4.5", 1020309},
                                                 {"1.2.3.4.5.6", 1020309},
                                                 {"2.x. +5", 2000500},
                                                 {"3000.0.0", -1294967296}};
    for (const auto& [name, code] : cases) EXPECT_EQ(VersionInfo::ParseVersion(name), code) << name;
}

TEST_F(Versions, KeepDownloadsOnlyForThePackageThatTheyWereMadeFor) {
    Package("Version.ini", "PackageVersionName=1.0");
    Package("Resource.ini", "ResourceVersionName=1.0.1");
    // The base version equals the package version, so the download counts and its 1.0.7 wins over
    // the packaged 1.0.1.
    Download("Resource.ini_", "ResourceVersionName=1.0.7\nBaseVersionName = 1.0");
    Download("bundle", "x");
    Initialize();
    EXPECT_EQ(VersionInfo::ResourceVersionName(), "1.0.7");
    EXPECT_EQ(GameEnvironment::GetPathFromExternalOrInternal("/bundle"), "file://" + Downloaded("bundle"));

    Package("Version.ini", "PackageVersionName=1.1");
    Initialize();
    EXPECT_EQ(VersionInfo::ResourceVersionName(), "1.0.1");
    EXPECT_EQ(GameEnvironment::GetPathFromExternalOrInternal("/bundle"), folder / "package/bundle");
    EXPECT_EQ(TakeLogs("[VersionInfo] reset BuildMode:Release"), 1);
}

TEST_F(Versions, ThatCannotBeReadNeitherHangNorDeleteDownloads) {
    for (const char* name : {"Version.ini", "Resource.ini"}) std::remove((folder / "package/" + name).c_str());
    // With no package version to compare against, the download must be left alone.
    Download("Resource.ini_", "BaseVersionName = 1.0");
    Initialize();
    EXPECT_TRUE(FileExists(Downloaded("Resource.ini_")));
    RemoveFile(Downloaded("Resource.ini_"));
    Initialize();
    EXPECT_EQ(VersionInfo::GetString("BaseVersionName", false), "");
    EXPECT_EQ(TakeLogs("404 Not Found"), 3);
}

using Environment = test::EngineTest;

TEST_F(Environment, TakesItsNamesFromThePackageAndRemakesItsFolders) {
    test::TestContent()
        .Add("Resources/GameEnvironment.asset.json", R"({"$type": "GameEnvironment", "assetRootFolder": "Res/"})")
        .Install();
    // The folder is deleted first, so its existence at the end shows that asking for the path made
    // it again.
    RemoveFolder(GameEnvironment::AssetRootPath());
    EXPECT_EQ(GameEnvironment::AssemblyPath(), GameEnvironment::StoragePath() + "Res/AssemblyFolder/AssemblyFile");
    EXPECT_TRUE(FolderExists(GameEnvironment::StoragePath() + "Res/AssemblyFolder"));
}

TEST_F(Environment, StoresOnePreferenceForEachGroupAboveZero) {
    const auto storage = InstanceManager::GetController<StorageController>();
    storage->change("k", 5, 3);
    storage->change("k", -2, 3);
    // 5 - 2 is stored under the key with the group appended. Group 0 does not see it and returns
    // the default.
    EXPECT_EQ(engine::Preferences::GetInt("k_3"), 3);
    EXPECT_TRUE(storage->getBool("k", true, 0));
    // Groups -1 and 0 share one entry: what is written to one is read from the other.
    storage->setBool("k", false, -1);
    EXPECT_FALSE(storage->getBool("k", true, 0));
    storage->setFloat("f", 0.5f, 1);
    storage->setString("s", "text", 1);
    // Clears this key in this group only; the values in group 1 stay.
    storage->clear("k", 3);
    EXPECT_EQ(storage->getInt("k", 9, 3), 9);
    EXPECT_EQ(storage->getFloat("f", 1, 1), 0.5f);
    EXPECT_EQ(storage->getString("s", "", 1), "text");
}

}  // namespace
}  // namespace qz
