/*
 * Exercises asset loading from the service down to handles, caches and bundles, and up to the
 * components that load for game objects. A request returns a handle at once and its callback comes
 * in a later step, so tests issue loads, call Settle to let frames pass, and then compare the
 * notes their callbacks left. Many tests interfere between request and result: they dispose,
 * unload, destroy or change a setting, then check who is still called and which handles stay
 * alive. Reference counts and cache lists show whether each holder gave back exactly what it took.
 */
#include "frame/assets/service/AssetService.h"

#include <set>

#include "engine/scene/Time.h"
#include "engine/ui/graphics/Image.h"
#include "frame/assets/bundles/AssetBundleManager.h"
#include "frame/assets/cache/AssetCache.h"
#include "frame/assets/resource/AssetContainer.h"
#include "frame/assets/resource/AssetsLoader.h"
#include "frame/assets/resource/AssetsReferenceService.h"
#include "frame/assets/resource/ExternalPrefab.h"
#include "frame/assets/service/LoadedAssetContainer.h"
#include "runtime/io/Digest.h"
#include "runtime/io/File.h"
#include "runtime/text/Format.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/Screenshot.h"

namespace qz {
namespace {

using namespace engine;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Handle = std::shared_ptr<LoadedAsset>;

constexpr const char* kTexts = "texts.vessel3d";

std::string Number(int i) {
    return std::to_string(i);
}

class Assets : public test::FrameworkTest {
protected:
    // The texts T0 to T159 share one bundle, which allows many loads at once. The Corrupt and Gone
    // folders become bundles of their own, so that breaking them leaves the others intact.
    Assets() {
        for (int i = 0; i < 160; ++i) content.Add("Texts/T" + Number(i) + ".txt", "text " + Number(i));
        content.Add("Corrupt/A.txt", "a").Add("Gone/A.txt", "a");
        content.Add("Json/Good.json", R"({"price": 7})").Add("Json/Bad.json", "{");
        content.AddImage("Art/Red.png", 4, 4, {255, 0, 0, 255});
        content.Add("UI/Badge.template.json",
                    R"({"RectTransform": {}, "Image": {"sprite": "@Art/Red"}, "children": {"Dot": {}}})");
        content.Add("scene/town.scene.json", R"({"Well": {}})");
    }

    // The bundles' contents are added in the constructor, before Start brings the framework up.
    void SetUp() override {
        Start();
        service = Cast<AssetService>(Services::GetAssetService());
    }

    /// Notes "<tag>:<text>" or "<tag>:none".
    AssetLoadCallback<TextAsset> Note(std::string tag) {
        return [this, tag](const auto& asset, const std::string&) {
            notes.push_back(tag + ":" + (asset ? asset->Text() : "none"));
        };
    }
    Handle Load(int i, const AssetLoadCallback<TextAsset>& cb = nullptr, bool cacheable = false) {
        return service->LoadTextAsset(kTexts, "T" + Number(i), cb, cacheable);
    }
    // The extra step after the last load gives callbacks that are still due their turn.
    void Settle() {
        ASSERT_TRUE(StepUntil([&] { return !service->Loading(); }));
        Step();
    }
    // A routine counts as finished when its handle is null, too.
    void Run(Routine routine) {
        const auto running = system->StartCoroutine(std::move(routine));
        ASSERT_TRUE(StepUntil([&] { return !running || !running->IsRunning(); }));
    }
    // Collections are refused during the first 300 s. Raising the limit on a frame's length lets a
    // single frame of 301 s pass that mark.
    void AllowCollection() {
        Time::maximumDeltaTime = 400;
        Step(1, 301);
    }
    // Flipping one bit makes the first file present but damaged, and deleting the second makes it
    // absent: two different ways to fail.
    void BreakTwoBundles() {
        Bytes file = ReadFile(test::BundlePath("corrupt.vessel3d"));
        file.back() ^= 1;
        WriteAtomically(test::BundlePath("corrupt.vessel3d"), file);
        std::remove(test::BundlePath("gone.vessel3d").c_str());
    }
    void ClaimBrokenBundles() {
        TakeLogs("corrupt.vessel3d");
        TakeLogs("gone.vessel3d");
    }

    Ref<AssetService> service;
    std::vector<std::string> notes;
};

// The 200 requests cover 152 distinct assets, well over 64: T0 to T149, with requests from 150 on
// repeating earlier names, and the two broken ones. Requests 10 and 160 both name T10 and must
// share one handle. Every seventh goes through the background call, and both kinds count towards
// the limit.
TEST_F(Assets, MixedLoadsShare64ChannelsAndCallBackOnceAndNeverInsideTheCall) {
    BreakTwoBundles();
    std::vector<int> calls(200);
    std::vector<std::string> results(200);
    std::vector<Handle> handles;
    for (int i = 0; i < 200; ++i) {
        const AssetLoadCallback<TextAsset> count = [&, i](const auto& asset, const std::string&) {
            ++calls[i];
            results[i] = asset ? asset->Text() : "none";
        };
        const std::string bundle = i == 3 ? "corrupt.vessel3d" : i == 4 ? "gone.vessel3d" : kTexts;
        const std::string name = bundle == kTexts ? "T" + Number(i % 150) : "A";
        handles.push_back(i % 7 == 0 ? service->LoadAssetBackground(bundle, name, count)
                                     : service->LoadAsset(bundle, name, count));
    }
    EXPECT_THAT(calls, Each(0));
    EXPECT_EQ(handles[10], handles[160]);

    std::size_t mostAtOnce = 0;
    ASSERT_TRUE(StepUntil([&] {
        // The peak is sampled after each step. A set is used because two requests may share a
        // handle, which occupies one channel.
        std::set<Handle> running;
        for (const Handle& handle : handles) {
            if (handle->LoadRequest->mLoadOperation) running.insert(handle);
        }
        mostAtOnce = std::max(mostAtOnce, running.size());
        return !service->Loading();
    }));
    Step(3);
    EXPECT_EQ(mostAtOnce, 64u);
    // Exactly one call each, for failures as well as for requests that share a handle.
    EXPECT_THAT(calls, Each(1));
    for (int i = 0; i < 200; ++i) EXPECT_EQ(results[i], i == 3 || i == 4 ? "none" : "text " + Number(i % 150));
    ClaimBrokenBundles();
}

TEST_F(Assets, ACollectionFreesWhatIsUnusedAndKeepsWhatIsPinned) {
    const auto doomed = GameObject::Create()->AddComponent<QZBehaviour>();
    doomed->LoadTextAssetAssetToBehaviour(kTexts, "T150", Note("doomed"));
    const auto owner = GameObject::Create()->AddComponent<QZBehaviour>();
    const Handle owned = owner->LoadTextAssetAssetToBehaviour("Texts/T151.txt");
    const auto references = Services::GetService<AssetsReferenceService>();
    const Handle pinned = Load(152);
    // A pin belongs to its tag. Clearing "a" drops both of its entries, while "b" still holds the
    // asset.
    for (const char* tag : {"a", "a", "b"}) references->AddAssetRef(tag, pinned);
    references->ClearAssetsRef("a");
    // Weak pointers let the test watch the assets without keeping them alive itself.
    std::vector<std::weak_ptr<TextAsset>> unused;
    const auto keep = [&](const auto& asset, const std::string&) { unused.push_back(asset); };
    for (int i = 0; i < 100; ++i) Load(i, keep, true);
    Step();
    // The owner goes while its load is under way, so the callback "doomed" must not come.
    DestroyImmediate(doomed);
    Settle();
    EXPECT_EQ(unused.size(), 100u) << "The overflowing cache has cancelled loads";
    EXPECT_THAT(notes, IsEmpty());
    // With the first hundred loaded, one more entry lets the overflowing cache shrink: of 101
    // handles, 41 remain listed.
    Load(100, nullptr, true);
    EXPECT_EQ(LoadedAssetContainer::assetCache().AutoReleaseList.size(), 41u);
    Settle();

    AllowCollection();
    // The reload collects what is unused, the cached handles included. T151 survives through its
    // living owner and T152 through its tag.
    Run(system->reload(true, 4));
    Step(5);
    EXPECT_TRUE(std::ranges::all_of(unused, std::mem_fn(&std::weak_ptr<TextAsset>::expired)));
    EXPECT_EQ(owned->GetAsset<TextAsset>()->Text(), "text 151");
    EXPECT_EQ(pinned->GetAsset<TextAsset>()->Text(), "text 152");
    // The reload has just collected, so another collection is refused.
    EXPECT_FALSE(ResourceUtil::UnloadUnusedAssets());
    system->CloseSystem();
    EXPECT_EQ(service->GetAssetList(), "AssetService:1\n\n[0]Bundle:texts.vessel3d\n 0)T151\n 1)T152\n\n\n");
}

// The asset is loaded already, yet callbacks wait for the step. The throwing one is logged and
// does not stop those after it.
TEST_F(Assets, ALoadedAssetCallsBackLaterInTheSameFrameEvenWhenAnotherCallbackThrows) {
    const Handle handle = service->LoadTextAssetSync(kTexts, "T1");
    // Kept in a variable because CancelCallback needs the same callback that was passed to Load.
    const auto cancelled = Note("cancelled");
    Load(1, [](const auto&, const std::string&) { throw Exception("boom"); });
    Load(1, cancelled);
    Load(1, Note("kept"));
    handle->CancelCallback(cancelled);
    EXPECT_THAT(notes, IsEmpty());
    Step();
    EXPECT_THAT(notes, ElementsAre("kept:text 1"));
    EXPECT_EQ(TakeLogs("[AssetLoadRequest] callback exception:boom"), 1);

    // An empty name is the exception: no handle is made and the callback is told "none" inside the
    // call.
    EXPECT_FALSE(service->LoadTextAsset(kTexts, "", Note("empty")));
    EXPECT_EQ(notes.back(), "empty:none");
    EXPECT_EQ(TakeLogs(" load asset bundle path texts.vessel3d error "), 1);
}

// With concurrency off, a background load still completes. The ordinary request for T2 promotes
// that load, which then has to wait like an ordinary one until concurrency is back; its two
// callbacks keep their order.
TEST_F(Assets, BackgroundLoadsGoOnWithoutConcurrencyUntilTheyArePromoted) {
    service->SetLoadConcurrency(false);
    const Handle background = service->LoadAssetBackground(kTexts, "T1", Note("background"));
    service->LoadAssetBackground(kTexts, "T2", Note("first"));
    Load(2, Note("second"));
    ASSERT_TRUE(StepUntil([&] { return background->IsLoaded(); }));
    Step(10);
    EXPECT_THAT(notes, ElementsAre("background:text 1"));
    service->SetLoadConcurrency(true);
    Settle();
    EXPECT_THAT(notes, ElementsAre("background:text 1", "first:text 2", "second:text 2"));
}

// Nobody retains the first handle, so the service drops it during its load and makes a second one
// for the same asset. Disposing the old one afterwards must neither cancel the load nor disturb
// the new handle, and its own callback stays silent.
TEST_F(Assets, AHandleMadeAnewDuringTheLoadIsFilledAndOutlivesTheOldOne) {
    const Handle old = Load(1, Note("old"));
    Step();
    service->UnloadUnusedLoadedAsset();
    const Handle fresh = Load(1, Note("new"));
    old->Dispose();
    Settle();
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(fresh->IsLoaded());
    EXPECT_THAT(notes, ElementsAre("new:text 1"));
}

TEST_F(Assets, RefilledHandlesAreAliveAndTakeCallbacks) {
    // The plus signs turn the lambdas into plain function pointers, giving both elements of the
    // list the same type.
    const auto refills = {
        +[](AssetService& assets) { return assets.LoadTextAssetSync(kTexts, "T1"); },
        +[](AssetService& assets) { return assets.AddOtherLoadedAsset<TextAsset>(New<TextAsset>(), kTexts, "T2"); }};
    for (const auto refill : refills) {
        refill(*service)->Dispose();
        const Handle handle = refill(*service);
        // Without this reference the unloading in the next line would be free to take the handle.
        handle->Retain();
        service->UnloadUnusedAssetOrBundle();
        // A refilled handle still reports its earlier disposal, so isAlive is the question to ask,
        // not IsDisposed.
        EXPECT_TRUE(handle->IsDisposed() && handle->isAlive() && handle->IsLoaded());
    }

    for (int i = 10; i < 52; ++i) service->LoadTextAssetSync(kTexts, "T" + Number(i), true);
    service->UnloadUnusedLoadedAsset();
    const Handle recycled = service->LoadTextAssetSync(kTexts, "T10");
    // A null request means that nothing was loaded again. A recycled handle must nevertheless
    // deliver callbacks, although it has no request to carry them.
    EXPECT_FALSE(recycled->LoadRequest) << "It was loaded again, not taken from the recycle list";
    Load(10, Note("recycled"));
    Step();
    EXPECT_THAT(notes, ElementsAre("recycled:text 10"));
}

// A template can be asked for as one of its components: the Image comes from the loaded
// GameObject. A sprite cannot become a text, so the callback for "Red" is not called and the
// mismatch is logged. "Absent" is called, because null fits any type.
TEST_F(Assets, CallbacksOfAnotherTypeAreAdapted) {
    std::shared_ptr<Image> image;
    service->LoadAsset<GameObject>("ui.vessel3d", "Badge");
    service->LoadAsset<Image>("ui.vessel3d", "Badge", [&](const auto& found, const std::string&) { image = found; });
    for (const char* name : {"Red", "Absent"}) {
        service->LoadAsset<Sprite>("art.vessel3d", name);
        service->LoadAsset("art.vessel3d", name, Note(name));
    }
    Settle();
    EXPECT_TRUE(image);
    EXPECT_THAT(notes, ElementsAre("Absent:none"));
    EXPECT_EQ(TakeLogs(" load asset type error.... path:"), 3);
    EXPECT_EQ(TakeLogs("AssetLoad Callback type mismatch. Callback Type:TextAsset Asset Type:Sprite"), 1);
    // A component type is refused outright by this function, in contrast to LoadAsset<Image>
    // above.
    EXPECT_THROW(service->LoadTypedAssetObject("ui.vessel3d", "Badge", TypeOf<Image>(), nullptr),
                 NotSupportedException);

    std::vector<std::string> typed;
    const AssetLoadCallback<EngineObject> name = [&](const auto& asset, const std::string& bundlePath) {
        typed.push_back((asset ? asset->GetType().Name() : "none") + "@" + bundlePath);
    };
    service->LoadTypedAssetObject(kTexts, "T5", TypeOf<TextAsset>(), name);
    service->LoadTypedAssetObject(kTexts, "T6", TypeOf<EngineObject>(), name);
    service->LoadTypedAssetObject(kTexts, "T7", TypeOf<Sprite>(), name);
    service->LoadTypedAssetObject("ui.vessel3d", "Badge", TypeOf<GameObject>(), name);
    Settle();
    // The base type accepts the text, while asking for a sprite gives "none". The order is left
    // open because two bundles are involved.
    EXPECT_THAT(typed, testing::UnorderedElementsAre("TextAsset@texts.vessel3d", "TextAsset@texts.vessel3d",
                                                     "none@texts.vessel3d", "GameObject@ui.vessel3d"));
}

TEST_F(Assets, ALevelLoadFinishesLoadsInFlightAndEndsAnUnloading) {
    // The synchronous load comes second, so that the bundle is loaded already and its count can rise above 1.
    for (const bool isAsync : {true, false}) {
        SCOPED_TRACE(isAsync ? "asynchronous" : "synchronous");
        notes.clear();
        // The rounds use T1 and T2, then T3 and T4, so the second finds no text loaded by the
        // first.
        const int first = isAsync ? 1 : 3;
        Load(first, Note("in flight"));
        Step();
        // The level load has to bring this unloading to an end, or AssetUnloading would still be
        // set further down.
        service->RequestUnloadVesselUnusedAsset();
        service->loadLevel("scene/town", "town", true, isAsync);
        // A second request during a level load is turned down and logged.
        service->loadLevel("scene/town", "town", true, isAsync);
        EXPECT_EQ(TakeLogs(" current in level loading... "), 1);
        // Issued while the level loads, this request must wait until the level is there. The one
        // in flight before it is finished first.
        const Handle held = Load(first + 1);
        ASSERT_TRUE(StepUntil([&] { return bool(GameObject::Find("Well")); }));
        EXPECT_THAT(notes, ElementsAre("in flight:text " + Number(first)));
        EXPECT_FALSE(held->IsLoaded() || service->AssetUnloading());
        Settle();
        EXPECT_TRUE(held->IsLoaded());
        std::string error;
        // Both rounds end with a count of 1, although the bundle is still loaded when the second
        // begins.
        EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundle("scene/town", error)->m_ReferencedCount, 1);
        service->UnloadLevel("scene/town", "town");
        EXPECT_TRUE(StepUntil([&] { return !GameObject::Find("Well"); }));
    }
}

TEST_F(Assets, TheServiceFindsThePackagedBundlesAndPutsATemplateIntoTheScene) {
    const std::string packaged = Application::Get().packagedPath;
    EXPECT_EQ(AssetBundleManager::BaseDownloadingURL() + "AssetDatabase.manifest",
              packaged + "/AssetBundles/Android/AssetDatabase.manifest");
    EXPECT_EQ(AssetBundleFileLoader::AssetbundleFilesInternalRootPath, packaged + "/AssetBundles/Android/");
    // The editor gets a file URL and no folder even on Android; Linux has no folder name either.
    const struct {
        Platform platform;
        bool isEditor;
        std::string url, folder;
    } platforms[] = {{Platform::IOS, false, packaged, "iOS"},
                     {Platform::Windows, false, "file://" + packaged, "Windows"},
                     {Platform::OSX, false, "file://" + packaged, "OSX"},
                     {Platform::Linux, false, "file://" + packaged, ""},
                     {Platform::Android, true, "file://" + packaged, ""}};
    for (const auto& [platform, isEditor, url, folder] : platforms) {
        SCOPED_TRACE(folder);
        Application::Get().platform = platform;
        Application::Get().isEditor = isEditor;
        EXPECT_EQ(BaseLoader::GetRelativePath(), url);
        EXPECT_EQ(BaseLoader::GetPlatformFolderForAssetBundles(), folder);
    }
    // The real setting has to return before anything is loaded, since the bundle paths depend on
    // it.
    Application::Get().platform = Platform::Android;
    Application::Get().isEditor = false;

    Run(service->Load("ui.vessel3d", "Badge"));
    EXPECT_TRUE(GameObject::Find("Badge(Clone)/Dot"));
    Run(service->Load("ui.vessel3d", "Absent"));
    // The failed load adds nothing to the scene, so the one Image is that of the first template.
    EXPECT_EQ(CountOf(GameObject::FindComponents<Image>(true)), 1);
}

// Disposing a request returns it to a pool, and the next load gets the same object. The bundle of
// its earlier use must be gone, or the failed load would seem to have one.
TEST_F(Assets, AReusedBundleRequestReportsAFailure) {
    BreakTwoBundles();
    const auto note = [&](const std::string& text) { notes.push_back(text); };
    const auto good = service->LoadAssetBundle(kTexts, note);
    Settle();
    EXPECT_TRUE(good->AB);
    good->Dispose();
    const auto bad = service->LoadAssetBundle("gone.vessel3d", note);
    EXPECT_EQ(bad, good);
    Settle();
    EXPECT_FALSE(bad->AB);
    EXPECT_THAT(notes, ElementsAre(kTexts, "Error"));
    ClaimBrokenBundles();
}

// A disposed request may still be in the queue. The pool must get it back exactly once: none
// active and one in total means that the second load reused the same object.
TEST_F(Assets, ABundleRequestDisposedWhileQueuedGoesBackToItsPool) {
    auto& pool = AssetBundleLoadRequest::AssetBundleLoadRequestPool();
    const auto note = [&](const std::string& text) { notes.push_back(text); };
    service->LoadAssetBundle(kTexts, note)->Dispose();
    Settle();
    const auto again = service->LoadAssetBundle(kTexts, note);
    Settle();
    again->Dispose();
    EXPECT_EQ(std::pair(pool.countActive(), pool.countAll()), std::pair(0, 1));
    // Only the request that was kept calls back.
    EXPECT_THAT(notes, ElementsAre(kTexts));

    // Nor is one lost that the service drops unloaded.
    service->LoadAssetBundle(kTexts, note)->Dispose();
    service->UnloadAssetService();
    EXPECT_EQ(std::pair(pool.countActive(), pool.countAll()), std::pair(0, 1));
}

// Asking again for an asset that failed starts a new attempt, so the wait has to cover it and
// report completion a second time.
TEST_F(Assets, TheLoaderWaitsForARetryAndReleasesEachHandleOnce) {
    const auto loader = GameObject::Create()->AddComponent<AssetsLoader>();
    const Handle text = loader->LoadAsset("Texts/T1.txt", Note("good"));
    loader->LoadBundle("art.vessel3d", nullptr);
    Run(loader->WaitForComplete());
    for (const char* attempt : {"first", "retry"}) {
        loader->LoadAsset("Texts/Absent.txt", Note(attempt));
        Run(loader->WaitForComplete([&] { notes.push_back("complete"); }));
    }
    EXPECT_THAT(notes, ElementsAre("good:text 1", "first:none", "complete", "retry:none", "complete"));
    const int count = text->RefCount();
    DestroyImmediate(loader);
    // Destroying the loader gives back one reference to the text, not more.
    EXPECT_EQ(text->RefCount(), count - 1);
}

// The cache has room for one. Adding a twice must not keep it, b is the newest, and the load under
// way may stay beyond the limit.
TEST_F(Assets, TheCachesEvictByAgeAndSizeButNeverALoadUnderWay) {
    ObjectCache cache(1);
    const Handle loading = Load(1);
    const auto a = New<QZObject>(), b = New<QZObject>();
    for (const auto& object : {Ref<IRefObject>(loading), Ref<IRefObject>(a), Ref<IRefObject>(a), Ref<IRefObject>(b)})
        cache.AddToCache(object);
    EXPECT_TRUE(loading->isAlive() && a->IsDisposed() && !b->IsDisposed());

    LoadedAssetContainer::assetCache().MemCapacity = 2500;
    const auto container = New<LoadedAssetContainer>(std::string(20, 'a') + "12345");
    const auto add = [&](const char* name) {
        // A frame passes before each entry, so that the visit times differ.
        Step();
        return container->NewLoaedAsset("b", name, true, New<TextAsset>(Bytes(1500)));
    };
    const Handle first = add("http://host/icons/Coin"), second = add("second");
    // Visiting the first handle makes the second the older one. Two payloads of 1500 bytes exceed
    // the limit of 2500, so the third entry pushes out the second.
    container->GetLoaedAsset(first->AssetName);
    first->visitTime += 1;
    add("third");
    EXPECT_TRUE(first->isAlive() && !second->isAlive());
    // Long names are shortened in the middle and sizes are rounded: 1500 bytes show as 2K.
    EXPECT_EQ(first->GetInfo(), "(2K)@http...icons/Coin");
    EXPECT_EQ(container->GetShortBundlePath(5), "...12345");
}

TEST_F(Assets, TheAssetCachePassesOverALoadUnderWayThatOnlyItHolds) {
    AssetCache& cache = LoadedAssetContainer::assetCache();
    // With no capacity at all, any entry is due for eviction, so the load is spared for one reason
    // alone: it is still running.
    cache.Capacity = 0;
    const Handle loading = Load(1, nullptr, true);
    cache.AddToCache(loading);
    ASSERT_TRUE(loading->IsLoading());
    ASSERT_EQ(loading->RefCount(), 1) << "held by the cache alone";
    // Makes the load the oldest entry and hence the first candidate when the next handle enters.
    loading->visitTime -= 10;
    const auto container = New<LoadedAssetContainer>("b");
    container->NewLoaedAsset("b", "loaded", true, New<TextAsset>(Bytes(10)));
    EXPECT_EQ(std::ranges::count(cache.AutoReleaseList, loading), 1);
    EXPECT_TRUE(loading->isAlive());
    Settle();
}

TEST_F(Assets, TheAssetCacheCountsTheSizeOfAHandleFilledAfterItEntered) {
    AssetCache& cache = LoadedAssetContainer::assetCache();
    // Adds the sizes up afresh from the entries, as a check on the running total that the cache
    // keeps.
    const auto listedBytes = [&] {
        std::int64_t total = 0;
        for (const auto& entry : cache.AutoReleaseList) total += Cast<LoadedAsset>(entry)->MemorySize();
        return total;
    };
    cache.MemCapacity = 2500;
    const auto container = New<LoadedAssetContainer>("b");
    // Enters the cache without an asset, so its size is not known at that time.
    const Handle late = container->NewLoaedAsset("b", "late", true);
    Step();
    container->NewLoaedAsset("b", "early", true, New<TextAsset>(Bytes(1500)));
    EXPECT_EQ(cache.getTotalAssetMem(), listedBytes());
    // Filling the handle must raise the cache's total at once. Two payloads of 1500 bytes then
    // exceed 2500, but nothing is evicted before the next entry comes.
    late->SetAsset(New<TextAsset>(Bytes(1500)));
    EXPECT_EQ(cache.getTotalAssetMem(), listedBytes());
    EXPECT_TRUE(cache.isCacheFull());

    Step();
    container->NewLoaedAsset("b", "small", true, New<TextAsset>(Bytes(10)));
    EXPECT_EQ(std::ranges::count(cache.AutoReleaseList, late), 0) << "The oldest goes once the sizes are over";
    EXPECT_EQ(cache.getTotalAssetMem(), listedBytes());
    EXPECT_FALSE(cache.isCacheFull());
}

class Offer : public Object {
    QZ_TYPE(Offer, Object, "Test.Offer")

public:
    static void Describe(TypeBuilder<Offer>& type) { type.Field("price", &Offer::price); }
    int price = 0;
};

// A good file, one that does not parse and one that does not exist each have to call back. The
// price starts at 0, which differs from both 7 and -1, so a missing callback would show.
TEST_F(Assets, JsonLoadsAlwaysCallBackAndRelease) {
    for (const auto& [name, expected] : {std::pair("Good", 7), {"Bad", -1}, {"Absent", -1}}) {
        int price = 0;
        const std::string path = Format("Json/{0}.json", name);
        ResourceUtil::LoadJsonObject<Offer>(path, [&](const auto& offer) { price = offer ? offer->price : -1; });
        Settle();
        EXPECT_EQ(price, expected);
        EXPECT_EQ(ResourceUtil::GetAssetByPathAndNameObject(path)->RefCount(), 1) << "Only the cache holds it";
    }
    EXPECT_EQ(TakeLogs("ResourceUtil.LoadJsonObject"), 2);
}

TEST_F(Assets, TheFacadeGivesHandlesToItsCacheOrForOneCallbackAndFindsLoadedAssets) {
    // Exactly one entry is demanded, so a handle listed twice fails as well.
    const auto has = [](const Handle& handle) {
        return std::ranges::count(ResourceUtil::ResourceCache.AutoReleaseList, handle) == 1;
    };
    const Handle cached = ResourceUtil::LoadAssetToCache<TextAsset>("Texts/T1.txt", nullptr);
    EXPECT_TRUE(has(cached));
    // The load has begun but not finished; asking for the asset now gives null and a log line.
    EXPECT_FALSE(ResourceUtil::GetAsset<TextAsset>(kTexts, "T1"));
    EXPECT_EQ(TakeLogs("texts.vessel3d|T1, is not loaded."), 1);
    std::string handedOver;
    ResourceUtil::LoadAssetAutoRelease<TextAsset>("Texts/T2.txt", [&](const auto& text) { handedOver = text->Text(); });
    Settle();
    EXPECT_EQ(ResourceUtil::GetAsset<TextAsset>(kTexts, "T1")->Text(), "text 1");
    EXPECT_EQ(handedOver, "text 2");
    // The handle was held for its callback and released afterwards.
    EXPECT_EQ(ResourceUtil::GetAssetByPathAndNameObject("Texts/T2.txt")->RefCount(), 1) << "Only the asset cache";
    const int count = cached->RefCount();
    ResourceUtil::RemoveAssetFromCache(cached);
    // Removing it a second time must not release a second reference.
    ResourceUtil::RemoveAssetFromCache(cached);
    EXPECT_FALSE(has(cached));
    EXPECT_EQ(cached->RefCount(), count - 1);

    std::string error;
    EXPECT_TRUE(ResourceUtil::isAssetBundleLoaded(kTexts));
    EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundle(kTexts, error)->m_ReferencedCount, 10);
    // A bundle can exist without being loaded; nothing in this test asked for the art bundle.
    EXPECT_FALSE(ResourceUtil::isAssetBundleLoaded("art.vessel3d"));
    EXPECT_TRUE(ResourceUtil::isAssetBundleExist("art.vessel3d"));

    EXPECT_FALSE(ResourceUtil::UnloadUnusedAssets()) << "None in the first 300 s";
    AllowCollection();
    EXPECT_TRUE(ResourceUtil::UnloadUnusedAssets());
    // One collection uses up the permission, so the next is refused again.
    EXPECT_FALSE(ResourceUtil::UnloadUnusedAssets());
}

TEST_F(Assets, AVerifiedLoadGivesTheTemplateOrTheImageOrAsksForADownload) {
    const std::uint32_t crc = Crc32(ReadFile(test::BundlePath("art.vessel3d")));
    const auto load = [&](const char* bundle, const char* image, const char* sprite, std::uint32_t expectedCrc) {
        const auto note = [&](const auto& result) { notes.push_back(result ? result->GetType().Name() : "none"); };
        ResourceUtil::LoadAsset(
            bundle, &*system, note, "Badge", image, sprite, [&] { notes.push_back("download"); }, expectedCrc);
        Settle();
        // Hands over the notes and leaves the list empty for the next case.
        return std::exchange(notes, {});
    };
    // The bundle with the template gives the template. The art bundle has none, so the image is
    // returned, as a sprite if a sprite name is given and as a texture otherwise.
    EXPECT_THAT(load("ui.vessel3d", "", "", 0), ElementsAre("GameObject"));
    EXPECT_THAT(load("art.vessel3d", "Red", "Red", crc), ElementsAre("Sprite"));
    EXPECT_THAT(load("art.vessel3d", "Red", "", crc), ElementsAre("Texture2D"));
    EXPECT_THAT(load("art.vessel3d", "Absent", "", crc), ElementsAre("none"));
    // A checksum that is off by one gives no asset and asks for a download, whereas the missing
    // image above does not.
    EXPECT_THAT(load("art.vessel3d", "Red", "", crc + 1), ElementsAre("none", "download"));
}

// The slot is 50 by 50 at the corner, so a fully drawn sprite covers 2500 red pixels. This shows
// that the sprite reference from the template's bundle into the art bundle was resolved.
TEST_F(Assets, AnExternalTemplateIsDrawnWithItsSpriteFromAnotherBundle) {
    const auto canvas = test::MakeObject(R"({"RectTransform": {}, "Canvas": {}, "children": {"Slot": {
        "layer": 5, "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [50, 50]},
        "ExternalPrefab": {"AssetPathName": "ui.vessel3d|Badge", "applyLayer": true}}}})");
    const auto slot = canvas->GetComponentInChildren<ExternalPrefab>();
    EXPECT_FALSE(slot->instance());
    slot->AddThisToQueue();
    Settle();
    ASSERT_EQ(slot->GetTransform()->ChildCount(), 1);
    // The slot's layer has to reach the children of the template, not just its root.
    EXPECT_EQ(slot->GetTransform()->Find("Badge/Dot")->GetGameObject()->layer, 5);
    const auto picture = test::Screenshot();
    EXPECT_EQ(test::CountPixels(*picture, {0, 0, 100, 100}, test::IsColor("red")), 50 * 50);
    // The copy already contains the loaded template. It must recognise it as its instance and not
    // add another.
    EXPECT_EQ(Instantiate(canvas)
                  ->GetComponentInChildren<ExternalPrefab>()
                  ->instance()
                  ->GetTransform()
                  ->Parent()
                  ->ChildCount(),
              1);
}

// Priority 5 loads by itself after a while, -1 does not, and a path with three parts is logged as
// a failure. The template destroyed straight after its creation must leave nothing behind.
TEST_F(Assets, AnExternalTemplateLoadsWhenItsPrioritySaysAndNotAfterItsEnd) {
    const auto make = [](int priority, const char* path = "ui.vessel3d|Badge") {
        const std::string json =
            R"({"children": {"Old": {}}, "ExternalPrefab": {"attachMode": "Local", "position": [1, 2, 3], "hierarchyLevel": 0, "loadPriority": )";
        return test::MakeObject(json + Number(priority) + R"(, "AssetPathName": ")" + path + "\"}}")
            ->GetComponent<ExternalPrefab>();
    };
    const auto deferred = make(5), onDemand = make(-1), malformed = make(0, "a|b|c");
    EXPECT_FALSE(service->Loading());
    EXPECT_EQ(TakeLogs("weak external prefab load fail! "), 1);
    DestroyImmediate(make(0)->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return bool(deferred->GetLoadedInstance()); }));
    // Hierarchy level 0 puts the instance before the existing child "Old", and the local position
    // comes from the JSON text.
    EXPECT_EQ(deferred->GetTransform()->GetChild(0)->LocalPosition(), Vector3(1, 2, 3));
    // One image in the scene means that the deferred template alone was instantiated.
    EXPECT_EQ(GameObject::FindComponents<Image>(true).size(), 1u);
    EXPECT_FALSE(onDemand->GetLoadedInstance() || malformed->GetLoadedInstance());
}

TEST_F(Assets, AContainerFindsItsReferencesAndHoldsWhatItLoads) {
    const auto container = test::MakeObject(R"({"children": {"Child": {}}, "AssetContainer": {
        "assetBundleList": [{"assetPathName": "x|y|Red"}, {"assetPathName": "art.vessel3d|Red"}],
        "allTypesAsset": [{"assetName": "Part", "objectList": ["Child"]}]}})")
                               ->GetComponent<AssetContainer>();
    EXPECT_EQ(container->GetObjectByAssetName("Part", TypeOf<GameObject>())->Name(), "Child");
    EXPECT_FALSE(container->GetObjectByAssetName("Other", TypeOf<GameObject>()));
    const auto note = [&](const auto& asset, const std::string& path) { notes.push_back(asset->Name() + " " + path); };
    // Entry 0 has three parts instead of two and index 2 is past the end; both give no handle.
    EXPECT_FALSE(container->LoadAssetByIndex(0, note, TypeOf<Sprite>()) ||
                 container->LoadAssetByIndex(2, note, TypeOf<Sprite>()));
    EXPECT_FALSE(container->LoadAssetByIndex(1, note, TypeOf<TextAsset>()));
    // Both entries end in "Red". The search by name has to get past the malformed one.
    const Handle red = container->LoadAssetByAssetName("Red", note, TypeOf<Sprite>());
    Settle();
    container->LoadAssetByAssetName("Red", note, TypeOf<Sprite>());
    // The second load is for an asset already there, so its callback is still due at this point.
    // Destroying the container cancels it, leaving a single note.
    DestroyImmediate(container);
    Step();
    EXPECT_THAT(notes, ElementsAre("Red art.vessel3d"));
    EXPECT_EQ(red->RefCount(), 1);
}

TEST_F(Assets, AContainerKeepsItsNewestUnusedHandlesOnRequest) {
    const auto container = New<LoadedAssetContainer>("b");
    std::vector<Handle> handles;
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        handles.push_back(container->NewLoaedAsset("b", name, false, New<TextAsset>()));
    // E is in use, so the request to keep two applies to the others: of A, B, C, D and F the
    // newest two, D and F, stay, along with E.
    handles[4]->Retain();
    container->UnloadUnusedAsset(2);
    std::string kept;
    for (const Handle& handle : container->GetAllAsset()) kept += handle->AssetName;
    EXPECT_EQ(kept, "DEF");
    EXPECT_FALSE(handles[0]->isAlive() || handles[2]->IsLoaded());
    EXPECT_TRUE(handles[3]->IsLoaded() && handles[5]->IsLoaded());

    const Handle held = service->LoadTextAssetSync(kTexts, "T1");
    held->Retain();
    // Unlike the collection of unused handles, this takes retained ones too. The next load has to
    // start over, and the list shows one T1, not two.
    service->UnLoadBundleAllAsset(kTexts);
    EXPECT_FALSE(held->isAlive() || held->IsLoaded());
    EXPECT_TRUE(service->LoadTextAssetSync(kTexts, "T1")->IsLoaded());
    EXPECT_EQ(service->GetAssetList(), "AssetService:1\n\n[0]Bundle:texts.vessel3d\n 0)T1\n\n\n");
}

// The folder in lower case names the bundle, while the asset keeps its case and loses just the
// last extension, as in "Sheet.v2". A file without a folder has no bundle name.
TEST_F(Assets, NamesTheBundleAfterTheAssetsFolder) {
    using Names = std::pair<std::string, std::string>;
    const std::pair<const char*, Names> cases[] = {
        {"Assets/Res/UI/LoginPanel.png", {"assets/res/ui.vessel3d", "LoginPanel"}},
        {"Art/Sheet.v2.png", {"art.vessel3d", "Sheet.v2"}},
        {"Art/Plain", {"art.vessel3d", "Plain"}},
        {"Loose.txt", {"", "Loose"}}};
    for (const auto& [path, names] : cases) {
        EXPECT_EQ(service->GetAssetBundleName(path), names) << path;
        // Asked twice, since a repeated question must give the same answer.
        EXPECT_EQ(service->GetAssetBundleName(path), names) << path;
    }
}

using AssetStartUp = test::EngineTest;

// Uses the plain engine fixture, because the catalogue has to be damaged before the system manager
// is created. Start-up must still finish, and assets stay loadable.
TEST_F(AssetStartUp, ADamagedPackagedCatalogueIsOnlyLogged) {
    test::TestContent().Add("Texts/A.txt", "a").Install();
    WriteAtomically(test::BundlePath("AssetDatabase.manifest"), "rubbish");
    const auto system = GameObject::Create()->AddComponent<SystemManager>();
    ASSERT_TRUE(StepUntil([&] { return system->initialized; }));
    EXPECT_TRUE(ResourceUtil::LoadAssetAutoReleaseSync<TextAsset>("Texts/A.txt"));
    EXPECT_EQ(TakeLogs("has no version number"), 2);
}

}  // namespace
}  // namespace qz
