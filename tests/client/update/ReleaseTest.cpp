/*
 * Tests the release builder and the client's updater against each other. Publish packs a version,
 * writes its release into the folder that the fake CDN serves and hands the record to the client.
 * Update and DownloadGroup then install from it, and ExpectInstalled compares the disk and the
 * loaded texts with the packed version. A later version needs StartAgain before Update, so that
 * the client reads its state from the disk. The last test uses the builder alone and checks what
 * it refuses.
 */
#include "client/update/AdditionAssetDownloadController.h"
#include "engine/assets/TextAsset.h"
#include "frame/assets/bundles/AssetBundleManager.h"
#include "frame/assets/bundles/QZAssetDatabase.h"
#include "frame/assets/service/IAssetService.h"
#include "frame/core/app/Build.h"
#include "tests/client/update/UpdateFixture.h"
#include "tools/release/ReleaseBuilder.h"

namespace qz {
namespace {

using test::Files;
using testing::ElementsAre;

// These paths are relative and hold in the application package as well as in each packed version,
// so trees can be compared by key.
const std::string kBundles = "AssetBundles/Android/";
const std::string kCatalogue = kBundles + "AssetDatabase.manifest";
const std::string kSlots = kBundles + "slots.vessel3d";

/// What the packed versions hold: the text of the one asset of each bundle.
struct Words {
    std::string code;
    std::string art;
    std::string slots = "slots 0";
};

/// Releases made by the release builder, installed by the client from a CDN.
class Release : public test::UpdateFixture {
protected:
    // Filled in the constructor, which runs before SetUp, so that the application package is the
    // version with "code 0", "art 0" and "slots 0".
    Release() { Fill(content, {"code 0", "art 0"}); }

    void SetUp() override {
        UpdateFixture::SetUp();
        // Read after the base SetUp. Expected compares versions with this snapshot, and StartAgain
        // takes the packaged catalogue from it.
        packaged = test::ReadTree(engine::Application::Get().packagedPath + "/");
        cdn.ServeFolder("/res/", scratch / "cdn");
    }

    static void Fill(test::TestContent& files, const Words& words) {
        files.Add("Code/Word.txt", words.code).Add("Art/Word.txt", words.art).Add("Slots/Word.txt", words.slots);
    }

    /// Packs version 1.0.`n` and releases it to the players of the application package and of the earlier ones.
    void Publish(int n, const Words& words, const std::vector<int>& earlier = {}) {
        // Works on a copy, so every version starts from the packaged content and not from the
        // version before it.
        test::TestContent next = content;
        Fill(next, words);
        next.Set("resourceVersion", Format("1.0.{0}", n)).PackTo(Folder(n));
        std::vector<std::string> folders;
        // Earlier versions must have been packed by previous calls, since only their folders are
        // passed on.
        for (int version : earlier) folders.push_back(Folder(version));
        const tools::ReleaseBuilder builder(engine::Application::Get().packagedPath, folders, Folder(n),
                                            {.groups = {{"Slots", {kSlots}}}});
        builder.Write(scratch / "cdn");
        // Replaces the record of the previous version. The file is read back from the CDN folder,
        // so the client gets what the builder really wrote.
        record = Json::Parse(ReadTextFile(scratch / ("cdn/" + builder.RecordPath())));
        config->setConfig(ConfigModel::CG_AndroidVersion(), record);
    }

    std::string Folder(int n) const { return scratch / Format("v{0}", n); }

    /// What the asset root must hold once version 1.0.`n` is installed: what differs from the application package,
    /// with the group's bundle and version file when it has been downloaded.
    Files Expected(int n, bool withGroup = false) const {
        Files expected;
        for (const auto& [path, text] : test::ReadTree(Folder(n) + "/")) {
            // Only bundles are compared here. The catalogue is added below under another path, and
            // the slots bundle counts only once the group has been downloaded.
            if (!path.starts_with(kBundles) || path == kCatalogue || (path == kSlots && !withGroup)) continue;
            // A bundle equal to the packaged one must be absent from the root. In version 2 the
            // code is "code 0" again, so only the art bundle is expected, and a code bundle left
            // from version 1 would fail the comparison.
            if (!packaged.contains(path) || packaged.at(path) != text) expected[path] = text;
        }
        // The installed catalogue lies directly in the root, not in the bundle folder.
        expected["AssetDatabase.manifest"] = test::TextOf(ReadFile(Folder(n) + "/" + kCatalogue));
        // The base version stays that of the application package, whatever resource version is
        // installed on top.
        expected["Resource.ini_"] = Format("ResourceVersionName = 1.0.{0}\nBaseVersionName = 1.0.0", n);
        if (withGroup) expected["Slots.txt"] = Format("1.0.{0}", n);
        return expected;
    }

    /// Runs the update as the loading stage does, and gives the packages that it downloaded.
    std::vector<std::string> Update(bool isFull = false) {
        // With no patch versions left in the record, the client has to choose the full package.
        // The change stays in the record until the next Publish.
        if (isFull) record["patchVersions"].Members().Clear();
        const int type = controller->ParseUpdateVersion();
        EXPECT_EQ(type, isFull ? UpdateType::FullMode : UpdateType::IncMode);
        std::optional<bool> result;
        // The result callback has to be in place before StartUpdate.
        controller->InitDownloader([&](bool ok) { result = ok; }, nullptr, true);
        controller->StartUpdate();
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        // An empty optional is unequal to true, so an update that never answers fails here as
        // well.
        EXPECT_EQ(result, true);
        return TakeDownloads();
    }

    // The list is empty when the group could be brought up to date without a package.
    std::vector<std::string> DownloadGroup() {
        const auto groups = InstanceManager::GetController<AdditionAssetDownloadController>();
        std::optional<bool> result;
        groups->DownloadAdditionAsset("Slots", nullptr, [&](bool ok) { result = ok; });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        EXPECT_EQ(result, true);
        return TakeDownloads();
    }

    /// Forgets what is in memory and reads the disk, as a new process does.
    void StartAgain() {
        UpdateFixture::StartAgain(packaged.at(kCatalogue));
        // The record must be handed over again after the restart, as the configuration was in
        // memory only.
        config->setConfig(ConfigModel::CG_AndroidVersion(), record);
    }

    void ExpectInstalled(int n, const Words& words, bool withGroup = false) {
        const Files tree = test::ReadTree(root);
        // Compared as a plain condition, so that a failure prints the file names and not the
        // contents of the bundles.
        EXPECT_TRUE(tree == Expected(n, withGroup))
            << "The asset root holds " << Join(" ", ListFiles(root, Listing::Recursive));
        EXPECT_EQ(Build::resourceVersionName(), Format("1.0.{0}", n));
        // Loading through the bundle manager also shows that the catalogue leads to the right
        // copy, be it packaged or downloaded.
        EXPECT_EQ(Word("code"), words.code);
        EXPECT_EQ(Word("art"), words.art);
    }

    static std::string Word(const std::string& bundle) {
        const auto asset = AssetBundleManager::LoadAssetSync(bundle + ".vessel3d", "Word", TypeOf<engine::TextAsset>());
        // A bundle or asset that cannot be loaded gives "missing", which matches none of the words
        // and so fails the comparison.
        return asset ? test::TextOf(Cast<engine::TextAsset>(asset)->GetBytes()) : "missing";
    }

    Files packaged;
};

TEST_F(Release, EachPackageTakesThePlayerToTheNewTreeExactly) {
    // Only the code differs from the application package, so the art must still load from there.
    const Words first{"code 1", "art 0"};
    Publish(1, first);
    EXPECT_THAT(Update(), ElementsAre("1.0.1/from-1.0.0.zip"));
    ExpectInstalled(1, first);

    // The second release reverts the code to the packaged one, which the player's copy must make way for.
    const Words second{"code 0", "art 2"};
    Publish(2, second, {1});
    // Makes sure that the record offers a patch from 1.0.1 before the test relies on it.
    ASSERT_NE(record["patchVersions"]["1.0.1"].ToString(), "null");
    StartAgain();
    EXPECT_THAT(Update(), ElementsAre("1.0.2/from-1.0.1.zip"));
    ExpectInstalled(2, second);

    // The full package must lead to the same tree from an empty root (0) and from an installed
    // 1.0.1 (1), where the old code bundle has to go.
    for (const int from : {0, 1}) {
        SCOPED_TRACE(from);
        RemoveFolder(root);
        if (from == 1) Put(Expected(1));
        StartAgain();
        EXPECT_THAT(Update(true), ElementsAre("1.0.2/full.zip"));
        ExpectInstalled(2, second);
    }
}

TEST_F(Release, AGroupIsInstalledWholeAndThenPatchedFromTheVersionThatItWasInstalledAt) {
    const Words first{"code 1", "art 0", "slots 1"};
    Publish(1, first);
    // The base update comes first and leaves the group alone, so the group is then fetched whole
    // at 1.0.1.
    Update();
    EXPECT_THAT(DownloadGroup(), ElementsAre("1.0.1/group-Slots.zip"));
    ExpectInstalled(1, first, true);

    const Words second{"code 1", "art 0", "slots 2"};
    Publish(2, second, {1});
    StartAgain();
    Update();
    // The base is already at 1.0.2 here, yet the patch starts from 1.0.1, the version in the
    // group's own file.
    EXPECT_THAT(DownloadGroup(), ElementsAre("1.0.2/group-Slots-from-1.0.1.zip"));
    ExpectInstalled(2, second, true);
    EXPECT_EQ(Word("slots"), "slots 2");

    // Unchanged, the group is only marked current.
    Publish(3, {"code 3", "art 0", "slots 2"}, {1, 2});
    StartAgain();
    Update();
    EXPECT_THAT(DownloadGroup(), testing::IsEmpty());
    EXPECT_EQ(ReadTextFile(root + "Slots.txt"), "1.0.3");
    EXPECT_EQ(Word("slots"), "slots 2");
}

TEST_F(Release, VersionsThatCannotBeReleasedSoAreRefusedBeforeAnythingIsWritten) {
    const std::string application = engine::Application::Get().packagedPath;
    // Packs the usual content with the two version numbers chosen freely, so each folder can break
    // one rule and keep the others.
    const auto pack = [&](const std::string& name, const std::string& resourceVersion, const std::string& version) {
        test::TestContent next = content;
        next.Set("resourceVersion", resourceVersion).Set("version", version).PackTo(scratch / name);
        return scratch / name;
    };
    const std::string older = pack("older", "0.9.0", "1.0.0");
    const std::string otherBase = pack("otherBase", "1.10.0", "1.0.0");
    const std::string newCode = pack("newCode", "1.0.5", "2.0.0");
    // Acceptable by itself: the cases that use it fail because of their group options alone.
    const std::string sound = pack("sound", "1.0.5", "1.0.0");
    struct Case {
        std::string next;
        tools::ReleaseOptions options;
        std::string error;
    };
    // The texts are parts of the expected messages, so a case refused for a different reason fails
    // too.
    const Case cases[] = {
        {older, {}, "is not newer than"},
        {otherBase, {}, "quotient by 100000"},
        {newCode, {}, "--store-url"},
        {sound, {.groups = {{"Slots", {kBundles + "none"}}}}, "holds no bundle"},
        {sound, {.groups = {{"../up", {kSlots}}}}, "cannot be part of a file name"},
        {sound, {.groups = {{"A", {kSlots}}, {"B", {kSlots}}}}, "is in both A and B"},
        {sound, {.groups = {{"A", {kCatalogue}}}}, "The catalogue belongs to no group"},
        {scratch / "nothing", {}, "is this a packed version?"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.error);
        try {
            // Construction and writing share one try block, so the test does not fix which of the
            // two refuses.
            tools::ReleaseBuilder(application, {}, test.next, test.options).Write(scratch / "cdn");
            ADD_FAILURE() << "It was released";
        } catch (const ArgumentException& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(test.error));
        }
    }
    // Checked after all cases: had a single one written anything, the folder would exist.
    EXPECT_FALSE(FolderExists(scratch / "cdn"));

    // The same version that was refused above is accepted once a store address is given.
    const tools::ReleaseBuilder upgrade(application, {}, newCode, {.storeUrl = "https://store.example/game"});
    EXPECT_EQ(upgrade.Record()["updateUrl"].AsText(), "https://store.example/game");
    EXPECT_EQ(upgrade.Record()["assemblyVersion"].AsText(), "2.0.0");
    // The path carries 1.0.0, the version of the installed application, and not the 1.0.5 or 2.0.0
    // of the new one, so players of the old application find the notice.
    EXPECT_EQ(upgrade.RecordPath(), "dummy/CF_AndroidVersion_1.0.0.json");
}

}  // namespace
}  // namespace qz
