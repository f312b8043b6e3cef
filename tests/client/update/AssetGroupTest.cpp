/*
 * Drives the download of additional asset groups frame by frame and compares the asset root with
 * the exact files expected. A test publishes zips through Entry, puts them into the update record
 * with Announce, which also has the controller parse it, and then calls Download. The file named
 * after the group, such as Slots.txt, holds the installed version. Tests write it by hand to
 * choose between a patch and the full package, and add leftovers to imitate an installation that
 * was killed.
 */
#include "client/update/AdditionAssetDownloadController.h"
#include "frame/assets/bundles/QZAssetDatabase.h"
#include "tests/client/update/UpdateFixture.h"

namespace qz {
namespace {

using test::Files;
using testing::ElementsAre;
using testing::IsEmpty;

// Holds the group controller and the progress of the latest Download. The record, the asset root
// and the server come from the base fixture.
class AssetGroup : public test::UpdateFixture {
protected:
    void SetUp() override {
        UpdateFixture::SetUp();
        groups = InstanceManager::GetController<AdditionAssetDownloadController>();
    }

    Json Entry(const std::string& file, const Files& files, const std::string& group = "Slots") {
        // The zip is published first, and the entry that describes it is then tagged with the
        // group, which is how the record ties a package to a group.
        const Json entry = Publish(file, Zip(files));
        entry.Set("GroupName", group);
        return entry;
    }

    void Announce(std::vector<Json> fulls, std::vector<Json> patches = {}) {
        // Patches are filed under the version they start from, so they apply only to a group whose
        // version file says 1.0.0.
        const Json patch = Json::Object({{"1.0.0", Json::Array(std::move(patches))}});
        record.Set("addBundles", Json::Object({{"full", Json::Array(std::move(fulls))}, {"patch", patch}}));
        controller->ParseAddConfig();
    }

    bool Download(const std::string& group = "Slots") {
        std::vector<bool> answers;
        fractions.clear();
        groups->DownloadAdditionAsset(
            group, [this](float fraction) { fractions.push_back(fraction); },
            [&](bool result) {
                // Checked inside the callback: the installed state must already agree with the
                // answer when the caller hears it.
                EXPECT_EQ(groups->IsAdditionAssetDownloaded(group), result);
                answers.push_back(result);
            });
        EXPECT_TRUE(StepUntil([&] { return !answers.empty(); }));
        // The extra frames give a wrongly repeated answer time to arrive before the count is
        // checked.
        Step(5);
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    std::shared_ptr<AdditionAssetDownloadController> groups;
    std::vector<float> fractions;
};

TEST_F(AssetGroup, ItsFullEntriesAreInstalledInTurnWithOneAnswer) {
    // "slots" differs from "Slots" in case only and is another group, so x.zip must not be
    // fetched.
    Announce({Entry("a.zip", {{"a", "A"}}), Entry("x.zip", {{"x", "X"}}, "slots"), Entry("b.zip", {{"b", "B"}})});
    EXPECT_FALSE(groups->IsAdditionAssetDownloaded("Slots"));
    EXPECT_TRUE(Download());
    EXPECT_THAT(TakeDownloads(), ElementsAre("a.zip", "b.zip"));
    EXPECT_EQ(test::ReadTree(root), (Files{{"Slots.txt", "1.0.1"}, {"a", "A"}, {"b", "B"}}));
    EXPECT_THAT(ListFiles(model->DOWNLOAD_FOLDER), IsEmpty());
    // Progress covers the group as a whole: it must not fall back when the second package begins,
    // and it ends at 1.
    EXPECT_TRUE(std::ranges::is_sorted(fractions));
    EXPECT_EQ(fractions.back(), 1);
}

TEST_F(AssetGroup, IsPatchedFromItsInstalledVersion) {
    Files patch;
    test::AddPatch(patch, "a", "old", "new", "slotsdiff.txt");
    // Three ways from 1.0.0 to 1.0.1: a package that patches "a", one that only adds "b", and no
    // package at all, where only the version file changes.
    const std::pair<std::vector<Json>, Files> cases[] = {
        {{Entry("p.zip", patch)}, {{"a", "new"}}},
        {{Entry("q.zip", {{"b", "added"}})}, {{"a", "old"}, {"b", "added"}}},
        {{}, {{"a", "old"}}},
    };
    // Each case is copied, so the version file can be added to its expected files.
    for (auto [entries, expected] : cases) {
        RemoveFolder(root);
        Put({{"Slots.txt", "1.0.0"}, {"a", "old"}});
        if (!entries.empty()) {
            // Work files of an earlier run must neither disturb the new package nor survive it,
            // since the tree is compared exactly.
            Put({{"slotsdiff.txt", "left by a killed package"},
                 {"slotsdiff.txt.tmp~", "half"},
                 {"Slots.txt.tmp~", "half"}});
        }
        Announce({}, entries);
        EXPECT_TRUE(Download());
        expected["Slots.txt"] = "1.0.1";
        EXPECT_EQ(test::ReadTree(root), expected);
        EXPECT_EQ(fractions.back(), 1);
    }
    EXPECT_EQ(model->mergeTotalCount, 0);
}

TEST_F(AssetGroup, AfterAFailedPatchItIsFetchedWhole) {
    Files patch;
    test::AddPatch(patch, "a", "old", "new", "slotsdiff.txt");
    Announce({Entry("full.zip", {{"a", "new"}})}, {Entry("p.zip", patch)});
    // The patch was made from "old", so it cannot be applied to "damaged".
    Put({{"Slots.txt", "1.0.0"}, {"a", "damaged"}});
    EXPECT_FALSE(Download());
    EXPECT_EQ(TakeLogs("mergeCallback error:3"), 1);
    // The failure removes the version file but leaves "a" as it was. Without a version no patch
    // matches, so the next call fetches full.zip.
    EXPECT_EQ(test::ReadTree(root), (Files{{"a", "damaged"}}));
    EXPECT_TRUE(Download());
    EXPECT_THAT(TakeDownloads(), ElementsAre("p.zip", "full.zip"));
}

TEST_F(AssetGroup, KeepsItsVersionUntilItsPatchReplacesItsFiles) {
    Files patch;
    test::AddPatch(patch, "a", "old", "new", "slotsdiff.txt");
    Announce({}, {Entry("p.zip", patch)});
    Put({{"Slots.txt", "1.0.0"}, {"a", "old"}});
    std::optional<bool> answer;
    // A null progress callback is accepted.
    groups->DownloadAdditionAsset("Slots", nullptr, [&](bool result) { answer = result; });
    int framesUnpacked = 0;
    ASSERT_TRUE(StepUntil([&] {
        // Unpacked and neither patched nor replaced yet. Until the patch of "a" is made, no frame can have begun to
        // replace it, so that the version is read in a steady state.
        const bool isUnpacked = !FileExists(root + "a_new") && FileExists(root + "a_diff");
        // Frames outside the window are skipped, and stepping ends once the answer has come.
        if (!isUnpacked || ReadTextFile(root + "a") != "old") return answer.has_value();
        ++framesUnpacked;
        const std::string version = FileExists(root + "Slots.txt") ? ReadTextFile(root + "Slots.txt") : "none";
        EXPECT_EQ(version, "1.0.0") << "a patch that is killed now is fetched again as a patch";
        return answer.has_value();
    }));
    // Without at least one observed frame the version check above would have passed without
    // testing anything.
    EXPECT_GT(framesUnpacked, 0);
    EXPECT_TRUE(*answer);
    EXPECT_EQ(test::ReadTree(root), (Files{{"Slots.txt", "1.0.1"}, {"a", "new"}}));
}

TEST_F(AssetGroup, AfterAKilledPatchItIsPatchedAgainAndLeavesNoWorkFiles) {
    Files patch;
    test::AddPatch(patch, "a", "old", "new", "slotsdiff.txt");
    Announce({Entry("full.zip", {{"a", "new"}})}, {Entry("p.zip", patch)});
    // The version file still says 1.0.0, so the patch is chosen although a full package is on
    // offer. The stale diff, result and list must give way to those of the new package.
    Put({{"Slots.txt", "1.0.0"},
         {"a", "old"},
         {"a_diff", "stale"},
         {"a_diff.tmp~", "half a patch"},
         {"a_new", "half"},
         {"a_new.tmp~", "half"},
         {"slotsdiff.txt", "a|00000000|00000000\n"}});
    EXPECT_TRUE(Download());
    EXPECT_THAT(TakeDownloads(), ElementsAre("p.zip"));
    EXPECT_EQ(test::ReadTree(root), (Files{{"Slots.txt", "1.0.1"}, {"a", "new"}}));
}

TEST_F(AssetGroup, FetchedWholeAfterAKilledPatchItLeavesNothingOfThePatch) {
    // With no version file in the root the full package is taken. The leftovers include one in the
    // subfolder "b", so clearing the top level alone would not be enough.
    Announce({Entry("full.zip", {{"a", "new"}, {"b/c", "C"}})});
    // Killed while its patch replaced its files, when it claims no version.
    Put({{"a_diff", "patch"},
         {"a_diff.tmp~", "half a patch"},
         {"a_new", "half"},
         {"b/c_new.tmp~", "half"},
         {"slotsdiff.txt", "a|00000000|00000000\n"},
         {"slotsdiff.txt.tmp~", "half a list"},
         {"Slots.txt.tmp~", "1.0"}});
    EXPECT_TRUE(Download());
    EXPECT_EQ(test::ReadTree(root), (Files{{"Slots.txt", "1.0.1"}, {"a", "new"}, {"b/c", "C"}}));
}

TEST_F(AssetGroup, FetchedWholeItKeepsItsOwnFilesNamedLikeAPatchsWork) {
    // The package itself contains names ending in "_new" and "_diff". Removing files by these
    // endings after unpacking would delete part of the group, so only the leftover "a_new.tmp~"
    // may go.
    const Files files{{"a", "A"}, {"a_new", "a file of the group"}, {"a_diff", "another"}};
    Announce({Entry("full.zip", files)});
    Put({{"a_new.tmp~", "left by a killed patch"}});
    EXPECT_TRUE(Download());
    Files expected = files;
    expected["Slots.txt"] = "1.0.1";
    EXPECT_EQ(test::ReadTree(root), expected);
}

TEST_F(AssetGroup, WhatCannotBeInstalledAnswersFalse) {
    // Nothing has been announced yet, so even the usual group has no package to install.
    EXPECT_FALSE(Download());
    // This file lies outside the root and looks like a version file. A group named "../up" would
    // find it if its name were used as a path, and the zip below tries to overwrite it.
    WriteAtomically(root + "../up.txt", std::string_view("1.0.0"));
    Announce({Entry("bad.zip", {{"../up.txt", "theirs"}})});
    // The first four names fail as groups. "Slots" is announced, and fails because of the path
    // inside its package.
    for (const char* group : {"Unknown", "", "../up", "..\\up", "Slots"}) EXPECT_FALSE(Download(group)) << group;
    EXPECT_EQ(ReadTextFile(root + "../up.txt"), "1.0.0");
    EXPECT_THAT(test::ReadTree(root), IsEmpty());
    // Refused before anything of it is written.
    EXPECT_EQ(TakeLogs("does not lie inside"), 1);
}

TEST_F(AssetGroup, TwoCallsForOneGroupTakeTurns) {
    Announce({Entry("a.zip", {{"a", "A"}})});
    std::vector<bool> answers;
    // Both calls are made before any frame is stepped, so the second arrives while the first is
    // still unanswered.
    for (int i = 0; i < 2; ++i)
        groups->DownloadAdditionAsset("Slots", nullptr, [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_F(AssetGroup, OnlyTheVersionFilesOfNamedGroupsGoWithTheBundleFolder) {
    Announce({Entry("cards.zip", {{"c", "C"}}, "Cards")});
    // Only Cards is named by the record. Slots.txt belongs to a group not yet known, news.txt
    // holds no version, and build.txt looks like a version file but belongs to no group.
    Put({{"Cards.txt", "1.0.1"},
         {"Slots.txt", "1.0.1"},
         {"AssetBundles/Android/slots", "x"},
         {"news.txt", "Version 2 is here"},
         {"build.txt", "1.0.1"}});
    QZAssetDatabase::Instance().LoadExternal();
    EXPECT_EQ(test::ReadTree(root),
              (Files{{"Slots.txt", "1.0.1"}, {"news.txt", "Version 2 is here"}, {"build.txt", "1.0.1"}}));
    // A group that the record names only later loses its version file then, since its bundles are gone.
    Announce({Entry("slots.zip", {{"s", "S"}})});
    EXPECT_EQ(test::ReadTree(root), (Files{{"news.txt", "Version 2 is here"}, {"build.txt", "1.0.1"}}));
    // The group's version file was removed once for the lost folder. A later parse must not repeat
    // that on a file written afterwards.
    Put({{"Slots.txt", "1.0.1"}});
    Announce({Entry("slots.zip", {{"s", "S"}})});
    EXPECT_TRUE(FileExists(root + "Slots.txt")) << "written since, so not an orphan";
}

}  // namespace
}  // namespace qz
