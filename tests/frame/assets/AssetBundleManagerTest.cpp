/*
 * Checks how bundles are found, loaded, counted and forgotten, using small bundles packed for each
 * test. Bundle a refers to b, so following the links from a shows whether dependencies were
 * loaded, and a short text in a bundle tells the packaged version from a downloaded one. Tests
 * change or damage files first and then call StartUp, which reads the catalogue and the dependency
 * manifest; later damage affects bundles that are not loaded yet. Errors are expected as log lines
 * and null results, and waiting steps have to end in any case.
 */
#include <set>

#include "runtime/text/Format.h"
#include "tests/frame/assets/BundleTest.h"

namespace qz::test {
namespace {

using namespace engine;

/// A link of a chain of references that runs across bundles.
class ChainLink : public Asset {
    QZ_TYPE(ChainLink, Asset, "Test.ChainLink")

public:
    // Registering the field lets a reference such as "@b/Link" in the JSON text be resolved to the
    // asset in the other bundle.
    static void Describe(TypeBuilder<ChainLink>& type) { type.Field("next", &ChainLink::next); }

    std::shared_ptr<ChainLink> next;
};

constexpr const char* kA = "a.vessel3d";
constexpr const char* kB = "b.vessel3d";
constexpr const char* kC = "c.vessel3d";
constexpr const char* kTown = "scene/town";
constexpr const char* kUnreadable = "Cannot open the bundle";

class BundleManager : public BundleTest {
protected:
    // The initial package: a leads to b, b and c end their chains, and the scene goes into a
    // bundle of its own. Tests that call Link again replace the asset of that name.
    BundleManager() {
        Link("a", "b").Add("a/Note.txt", "a1");
        Link("b").Add("b/Note.txt", "b1");
        Link("c").Add("scene/Town.scene.json", R"({"Well": {}})").Install();
    }

    TestContent& Link(const std::string& from, const std::string& to = {}) {
        const std::string next = to.empty() ? "" : Format(R"(, "next": "@{0}/Link")", to);
        return content.Add(from + "/Link.asset.json", R"({"$type": "Test.ChainLink")" + next + "}");
    }
    TestContent& Newer() { return content.Set("resourceVersion", "1.0.1"); }

    static auto LoadLink(const char* bundle) { return Manager::LoadAssetAsync(bundle, "Link", TypeOf<ChainLink>()); }
    // A failed load gives a null asset and thus length 0. A length of 2 for a proves that b was
    // loaded and the link resolved.
    int LengthOfChain(const std::shared_ptr<AssetBundleLoadAssetOperation>& step) {
        Finish(step);
        int length = 0;
        for (auto link = step->GetAsset<ChainLink>(); link; link = link->next) ++length;
        return length;
    }
    // Gives 0 both for a bundle that is not loaded and for one that has failed.
    static int References(const char* bundle) {
        std::string error;
        const auto loaded = Manager::GetLoadedAssetBundle(bundle, error);
        return loaded ? loaded->m_ReferencedCount : 0;
    }

    TestContent content;
};

// Each request adds a reference to the bundle and to its dependency, so two requests in flight
// together give 2 and 2, and a request with an empty name raises both to 3. Five unloads stop at
// 1, because UnloadAssetBundle leaves the last reference in place.
TEST_F(BundleManager, SharesLoadsAndCountsReferences) {
    StartUp();
    const auto first = LoadLink(kA);
    const auto all = Manager::LoadAllAssetAsync(kA, "", TypeOf<EngineObject>());
    EXPECT_FALSE(first->GetAsset() || all->GetAllAsset());
    EXPECT_EQ(LengthOfChain(first), 2);
    Finish(all);
    EXPECT_EQ(all->GetAllAsset().value().size(), 2u);
    EXPECT_EQ(std::pair(References(kA), References(kB)), std::pair(2, 2));
    Finish(Manager::LoadAssetAsync(kA, "", TypeOf<EngineObject>()));
    EXPECT_EQ(std::pair(References(kA), References(kB)), std::pair(3, 3));
    for (int i = 0; i < 5; ++i) Manager::UnloadAssetBundle(kA);
    EXPECT_EQ(std::pair(References(kA), References(kB)), std::pair(1, 1));

    // The synchronous load overtakes the step that is still waiting. Both count, and both end up
    // with the same asset object.
    const auto overtaken = LoadLink(kC);
    const auto link = Manager::LoadAssetSync(kC, "Link", TypeOf<ChainLink>());
    EXPECT_EQ(References(kC), 2);
    EXPECT_EQ(LengthOfChain(overtaken), 1);
    EXPECT_EQ(overtaken->GetAsset(), link);
}

TEST_F(BundleManager, TakesChangedBundlesFromStorageAndFallsBackToThePackage) {
    Download(Newer().Add("b/Note.txt", "b2"), {kB});
    // The checksum of a is the same in both catalogues, so the packaged file is used and this
    // rubbish is not opened.
    WriteAtomically(Downloaded(kA), "never read, since the checksums are equal");
    std::set<std::string> missing;
    Manager::NotifyMissingBundle += [&](const std::string& name) { missing.insert(name); };
    StartUp();
    EXPECT_EQ(catalogue.ResourceVersion(), 1000100);
    EXPECT_EQ(LoadText(kA, "Note") + LoadText(kB, "Note"), "a1b2");
    EXPECT_TRUE(missing.empty());

    // The loaded b would otherwise answer the next request, and the removal of its file would go
    // unnoticed.
    Manager::UnloadAllAssetBundle();
    RemoveFile(Downloaded(kB));
    EXPECT_EQ(LoadText(kB, "Note"), "b1");
    EXPECT_THAT(missing, testing::ElementsAre(kB));
    EXPECT_GT(TakeLogs("AssetBundleManager: bundle b.vessel3d is missing"), 0);
}

// Bundle a is not downloaded, yet it must reach c through the updated b: the chain grows from 2 to
// 3.
TEST_F(BundleManager, AnUnchangedBundleGetsWhatItsUpdatedDependencyNeeds) {
    Link("b", "c");
    Download(Newer(), {kB});
    StartUp();
    EXPECT_EQ(LengthOfChain(LoadLink(kA)), 3);

    // A bundle that came in as a dependency has its own looked up when it is asked for.
    Manager::ClearLoadedState({kC});
    Finish(LoadLink(kB));
    EXPECT_EQ(References(kC), 1);
}

TEST_F(BundleManager, ADamagedDownloadNeverBlocksStartUp) {
    // The downloaded a has no link to b. A chain of 2 below therefore proves that the packaged a
    // was used after the downloaded catalogue was rejected.
    Link("a");
    Download(Newer().Add("b/Note.txt", "b2"), {kA, kB});
    WriteAtomically(GameEnvironment::AssetConfigPath(), "damaged");
    StartUp();
    EXPECT_EQ(TakeLogs("is rejected"), 1);
    EXPECT_EQ(LengthOfChain(LoadLink(kA)), 2);
    EXPECT_EQ(LoadText(kB, "Note"), "b1");

    Download(content, {kA, kB});
    StartUp();
    EXPECT_TRUE(Manager::AssetBundleManifestObjectExternal());
    // Drops what has been loaded so far, so that the final text is read anew.
    Manager::UnloadAllAssetBundle();
    WriteAtomically(Downloaded(kPlatform), "damaged");
    StartUp();
    EXPECT_EQ(TakeLogs("cannot load the dependency manifest"), 1);
    EXPECT_GT(TakeLogs(kUnreadable), 0);
    EXPECT_FALSE(Manager::AssetBundleManifestObjectExternal());
    // Losing the downloaded dependency manifest does not discard the download: b still comes from
    // storage.
    EXPECT_EQ(LoadText(kB, "Note"), "b2");
}

// Without a readable catalogue and manifest a bundle can still be loaded by its name; the logs
// tell what was missed.
TEST_F(BundleManager, ADamagedPackageNeverBlocksStartUp) {
    WriteAtomically(BundlePath(kCatalogue), "damaged");
    RemoveFile(BundlePath(kPlatform));
    StartUp();
    EXPECT_EQ(TakeLogs("InitAssetDatabase Error:"), 1);
    TakeLogs("has no version number");
    EXPECT_EQ(TakeLogs("cannot load the dependency manifest"), 1);
    EXPECT_GT(TakeLogs(kUnreadable), 0);
    EXPECT_EQ(LoadText(kB, "Note"), "b1");
    EXPECT_EQ(TakeLogs("Please initialize AssetBundleManifest"), 1);
}

TEST_F(BundleManager, AWrongChecksumFailsTheBundleAndItsDependentsUntilCleared) {
    StartUp();
    const Bytes good = ReadFile(BundlePath(kB));
    // The forged bundle is well formed and differs from the catalogue in its checksum alone. It
    // fails b itself and then a, which depends on it.
    content.Add("b/Note.txt", "forged").PackTo(folder / "forged");
    CopyFile(BundlePath(kB, folder / "forged"), BundlePath(kB));
    EXPECT_EQ(LoadTextSync(kB, "Note"), "none");
    Manager::UnloadAllAssetBundle();
    EXPECT_EQ(LoadText(kA, "Note"), "none");
    EXPECT_EQ(TakeLogs("Its CRC is"), 3);

    // Restoring the file is not enough, since the failure of a is remembered until the manager's
    // state is unloaded.
    WriteAtomically(BundlePath(kB), good);
    std::string error;
    EXPECT_FALSE(Manager::GetLoadedAssetBundle(kA, error));
    EXPECT_EQ(error, " assetbundle null... ");
    Manager::UnloadAssetBundleMananger();
    EXPECT_EQ(LengthOfChain(LoadLink(kA)), 2);
}

TEST_F(BundleManager, EveryKindOfStepEndsOnAFailedBundle) {
    StartUp();
    const Bytes good = ReadFile(BundlePath(kTown));
    RemoveFile(BundlePath(kTown));
    // In the first round the failure is already on record when the steps begin; in the second they
    // meet it while waiting. ClearLoadedState gives each round a fresh start.
    for (const bool failedSynchronously : {true, false}) {
        Manager::ClearLoadedState({kTown});
        if (failedSynchronously) LoadTextSync(kTown, "Note");
        const auto all = Manager::LoadAllAssetAsync(kTown, "", TypeOf<EngineObject>());
        Finish(Manager::LoadLevelAsync(kTown, "Town", true));
        Finish(all);
        EXPECT_FALSE(all->GetAllAsset());
        EXPECT_EQ(LoadText(kTown, "Note"), "none");
        Run(Manager::LoadLevelSync(kTown, "Town", true));
    }
    WriteAtomically(BundlePath(kTown), good);
    Manager::ClearLoadedState({kTown});
    Finish(Manager::LoadAssetAsync(kTown, "", TypeOf<EngineObject>()));
    // Time for a failed level load to come back to life now that the file is readable again; the
    // scene must not appear.
    Step(20);
    EXPECT_FALSE(Scene::Find("Town"));
    EXPECT_GT(TakeLogs(kUnreadable), 0);
    EXPECT_GT(TakeLogs(" assetbundle null... "), 0);
}

// With b already loaded, the step for a is left waiting while everything, a alone or b alone is
// forgotten. It has to load the lost part again, or the chain would be shorter than 2.
TEST_F(BundleManager, LoadsAgainWhatIsForgottenWhileAStepWaits) {
    StartUp();
    const Action forgetters[] = {Manager::UnloadAllAssetBundle, [] { Manager::ClearLoadedState({kA}); },
                                 [] { Manager::ClearLoadedState({kB}); }};
    for (const Action& forget : forgetters) {
        Manager::UnloadAllAssetBundle();
        ASSERT_EQ(LoadTextSync(kB, "Note"), "b1");
        const auto step = LoadLink(kA);
        forget();
        EXPECT_EQ(LengthOfChain(step), 2);
    }
}

// An additive load keeps the resident object, the other kind removes it. The bundle may be given
// in other letter case, and a full path works in place of a name.
TEST_F(BundleManager, LoadsLevels) {
    StartUp();
    const Ref<GameObject> resident = GameObject::Create();
    Finish(Manager::LoadLevelAsync(kTown, "Town", true));
    EXPECT_TRUE(resident && GameObject::Find("Well"));
    Run(Manager::LoadLevelSync("Scene/Town", "Town", false));
    EXPECT_FALSE(resident);
    EXPECT_TRUE(GameObject::Find("Well"));
    EXPECT_EQ(LoadText(BundlePath(kB), "Note"), "b1");
}

}  // namespace
}  // namespace qz::test
