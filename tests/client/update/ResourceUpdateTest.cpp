/*
 * Runs the client's resource update end to end on packages built on the spot, then checks the
 * files on disk, the callbacks and the log. Version builds a full package, Increment turns one
 * into patches, and Announce publishes them in the version record. Update or ShowScreen then
 * drives the controller through LoadingStage and Screen, which both write to the list behind
 * Calls. An incremental package is offered to the version in force when Announce runs, so a test
 * that changes the installed version does that first. ExpectInstalled compares the whole asset
 * root with what Installed derives from the full package.
 */
#include <filesystem>

#include "client/patch/PatchFormat.h"
#include "client/update/PackageInstaller.h"
#include "client/update/ResourceUpdateBehaviour.h"
#include "client/update/ResourceUpdateDownloader.h"
#include "client/update/ResourceUpdateStage.h"
#include "engine/assets/TextAsset.h"
#include "engine/ui/text/Text.h"
#include "frame/assets/bundles/AssetBundleManager.h"
#include "frame/assets/bundles/QZAssetDatabase.h"
#include "frame/assets/service/IAssetService.h"
#include "frame/core/app/SystemManager.h"
#include "frame/ui/dialog/Dialog.h"
#include "frame/ui/popup/PopManager.h"
#include "runtime/io/Compression.h"
#include "runtime/text/Text.h"
#include "tests/client/update/UpdateFixture.h"
#include "tests/support/ChildProcess.h"

namespace qz {
namespace {

using test::AddPatch;
using test::Files;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Paths relative to the asset root, used both as keys of Files and as entry names in the archives.
// kBundles has to stay first, because the others are built from it during static initialisation,
// which follows the order in this file.
const std::string kBundles = "AssetBundles/Android/";
const std::string kCode = kBundles + "code.vessel3d";
const std::string kArt = kBundles + "art.vessel3d";
const std::string kCatalogue = kBundles + "AssetDatabase.manifest";

// One list for the screen and the stage, so that a single ElementsAre checks the order of events
// across both. It outlives a test; ShowScreen empties it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Screen : public ResourceUpdateBehaviour {
    QZ_TYPE(Screen, ResourceUpdateBehaviour, "Test.UpdateScreen")

public:
    // Kept apart from Calls, since the number of progress reports depends on timing and would
    // upset the exact order checks there.
    std::vector<float> fractions;

private:
    void OnNoResourceUpdate() override { Calls().push_back("none"); }
    void OnResourceUpdateStart() override { Calls().push_back("start"); }
    void OnResourceUpdateComplete(bool result) override { Calls().push_back(result ? "complete" : "failed"); }
    void OnResourceUpdateProgress(float fraction, int, UPDATE_STATE, int, int) override {
        fractions.push_back(fraction);
    }
};

// Stands in for the real update stage and records whether the code was loaded. A failed load
// records "no code", which AwaitCode does not accept, so it cannot pass for a success.
class LoadingStage : public ResourceUpdateStage {
    QZ_TYPE(LoadingStage, ResourceUpdateStage, "Test.UpdateStage")

public:
    std::vector<std::string> GetConfigNames() override { return {ConfigModel::CG_AndroidVersion()}; }
    HotfixAssemblyModel::Table HotfixAssembly() override { return {}; }
    void OnHotfixAssemblyLoaded(const Module*) override { Calls().push_back("code"); }
    void OnHotfixAssemblyLoadedFail(const std::string&) override { Calls().push_back("no code"); }
    void OnHotfixAssemblyLoadedStart() override {}
    std::string ConfigFolderName() override { return "f"; }
};

// Records the states that the update model goes through. Repeats in a row are dropped, but a state
// that comes back later is logged again: NONE, NONE, DOWNLAOD, NONE becomes NONE, DOWNLAOD, NONE.
class StateLog : public Object, public Observer {
    QZ_TYPE(StateLog, Object, "Test.UpdateStateLog", Observer)

public:
    void updateSelf(const ObserverParam& data) override {
        const UPDATE_STATE state = Cast<ResourceUpdateModel>(data.fromObserver)->State;
        if (states.empty() || states.back() != state) states.push_back(state);
    }
    bool IsDisposed() const override { return false; }
    void Dispose() override {}

    std::vector<UPDATE_STATE> states;
};

class ResourceUpdate : public test::UpdateFixture {
protected:
    // The words go in here because the constructor runs before SetUp. They are the "version 0"
    // texts that tests expect from the packaged bundles.
    ResourceUpdate() { content.Add("Code/Word.txt", "code 0").Add("Art/Word.txt", "art 0"); }

    void SetUp() override {
        UpdateFixture::SetUp();
        // Read after the base SetUp. It is the old side of patches against the running package,
        // and its catalogue is what StartAgain hands to the fixture.
        packaged = test::ReadTree(engine::Application::Get().packagedPath + "/");
    }

    /// The full package of version 1.0.`n`.
    Files Version(int n, const std::string& art = "art 0") {
        // Works on a copy, so the fixture's own content keeps its version 0 words. The code
        // differs for each n, while the art stays as packaged unless a test passes another text;
        // by default an increment from the package therefore patches the code alone.
        test::TestContent next = content;
        next.AddShellContent().Add("Code/Word.txt", Format("code {0}", n)).Add("Art/Word.txt", art);
        next.Set("resourceVersion", Format("1.0.{0}", n)).PackTo(scratch / "next");
        Files files = test::ReadTree(scratch / "next/");
        // Keeps the two bundles, the "Android" file beside them, the catalogue and Resource.ini,
        // and drops whatever else the packer wrote, so that comparisons of the whole asset root
        // stay exact.
        std::erase_if(files, [&](const auto& file) {
            const bool isOurs = file.first == kCode || file.first == kArt || file.first == kBundles + "Android";
            return !isOurs && file.first != kCatalogue && file.first != "Resource.ini";
        });
        return files;
    }

    /// An incremental package that patches the code, and the art when that has changed.
    static Files Increment(const Files& from, Files to) {
        // A changed bundle is replaced by its patch and an unchanged one is left out altogether;
        // the other files travel whole. Both sides must contain both bundles, as at() throws
        // otherwise.
        for (const std::string& path : {kCode, kArt}) {
            if (from.at(path) != to.at(path)) AddPatch(to, path, from.at(path), to.at(path));
            to.erase(path);
        }
        return to;
    }

    // Rewrites the record for version 1.0.n, whose code is 1000000 + 100 * n, so 1.0.2 gets
    // 1000200. Earlier offers are dropped. An empty Files still counts as an increment and is
    // offered as an empty archive; only a left-out argument offers none.
    void Announce(int n, const Files& full, const std::optional<Files>& increment = {}) {
        record.Set("versionName", Format("1.0.{0}", n));
        record.Set("versionCode", 1000000 + 100 * n);
        record.Set("patchFullAssets", Publish("full.zip", Zip(full)));
        record.Set("patchVersions", Json::Object());
        if (increment) Offer(Zip(*increment));
    }

    void Offer(const std::string& increment) {
        // The key is the version installed right now, so this belongs after any Reinstall or
        // StartAgain. It also belongs after Announce, which empties patchVersions.
        record["patchVersions"].Set(Build::resourceVersionName(), Publish("inc.zip", increment));
    }

    /// What the asset root holds once that full package is installed.
    static Files Installed(Files full) {
        // The catalogue travels among the bundles but takes effect at the top of the asset root,
        // so its entry moves there. The package must contain it and Resource.ini, since extract()
        // on a missing key gives an empty node.
        full["AssetDatabase.manifest"] = full.extract(kCatalogue).mapped();
        // The running package's base replaces the one that the packer wrote after the first line.
        const std::string packaged = full.extract("Resource.ini").mapped();
        // Keeps the first line with its line break: "ResourceVersionName = 1.0.1\n" is followed by
        // the base 1.0.0. The source needs that line break, for without one npos + 1 wraps to 0
        // and the version name is cut off too.
        full["Resource.ini_"] = packaged.substr(0, packaged.find('\n') + 1) + "BaseVersionName = 1.0.0";
        return full;
    }

    /// Forgets what is in memory and reads the disk, as a new process does.
    void StartAgain() { UpdateFixture::StartAgain(packaged.at(kCatalogue)); }

    // The list is emptied before the stage is entered, so that it holds the events of this run
    // only. Setting configUpdateDone tells the screen that the configuration is there already. A
    // failed ASSERT leaves just this helper, and the calling test goes on.
    void ShowScreen() {
        Calls().clear();
        ASSERT_TRUE(Enter<LoadingStage>());
        screen = stage->GetGameObject()->AddComponent<Screen>();
        screen->configUpdateDone = true;
        screen->StartResourceUpdate();
    }

    // Looks at the last event only, so "start" and "complete" may come before it. A run that ends
    // in "failed" or "no code" makes the wait fail.
    void AwaitCode() {
        ASSERT_TRUE(StepUntil([] { return !Calls().empty() && Calls().back() == "code"; }));
    }

    void Update() {
        ShowScreen();
        AwaitCode();
        // Leaves the loading stage, so that the next ShowScreen enters it anew with a fresh
        // screen.
        ASSERT_TRUE(Enter<test::EmptyStage>());
    }

    /// Waits for the dialog with that text.
    std::shared_ptr<Dialog> AwaitDialog(const std::string& text) {
        std::shared_ptr<Dialog> dialog;
        // Only the topmost popup is examined, and only once it is initialised; before that it
        // counts as not shown. The label has to match the whole text. The dialog found last stays
        // in the outer variable, which is what gets returned.
        const auto isShown = [&] {
            dialog = Cast<Dialog>(PopManager::OfSystem()->GetTopPopLayout());
            if (!dialog || !dialog->IsInited) return false;
            return std::ranges::any_of(dialog->prefab_GameObject->GetComponentsInChildren<engine::Text>(),
                                       [&](const auto& label) { return label->GetText() == text; });
        };
        // Throws instead of using ASSERT, which works only in functions that return void.
        if (!StepUntil(isShown)) throw Exception("No dialog says: " + text);
        return dialog;
    }

    static std::string Word(const std::string& bundle) {
        const auto asset = AssetBundleManager::LoadAssetSync(bundle + ".vessel3d", "Word", TypeOf<engine::TextAsset>());
        return asset ? test::TextOf(Cast<engine::TextAsset>(asset)->GetBytes()) : "missing";
    }

    void ExpectInstalled(const Files& full) {
        // Comparing the whole tree catches stray files as well as missing ones. EXPECT_TRUE keeps
        // the binary contents out of the failure message, which lists the names instead. The
        // versions come from the record, so it must still announce the installed version.
        EXPECT_TRUE(test::ReadTree(root) == Installed(full))
            << "The asset root holds " << Join(" ", ListFiles(root, Listing::Recursive));
        EXPECT_EQ(Build::resourceVersionName(), record["versionName"].AsText());
        EXPECT_EQ(QZAssetDatabase::Instance().ResourceVersion(), record["versionCode"].AsInt());
        EXPECT_FALSE(FolderExists(model->DOWNLOAD_FOLDER));
    }

    /// Back to a first start.
    void Reinstall(const Files& files = {}) {
        // Both folders are emptied and the new files written before StartAgain reads the disk.
        // Taking the downloads last empties that list, so later checks see only what is fetched
        // from here on.
        RemoveFolder(root);
        RemoveFolder(model->DOWNLOAD_FOLDER);
        Put(files);
        StartAgain();
        TakeDownloads();
    }

    Files packaged;
    Ref<Screen> screen;
};

// Covers both sources of a patch: the code is patched from the packaged copy, while the art has a
// copy in the asset root already.
TEST_F(ResourceUpdate, AnIncrementalPackagePatchesPackagedCopiesAndTakesEffectInPlace) {
    const Files next = Version(1, "art 1");
    Files increment = Increment(packaged, next);
    // Blank lines and a carriage return around the entries must not make the patch list malformed.
    increment["diff.txt"] = "\r\n" + increment["diff.txt"] + "\n";
    increment["remove.txt"] = "old/file\nnever/there\n";
    increment["restartVM"] = "";
    Announce(1, next, increment);
    // The leftover "restart" must not bring up the restart dialog, since this package does not
    // contain that marker; Update would then never see the code load.
    Put({{"old/file", "x"}, {kArt, packaged.at(kArt)}, {"restart", "left by a killed package"}});
    // Loads the old bundle first, so that "code 1" after the update shows that the loaded bundle
    // was replaced within the same process.
    EXPECT_EQ(Word("code"), "code 0");
    const auto log = New<StateLog>();
    model->addObserver(log);

    Update();
    EXPECT_THAT(Calls(), ElementsAre("start", "complete", "code"));
    using enum UPDATE_STATE;
    EXPECT_THAT(log->states, ElementsAre(NONE, DOWNLAOD, NONE, UNZIP, MERGERES, RELOAD, REINIT, FINISH));
    EXPECT_THAT(TakeDownloads(), ElementsAre("inc.zip"));
    EXPECT_EQ(model->mergeTotalCount, 4);
    ExpectInstalled(next);
    EXPECT_EQ(Word("code"), "code 1");

    // A second start on the same disk has to find nothing to do: no download, no progress, and
    // "none" in place of "start".
    StartAgain();
    ShowScreen();
    AwaitCode();
    EXPECT_THAT(Calls(), ElementsAre("none", "code"));
    EXPECT_THAT(screen->fractions, IsEmpty());
    EXPECT_THAT(TakeDownloads(), IsEmpty());
}

// Installed and announced version are both 1.0.1, so it is the repair marker that causes the
// update. An increment is on offer too, yet only the full package may be fetched.
TEST_F(ResourceUpdate, AFullPackageLeavesNothingOfTheOldVersionAndEndsARepair) {
    Reinstall(Installed(Version(1)));
    Put({{kBundles + "stale", "x"}, {"AssemblyFolder/stale", "x"}, {"Slots.txt", "1.0.1"}});
    RepairMarker::Write();
    Files full = Version(1, "art 1");
    // Copied before the last character is cut from Resource.ini, because the installed version
    // file must come out the same without it.
    const Files expected = full;
    full["Resource.ini"].pop_back();
    Announce(1, full, Files());
    // An additional bundle group is on offer while Slots.txt claims one is installed. The group
    // must not be downloaded here, and Slots.txt has to go with the other old files.
    const Json group = Publish("slots.zip", Zip({{"s", "S"}}));
    group.Set("GroupName", "Slots");
    record.Set("addBundles", Json::Object({{"full", Json::Array({group})}}));
    Update();
    EXPECT_THAT(TakeDownloads(), ElementsAre("full.zip"));
    ExpectInstalled(expected);
    EXPECT_EQ(Word("art"), "art 1");
}

TEST_F(ResourceUpdate, AnIncrementalPackageWithoutACatalogueKeepsTheInstalledOne) {
    Files installed = Installed(Version(1));
    Reinstall(installed);
    // Remains of another package. If the leftover remove.txt were obeyed, the code bundle would
    // vanish, and the leftover catalogue would replace the installed one.
    Put({{kCatalogue, "left by a killed package"}, {"diff.txt", "likewise"}, {"remove.txt", kCode}});
    Announce(2, {}, Files{{"Resource.ini", "ResourceVersionName = 1.0.2"}});
    Update();
    installed["Resource.ini_"] = "ResourceVersionName = 1.0.2\nBaseVersionName = 1.0.0";
    EXPECT_TRUE(test::ReadTree(root) == installed);
}

// The package's base line has a leading space and no space before the equals sign. It still has to
// be recognised and replaced, leaving a single base line.
TEST_F(ResourceUpdate, TheInstalledVersionFileNamesTheRunningPackageAsItsBaseOnce) {
    Reinstall(Installed(Version(1)));
    // As the packer writes it, with a base of its own.
    Announce(2, {}, Files{{"Resource.ini", "ResourceVersionName = 1.0.2\n BaseVersionName= 0.9.0\n"}});
    Update();
    EXPECT_EQ(ReadTextFile(root + "Resource.ini_"), "ResourceVersionName = 1.0.2\nBaseVersionName = 1.0.0");
}

TEST_F(ResourceUpdate, ACachedPackageIsUsedOnlyWhenItIsThePlannedOne) {
    const Files next = Version(1);
    const std::string archive = Zip(next);
    // One flipped bit keeps the length, so a check of the size alone would accept it. The third
    // variant adds a byte to an otherwise correct archive. Only the exact archive may spare the
    // download.
    std::string altered = archive;
    altered[100] ^= 1;
    for (const std::string& cached : {archive, altered, archive + "x"}) {
        Reinstall();
        Announce(1, next);
        WriteAtomically(model->DOWNLOAD_FOLDER + "full_resource.zip", cached);
        Update();
        EXPECT_EQ(TakeDownloads().empty(), cached == archive);
        ExpectInstalled(next);
    }
}

// Drives the controller by hand in the order decide, set up, start, wait. With a valid archive in
// the cache no download ever runs, so the wait must end on the installation itself.
TEST_F(ResourceUpdate, TheWaitEndsOnceACachedPackageIsInstalledWithoutADownload) {
    const Files next = Version(1);
    Announce(1, next);
    WriteAtomically(model->DOWNLOAD_FOLDER + "full_resource.zip", Zip(next));
    // As the update stage does it.
    ASSERT_EQ(controller->ParseUpdateVersion(), UpdateType::FullMode);
    controller->InitDownloader(nullptr, nullptr, false);
    controller->StartUpdate();
    StepUntilDone(controller->WaitForCompleted());
    EXPECT_THAT(TakeDownloads(), IsEmpty());
    ExpectInstalled(next);
}

TEST_F(ResourceUpdate, ACrcOfZeroIsCheckedToo) {
    Announce(1, Version(1));
    // Set after Announce, which writes this entry anew. Zero has to be compared like any other
    // checksum and not be taken for "none given".
    record["patchFullAssets"].Set("crc", 0);
    ShowScreen();
    AwaitDialog("Failed to verify CRC, please try again!");
    EXPECT_THAT(test::ReadTree(root), IsEmpty());
}

// Assembles a patch from the given control numbers: magic, the packed lengths of the first two
// blocks, the new size, then the three compressed blocks. The lengths always fit the blocks, so a
// test can spoil the control numbers or the size alone.
std::string PatchOf(std::initializer_list<std::int64_t> control, std::int64_t newSize) {
    Bytes triples;
    for (std::int64_t value : control) patch::AppendInteger(triples, value);
    const Bytes blocks[] = {Bzip2(triples), Bzip2(Bytes(8)), Bzip2({})};
    Bytes bytes = ToBytes(patch::kMagic);
    for (std::int64_t value : {std::ssize(blocks[0]), std::ssize(blocks[1]), newSize})
        patch::AppendInteger(bytes, value);
    for (const Bytes& block : blocks) bytes.insert(bytes.end(), block.begin(), block.end());
    return test::TextOf(bytes);
}

// Each archive must be refused with its own error, logged once, after which the full package is
// installed. The folder outside the asset root must stay as it was.
TEST_F(ResourceUpdate, AnUnfitOrHostileIncrementalPackageTouchesNothingOutsideAndFallsBack) {
    const Files next = Version(1);
    const Files sound = Increment(packaged, next);
    const std::string line = sound.at("diff.txt");
    const std::string patch = sound.at(kCode + "_diff");
    const std::string outside = GameEnvironment::StoragePath() + "outside/";
    Files victim{{"victim", "mine"}};
    // The outside folder gets a file together with a patch that fits it. A path that was followed
    // there would thus succeed and show up as a change.
    AddPatch(victim, "victim", "mine", "theirs");
    const std::string victimLine = victim.extract("diff.txt").mapped();
    for (const auto& [name, text] : victim) WriteAtomically(outside + name, text);

    // insert() keeps keys that exist already, so the changes win over the sound package's entries.
    const auto with = [&](Files changes) {
        changes.insert(sound.begin(), sound.end());
        return Zip(changes);
    };
    std::filesystem::create_symlink(outside, scratch / "link");
    // The -y option stores the link itself and not the files it points to.
    test::RunProgram({"zip", "-y", "link.zip", "link"}, {.folder = scratch.Path()});
    // A line reads path, number, number. With both numbers wrong the error is 3; with just the
    // last one wrong it is 4, as for a broken patch. Cutting 9 characters removes the last eight
    // digits and the line break.
    const std::pair<std::string, std::string> cases[] = {
        {with({{"diff.txt", kCode + "|00000001|00000002"}}), "mergeCallback error:3"},
        {with({{"diff.txt", line.substr(0, line.size() - 9) + "00000002"}}), "mergeCallback error:4"},
        {with({{kCode + "_diff", PatchOf({-8, 0, 0}, 8)}}), "mergeCallback error:4"},
        {with({{kCode + "_diff", patch.substr(0, patch.size() / 2)}}), "mergeCallback error:4"},
        {with({{"diff.txt", line + "nowhere|1|2"}, {"nowhere_diff", "x"}}), "HttpRequestService error:"},
        {with({{"diff.txt", "../outside/" + victimLine + line}}), "Malformed patch list"},
        {with({{"diff.txt", line + outside + victimLine}}), "Malformed patch list"},
        {with({{"diff.txt", line + "./" + line}}), "Malformed patch list"},
        {with({{"diff.txt", line + kCode + "_new|1|2"}}), "Malformed patch list"},
        {with({{"diff.txt", line + "short|1"}}), "Malformed patch list"},
        {with({{"../outside/victim", "theirs"}, {"restart", ""}}), "Could not extract"},
        {test::TextOf(ReadFile(scratch / "link.zip")), "Could not extract"},
        {"no archive", "Could not extract"},
    };
    for (const auto& [archive, error] : cases) {
        SCOPED_TRACE(error);
        Reinstall();
        Files full = next;
        // The full package names the outside file for removal, by a relative and by an absolute
        // path. Both entries must have no effect, and the installation must still succeed.
        full["remove.txt"] = "../outside/victim\n" + outside + "victim";
        Announce(1, full);
        Offer(archive);
        Update();
        EXPECT_THAT(TakeDownloads(), ElementsAre("inc.zip", "full.zip"));
        EXPECT_THAT(Calls(), ElementsAre("start", "complete", "code"));
        EXPECT_EQ(TakeLogs(error), 1);
        ExpectInstalled(next);
        EXPECT_EQ(test::ReadTree(outside), victim);
        // Several cases share an error text, so the log has to be empty before the next one counts
        // it.
        logs.clear();
    }
}

TEST_F(ResourceUpdate, ProgressGoesOnDuringTheFallBackAndIsSilentAfterTheEnd) {
    Files next = Version(1);
    Announce(1, next, Files{{"diff.txt", "short"}});
    const std::string archive = Zip(next);
    // Replaces the answer that Announce published, so that the full download stays open until
    // Release and its progress can be watched.
    cdn.Serve("/res/full.zip", {.body = archive, .fault = test::HttpResponse::Fault::Hang});
    ShowScreen();
    // The increment's plan is gone and a download is running: this is the fall back and no longer
    // the first attempt.
    ASSERT_TRUE(StepUntil([&] { return !model->incConfig && controller->isDownloading(); }));
    screen->fractions.clear();
    StepFor(0.2);
    EXPECT_THAT(screen->fractions, Contains(0));
    cdn.Release();
    AwaitCode();
    // The stage has not been left, so a progress report that still ran on would be caught here.
    screen->fractions.clear();
    StepFor(0.2);
    EXPECT_THAT(screen->fractions, IsEmpty());
    EXPECT_EQ(TakeLogs("Malformed patch list"), 1);
}

TEST_F(ResourceUpdate, AFullPackageThatCannotBeWrittenOffersARetryAndRecordsNothing) {
    const Files next = Version(1);
    Announce(1, next);
    // A folder stands where the version file has to be written, so the installation fails at that
    // file.
    CreateFolder(root + "Resource.ini_/in the way");
    ShowScreen();
    const auto dialog = AwaitDialog("Failed to install the update, please try again!");
    EXPECT_THAT(Calls(), ElementsAre("start"));
    EXPECT_TRUE(RepairMarker::Exists());
    EXPECT_EQ(TakeLogs("Resource.ini_"), 1);
    RemoveFolder(root + "Resource.ini_");
    // Takes the first fetch off the list. The empty list after the retry then shows that the
    // cached archive was used again.
    TakeDownloads();
    dialog->confirm();
    AwaitCode();
    EXPECT_THAT(TakeDownloads(), IsEmpty());
    ExpectInstalled(next);
}

TEST_F(ResourceUpdate, TheRestartMarkerAsksForARestartInsteadOfLoadingCode) {
    const Files next = Version(1);
    Files full = next;
    full["restart"] = "";
    Announce(1, full);
    ShowScreen();
    const auto dialog = AwaitDialog("The game resources have been updated. You need to restart the game.");
    // The files are all in place before the player is asked, and the marker itself is not left in
    // the asset root.
    EXPECT_TRUE(test::ReadTree(root) == Installed(next));
    EXPECT_EQ(model->State, UPDATE_STATE::RELOAD);
    EXPECT_THAT(Calls(), ElementsAre("start"));
    dialog->confirm();
    EXPECT_TRUE(StepUntil([] { return engine::Application::Get().IsRelaunchRequested(); }));
}

// Builds by hand the files that a killed process would leave, then checks that a fresh start ends
// with the new version and fetches just the packages listed.
TEST_F(ResourceUpdate, TheNextStartRecoversFromAKillAtEachStep) {
    const Files before = Version(1, "art 1");
    const Files next = Version(2, "art 2");
    const Files increment = Increment(before, next);
    const auto move = [&](const std::string& from, const std::string& to) { RenameFile(root + from, root + to); };
    const auto removeAll = [&](std::initializer_list<std::string> paths) {
        for (const std::string& path : paths) RemoveFile(root + path);
    };
    // Unpacks without installing, which is the state after a kill between the two. The plan is
    // looked up when a step runs, so the table below can be built before ParseUpdateVersion has
    // made one.
    const auto unpack = [&](const auto& plan, const Files& files) {
        WriteAtomically(plan.DownloadPath, Zip(files));
        PackageInstaller(*model).Unpack(plan);
    };
    struct KillPoint {
        std::string name;
        Action reach;
        std::vector<std::string> downloads;
    };
    const Action putCatalogue = [&] { move(kCatalogue, "AssetDatabase.manifest"); };
    // Each step of a list follows those before it. Once an incremental package has begun to change the asset root,
    // the files are neither the old version's nor the new one's, and the full package repairs them.
    const std::vector<KillPoint> lives[] = {
        {{"extracting",
          [&] {
              RepairMarker::Write();
              Put({{kArt + "_diff.tmp~", "half"}, {"diff.txt.tmp~", "half"}, {"Resource.ini.tmp~", "half"}});
          },
          {"full.zip"}},
         {"extracted", [&] { unpack(*model->incConfig, increment); }, {"full.zip"}},
         {"patching", [&] { Put({{kCode + "_new", next.at(kCode)}, {kArt + "_new", "half"}}); }, {"full.zip"}},
         {"one file replaced", [&] { move(kCode + "_new", kCode); }, {"full.zip"}},
         {"patched",
          [&] {
              Put({{kArt, next.at(kArt)}}), removeAll({kArt + "_new", kArt + "_diff", kCode + "_diff", "diff.txt"});
          },
          {"full.zip"}},
         {"catalogue in force", putCatalogue, {"full.zip"}}},
        {{"full extracted", [&] { unpack(*model->fullConfig, next); }, {}},
         {"full catalogue in force", putCatalogue, {}},
         {"full committed", [&] { Put({{"Resource.ini_", Installed(next).at("Resource.ini_")}}); }, {}}},
        {{"wiping", [&] { RepairMarker::Write(), removeAll({"AssetDatabase.manifest", kCode}); }, {"full.zip"}}},
    };
    // Replays the steps from a fresh installation up to each one in turn. For "patching" that
    // means extracting, extracted, patching, then a restart. The three lists give 6 + 3 + 1 = 10
    // restarts.
    for (const std::vector<KillPoint>& life : lives) {
        for (std::size_t last = 0; last < life.size(); ++last) {
            SCOPED_TRACE(life[last].name);
            Reinstall(Installed(before));
            Announce(2, next, increment);
            controller->ParseUpdateVersion();
            for (std::size_t i = 0; i <= last; ++i) life[i].reach();
            StartAgain();
            Update();
            // The list is empty for the steps of the full package, as its archive is still in the
            // cache and is used again.
            EXPECT_EQ(TakeDownloads(), life[last].downloads);
            ExpectInstalled(next);
            logs.clear();
        }
    }
}

TEST_F(ResourceUpdate, APartlyInstalledVersionThatTheRecordHasLeftBehindIsNotPatched) {
    const Files before = Version(1, "art 1");
    Reinstall(Installed(before));
    Announce(2, {}, Version(2, "art 2"));
    controller->ParseUpdateVersion();
    // The art of 1.0.2 travels as a whole file, so unpacking alone overwrites the installed one
    // although the version in force is still 1.0.1.
    WriteAtomically(model->incConfig->DownloadPath, Zip({{kArt, Version(2, "art 2").at(kArt)}}));
    PackageInstaller(*model).Unpack(*model->incConfig);

    // Its art is that of 1.0.1 again, so its incremental package would leave that of 1.0.2 in place.
    const Files next = Version(3, "art 1");
    StartAgain();
    Announce(3, next, Increment(before, next));
    Update();
    ExpectInstalled(next);
}

TEST_F(ResourceUpdate, AnIncrementalPackageAsksForARepairUntilItsCommitAndKeepsOneAskedForBefore) {
    const Files before = Version(1, "art 1");
    const Files next = Version(2, "art 2");
    const Files increment = Increment(before, next);
    const struct {
        const char* name;
        bool isAskedBefore;
        bool isMarkLeft;
    } cases[] = {
        {"not asked before", false, false},
        {"asked before", true, false},
        // An earlier one was killed between its commit and the clear-up of the cache folder.
        {"asked before, with the mark of an earlier one left", true, true},
    };
    for (const auto& [name, isAskedBefore, isMarkLeft] : cases) {
        SCOPED_TRACE(name);
        Reinstall(Installed(before));
        Announce(2, next, increment);
        controller->ParseUpdateVersion();
        ASSERT_TRUE(model->incConfig);
        // 1000100 is the code of version 1.0.1, the one installed here.
        if (isMarkLeft) WriteAtomically(model->DOWNLOAD_FOLDER + "installing", std::string_view("1000100"));
        // A bundle found missing after the decision.
        if (isAskedBefore) RepairMarker::Write();
        WriteAtomically(model->incConfig->DownloadPath, Zip(increment));
        const PackageInstaller installer(*model);
        installer.Unpack(*model->incConfig);
        EXPECT_TRUE(RepairMarker::Exists());
        // Installing ends the repair request that unpacking made, but one made beforehand has to
        // survive it.
        installer.Install(false);
        EXPECT_EQ(RepairMarker::Exists(), isAskedBefore);
        RepairMarker::Delete();
    }
}

TEST_F(ResourceUpdate, ACatalogueThatIsOnlyInMemoryDoesNotSkipTheUpdate) {
    const Files next = Version(1);
    Files installed = Installed(next);
    // Appends to the last line, so the base reads "1.0.0-other-package" and no longer names the
    // running package. The catalogue in memory still reports 1000100, the announced version.
    installed["Resource.ini_"] += "-other-package";
    Reinstall(installed);
    ASSERT_EQ(QZAssetDatabase::Instance().ResourceVersion(), 1000100);
    Announce(1, next);
    Update();
    // The message says that the resource version is at least the newest one. It is logged, yet the
    // update has to go ahead.
    EXPECT_EQ(TakeLogs("资源版本号大于等于最新版本号"), 1);
    ExpectInstalled(next);
}

TEST_F(ResourceUpdate, ASecondUpdateInOneRunAndOneAfterAnAbandonedDownloadBothStart) {
    Announce(1, Version(1));
    Update();
    controller->lastDownloadTime -= 600;
    const Files next = Version(2);
    Announce(2, next);
    cdn.Serve("/res/full.zip", {.body = Zip(next), .fault = test::HttpResponse::Fault::Hang});
    ShowScreen();
    ASSERT_TRUE(StepUntil([&] { return controller->isDownloading(); }));
    EXPECT_THAT(screen->fractions, Contains(0));
    controller->Dispose();
    ASSERT_TRUE(Enter<test::EmptyStage>());
    // Publishes the package again, so that it takes the place of the answer that hangs.
    Announce(2, next);
    Update();
    // Released only now, so the new update had to start and finish while the abandoned request was
    // still open.
    cdn.Release();
    ExpectInstalled(next);
}

TEST_F(ResourceUpdate, TheUpdateStageMakesTheClientControllerThatHandlesTheKeys) {
    // Drops the existing instances, so that the key handler found below can only come from
    // entering the stage. The ASSERT_FALSE confirms that none is left.
    InstanceManager::GetManager().Reset();
    const Ref<SystemManager>& system = SystemManager::getInstance();
    ASSERT_FALSE(system->KeyEventTask.KeyEvent_Esc_Action);
    ASSERT_TRUE(Enter<LoadingStage>());
    EXPECT_TRUE(system->KeyEventTask.KeyEvent_Esc_Action);
}

TEST_F(ResourceUpdate, TheStoreUpgradeOpensThePageAndLoadsNoCode) {
    record.Set("assemblyVersion", "2.0.0");
    record.Set("updateUrl", "https://store.example/game");
    std::string opened;
    // Records the address instead of opening it.
    engine::Application::Get().urlOpener = [&](const std::string& url) { opened = url; };
    ShowScreen();
    AwaitDialog("App Upgrade")->confirm();
    // Gives the stage time to go on by mistake. Neither "none" nor "start" may appear, and no code
    // may load.
    StepFor(0.2);
    EXPECT_EQ(opened, "https://store.example/game");
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_THAT(screen->fractions, IsEmpty());
}

TEST_F(ResourceUpdate, AMalformedRecordIsFetchedAgainOnRetry) {
    // No version is announced, and the record as it stands is refused as malformed.
    ShowScreen();
    const auto dialog = AwaitDialog("Network Error, please retry!");
    EXPECT_EQ(TakeLogs("malformed version record"), 1);
    EXPECT_THAT(Calls(), IsEmpty());

    cdn.Serve("/v.json", {.body = R"({"versionName": "1.0.0", "versionCode": 1000000})"});
    // "f" is the folder name that LoadingStage returns. The retry has to read the list of
    // addresses again to find the new record, whose version 1.0.0 leaves nothing to update.
    const Json urls = Json::Object({{"f/" + ConfigModel::CG_AndroidVersion(), cdn.Url("/v.json")}});
    cdn.Serve("/root", {.body = Json::Object({{"data", urls}}).Dump()});
    config->fileServiceUrl = cdn.Url("/root");
    dialog->confirm();
    ASSERT_TRUE(StepUntil([&] { return screen->configUpdateDone; }, 0));
    AwaitCode();
    EXPECT_THAT(Calls(), ElementsAre("none", "code"));
    // Optional, so that a callback that never came is told apart from one that reported no change.
    std::optional<bool> again;
    UpdateUtility::UpdateConfigFileList({}, [&](bool changed) { again = changed; });
    EXPECT_EQ(again, false);
}

}  // namespace
}  // namespace qz
