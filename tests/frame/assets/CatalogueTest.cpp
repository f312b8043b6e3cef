/*
 * Checks how catalogue text turns into bundle and asset descriptions, and which source answers for
 * a bundle when built-in, downloaded, additional and cloud content compete. Both suite names are
 * aliases of one fixture, so they differ only in how the tests are grouped. Some tests pack real
 * bundles and call StartUp first; others feed text straight to the catalogue and need no bundle
 * files. Expected errors are taken from the log with TakeLogs, which also gives their number.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include "frame/assets/bundles/ResourceVariante.h"
#include "frame/assets/service/LoadedAsset.h"
#include "runtime/io/Digest.h"
#include "runtime/text/Format.h"
#include "tests/frame/assets/BundleTest.h"

namespace qz::test {
namespace {

using enum BundleLocation;
using Catalogue = BundleTest;
using BundleSets = BundleTest;

// 32 hexadecimal digits make the 128 bits that a catalogue line must carry.
const std::string kHash = "00112233445566778899aabbccddeeff";

// A bundle takes two lines, so an empty asset list still leaves a blank second line. Entry("a", 1,
// "X,1") gives "a|1|<kHash>" and then "X,1".
std::string Entry(const std::string& name, int crc, const std::string& assets = "") {
    return Format("{0}|{1}|{2}\n{3}\n", name, crc, kHash, assets);
}

TEST_F(Catalogue, ReadsWhatThePackerWrites) {
    TestContent().Add("ui/Note.txt", "hello").Set("resourceVersion", "1.2.3").Install();
    StartUp();
    const Bytes file = ReadFile(BundlePath("ui.vessel3d"));
    // The parts of 1.2.3 are weighted: 1 * 1000000 + 2 * 10000 + 3 * 100 = 1020300.
    EXPECT_EQ(catalogue.ResourceVersion(), 1020300);
    EXPECT_EQ(catalogue.GetAssetBundleCRC("ui.vessel3d", Auto), Crc32(file));
    EXPECT_EQ(catalogue.GetAssetBundleHash("ui.vessel3d", Internal).ToString(), ToHex(Md5(file)));
    EXPECT_EQ(catalogue.GetAssetDesc("ui.vessel3d", "Note", Internal)->MemorySize, 5);
    EXPECT_TRUE(Manager::CheckAssetBundleExist(kPlatform));
    EXPECT_FALSE(Manager::CheckAssetBundleExist("UI.vessel3d"));
    EXPECT_EQ(catalogue.GetAssetBundleHash("absent", Auto), Hash128());
}

TEST_F(Catalogue, ToleratesLineEndingsAndOddItems) {
    // The text mixes all three line endings, and the lone \r after "ignored" must count as one for
    // "a" to be found. Of the items, "bare" and "C,1,2" are dropped because they are not a pair,
    // "B,x" stays with size 0, and ",5" stays with an empty name. The last bundle has no asset
    // line at all.
    catalogue.Load("v=7\r\nignored\ra|4294967295|" + kHash + "|extra\r\nA,10|bare|B,x|,5|C,1,2|a,11\nb|2|" + kHash);
    std::string assets;
    for (const auto& asset : catalogue.GetAssetbundleDesc("a")->Assets)
        assets += Format("{0}={1} ", asset.AssetName, asset.MemorySize);
    EXPECT_EQ(assets, "A=10 B=0 =5 a=11 ");
    EXPECT_EQ(catalogue.GetAssetBundleCRC("a", Internal), 4294967295u);
    EXPECT_TRUE(catalogue.GetAssetbundleDesc("b")->Assets.empty());
    // Asset names match regardless of case, as "b" finding "B" shows, yet "a" gives 11 and not the
    // 10 of "A". An empty name finds nothing, although the item ",5" is in the list.
    EXPECT_EQ(catalogue.GetAssetDesc("a", "a", Internal)->MemorySize, 11);
    EXPECT_EQ(catalogue.GetAssetDesc("a", "b", Internal)->AssetName, "B");
    EXPECT_FALSE(catalogue.GetAssetDesc("a", "", Internal));

    // A bad version line throws before anything is replaced, so version 7 and its bundles stay in
    // force.
    EXPECT_THROW(catalogue.Load("no number\n"), FormatException);
    EXPECT_EQ(catalogue.ResourceVersion(), 7);
    EXPECT_TRUE(catalogue.GetAssetbundleDesc("a"));
}

TEST_F(Catalogue, AMalformedLineKeepsTheBundlesBeforeIt) {
    // In turn: two fields instead of three, a negative number where the checksum is unsigned, and
    // a hash of the right length whose characters are not hexadecimal.
    const std::pair<std::string, std::string> cases[] = {
        {"b|1", "fewer than three"}, {"b|-1|" + kHash, "correct format"}, {"b|1|" + std::string(32, 'g'), "128-bit"}};
    for (const auto& [line, message] : cases) {
        catalogue.Load("v=1\n\n" + Entry("a", 1) + line + "\n\n" + Entry("c", 1));
        EXPECT_EQ(TakeLogs(message), 1) << line;
        // Reading stops at the bad line, so "c" is lost although its own entry is sound. The
        // platform bundle is found without being listed in the text.
        EXPECT_TRUE(catalogue.GetAssetbundleDesc("a") && catalogue.GetAssetbundleDesc(kPlatform));
        EXPECT_FALSE(catalogue.GetAssetbundleDesc("b") || catalogue.GetAssetbundleDesc("c"));
    }
}

TEST_F(Catalogue, ARejectedDownloadLeavesNothingBehind) {
    const std::string path = GameEnvironment::AssetConfigPath();
    const auto reload = [&] {
        catalogue.Load("v=1000100\n\n" + Entry("a", 1, "X,1"));
        catalogue.LoadExternal();
    };
    // A handle takes its size from the catalogue of the bundle in force.
    const auto sizeOfLoaded = [] {
        // The text holds 4096 bytes, so a result of 1 or 2 can only come from a catalogue entry.
        const auto handle = New<LoadedAsset>("a", "x", false);
        handle->SetAsset(New<engine::TextAsset>(Bytes(4096)));
        return handle->MemorySize();
    };
    // A missing file, an equal version and 1100000 are dropped quietly, the last even though it is
    // higher than the built-in 1000100. Text without a version and a bundle listed twice are each
    // logged once.
    const std::pair<std::optional<std::string>, int> filesAndErrors[] = {
        {std::nullopt, 0},
        {"v=1000100\n", 0},
        {"v=1100000\n", 0},
        {"garbage", 1},
        {"", 1},
        {"v=1000300\n\n" + Entry("a", 2) + Entry("a", 3), 1}};
    for (const auto& [file, errors] : filesAndErrors) {
        SCOPED_TRACE(file.value_or("missing"));
        // Each round first puts a good download in force, so that the bad one has something to
        // displace.
        WriteAtomically(path, "v=1000200\n\n" + Entry("a", 2, "X,2"));
        WriteAtomically(Downloaded("a"), "bundle");
        reload();
        ASSERT_EQ(catalogue.ResourceVersion(), 1000200);
        EXPECT_EQ(catalogue.GetAssetDesc("a", "X", Auto)->MemorySize, 2);
        EXPECT_EQ(sizeOfLoaded(), 2);
        EXPECT_FALSE(catalogue.GetAssetbundleDesc(kPlatform, External));

        file ? WriteAtomically(path, *file) : RemoveFile(path);
        reload();
        EXPECT_EQ(TakeLogs("is rejected"), errors);
        EXPECT_EQ(catalogue.ResourceVersion(), 1000100);
        EXPECT_FALSE(catalogue.GetAssetbundleDesc("a", External));
        EXPECT_EQ(sizeOfLoaded(), 1);
        EXPECT_FALSE(FileExists(path) || FolderExists(Manager::EXTERNAL_FOLDER()));
    }
}

TEST_F(BundleSets, AnAdditionalBundleReplacesItsDefaultOnceItIsBroughtIn) {
    TestContent().Add("plain/Note.txt", "default").Install();
    StartUp();
    // The stray separators at the join must still lead to the folder that PackTo fills below.
    AdditionalBundles set(folder / "extra/AssetBundles\\", "/Android");
    set.ConfigDefaultBundles({"skin.vessel3d"}, "plain.vessel3d");
    EXPECT_THROW(set.ConfigDefaultBundle("skin.vessel3d", "other"), ArgumentException);
    // Nothing has been packed for the set yet, so attaching it makes the skin name stand for its
    // default bundle.
    set.Load();
    catalogue.AttachAdditionalBundles(set);
    EXPECT_EQ(catalogue.GetAssetbundleDescAuto("skin.vessel3d")->Name, "plain.vessel3d");
    EXPECT_EQ(LoadText("skin.vessel3d", "Note"), "default");
    EXPECT_EQ(LoadTextSync("skin.vessel3d", "Note"), "default");

    TestContent().Add("skin/Note.txt", "skin").PackTo(folder / "extra");
    set.Load();
    EXPECT_TRUE(set.IsBundleRealExist("skin.vessel3d"));
    // Attaching a name twice is logged and keeps the old mapping, even though the real bundle now
    // exists. Only UpdateAdditionalBundles switches over.
    catalogue.AttachAdditionalBundles(set);
    EXPECT_EQ(TakeLogs("重复的Additional资源：skin.vessel3d"), 1);
    EXPECT_EQ(LoadText("skin.vessel3d", "Note"), "default");
    catalogue.UpdateAdditionalBundles(set);
    EXPECT_EQ(LoadText("skin.vessel3d", "Note"), "skin");

    catalogue.DetachAdditionalBundles(set);
    catalogue.DetachAdditionalBundles(set);
    EXPECT_EQ(TakeLogs("Detach Additional失败：skin.vessel3d"), 1);
    std::string error;
    EXPECT_FALSE(Manager::CheckAssetBundleExist("skin.vessel3d") ||
                 Manager::GetLoadedAssetBundle("skin.vessel3d", error));
}

TEST_F(BundleSets, TheCloudCacheDropsTheLeastRecentlyUsedFolders) {
    TestContent().Install();
    StartUp();
    TestContent().Add("any/Note.txt", "cloud").PackTo(folder / "cloud");
    const std::string root = QZAssetDatabase::GetCloudAssetBundleRootPath();
    const auto name = [](int i) { return Format("c{0}", i); };
    const auto setLastUse = [&](int i) {
        // Only the access time is set, so c0 counts as the oldest and c97 as the newest;
        // UTIME_OMIT leaves the modification time alone.
        const timespec times[] = {{1000 + i, 0}, {0, UTIME_OMIT}};
        ASSERT_EQ(utimensat(AT_FDCWD, (root + name(i) + "/" + kCatalogue).c_str(), times, 0), 0);
    };
    for (int i = 0; i < 98; ++i) {
        CreateFolder(root + name(i));
        File(root + name(i) + "/" + kCatalogue, File::Mode::Create).Write(AsBytes("v=1\n\n" + Entry(name(i), 0)));
        setLastUse(i);
    }
    // A catalogue without its bundle file beside it does not count as cloud content.
    EXPECT_FALSE(catalogue.GetCloudAssetbundleDesc("c0"));
    for (const std::string bundle : {"c0", "c1"}) {
        CopyFile(BundlePath("any.vessel3d", folder / "cloud"), root + bundle + "/" + bundle);
        ASSERT_TRUE(catalogue.GetCloudAssetbundleDesc(bundle));
        EXPECT_EQ(LoadText(bundle, "Note"), "cloud");
    }
    // Loading has just made c0 and c1 recent. Setting c1 back to its old time leaves c0 as the
    // only one of the two saved by its use.
    setLastUse(1);

    catalogue.ClearLocalStorageCloudDescCache();
    EXPECT_EQ(ListFolders(root).size(), 98u);
    // The first call deletes nothing; this one deletes the 20 least recently used folders, c1 to
    // c20. The loaded c1 is unloaded and forgotten along with its folder.
    catalogue.ClearLocalStorageCloudDescCache();
    for (int i = 0; i < 98; ++i) EXPECT_EQ(FolderExists(root + name(i)), i == 0 || i > 20) << i;
    std::string error;
    EXPECT_TRUE(Manager::GetLoadedAssetBundle("c0", error));
    EXPECT_FALSE(Manager::GetLoadedAssetBundle("c1", error) || catalogue.GetCloudAssetbundleDesc("c1"));

    // Fewer folders are left than the next trim would like to delete.
    for (int i = 25; i < 98; ++i) RemoveFolder(root + name(i));
    // Five folders remain here, c0 and c21 to c24.
    for (int i = 0; i < 20; ++i) catalogue.ClearLocalStorageCloudDescCache();
    EXPECT_TRUE(ListFolders(root).empty());
}

TEST_F(BundleSets, AVariantAppliesOnlyWhereItsBundleExists) {
    catalogue.Load("v=1\n\n" + Entry("a_hd", 1));
    ResourceVariante::SetVarianteName("_hd");
    std::string a = "a", b = "b", asset = "X";
    // The failing call comes first and shares the asset string: had it changed the name, the
    // second call would give "X_hd_hd".
    EXPECT_FALSE(ResourceVariante::CheckAssetVariante(b, asset));
    EXPECT_TRUE(ResourceVariante::CheckAssetVariante(a, asset));
    EXPECT_EQ(a + " " + b + " " + asset, "a_hd b X_hd");
}

}  // namespace
}  // namespace qz::test
