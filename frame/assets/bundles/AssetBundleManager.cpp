/*
 * Takes bundles from a name to a loaded, reference-counted entry in one static state. A request
 * adds a reference when the bundle is loaded or pending, and otherwise picks a file and starts to
 * open it; its dependencies are then requested in the same way. Update turns finished openings
 * into loaded entries or recorded errors, and afterwards advances the queued steps. Synchronous
 * loads bypass that queue but fill the same tables. The catalogue decides which copy is opened and
 * the manifests decide what it needs, so both must be in place before ordinary bundles are
 * requested.
 */
#include "frame/assets/bundles/AssetBundleManager.h"

#include <algorithm>

#include "engine/assets/SceneManager.h"
#include "frame/assets/bundles/QZAssetDatabase.h"
#include "frame/core/app/QZFrameConfig.h"
#include "frame/core/env/GameEnvironment.h"
#include "frame/core/log/Log.h"
#include "frame/net/http/HttpRequestService.h"
#include "runtime/Immortal.h"
#include "runtime/io/File.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

using engine::AssetBundle;
using engine::AssetBundleManifest;
using engine::Console;
using Names = std::vector<std::string>;

struct State {
    // Set once by Initialize. Without it no Update runs, so pending loads are never finished and
    // steps never advance.
    Ref<AssetBundleManager> driver;
    std::shared_ptr<AssetBundleManifest> m_AssetBundleManifest;
    std::shared_ptr<AssetBundleManifest> m_AssetBundleManifestExternal;
    // Keyed by the remapped name, as the other tables are. Entries are shared, so a caller may
    // still hold one that has been removed here.
    OrderedMap<std::string, std::shared_ptr<LoadedAssetBundle>> m_LoadedAssetBundles;
    /// The pending loads, and the references that each has gathered so far.
    OrderedMap<std::string, std::shared_ptr<engine::AssetBundleCreateRequest>> m_DownloadingWWWs;
    // Has the same keys as m_DownloadingWWWs: both are set together and dropped together. A count
    // without its request would let AddReference report a load that FinishPendingLoad could never
    // complete.
    OrderedMap<std::string, int> m_DownloadingWWWsReqCount;
    // An error hides the bundle from GetLoadedAssetBundleInternal until UnloadAssetBundleMananger
    // or ClearLoadedState removes it.
    OrderedMap<std::string, std::string> m_DownloadingErrors;
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> m_InProgressOperations;
    /// An empty list is recorded too: a bundle without a record has not been looked up yet.
    OrderedMap<std::string, Names> m_Dependencies;
};

// Built at the first call, so it does not depend on the order in which static objects are
// initialised.
State& Bundles() {
    static Immortal<State> state;
    return *state;
}

std::string DownloadedPath(const std::string& name) {
    return AssetBundleManager::EXTERNAL_FOLDER() + GameEnvironment::PlatformFolder() + "/" + name;
}

/// Whether the downloaded catalogue has a bundle that the package lacks or has in another version.
bool IsUpdated(const std::string& name) {
    const auto downloaded = QZAssetDatabase::Instance().GetAssetbundleDesc(name, BundleLocation::External);
    const auto packaged = QZAssetDatabase::Instance().GetAssetbundleDesc(name, BundleLocation::Internal);
    return downloaded && (!packaged || packaged->CRC != downloaded->CRC);
}

/// 0 asks for no check. The catalogue has no checksum of the platform bundle, only a marker.
std::uint32_t ChecksumOf(const std::string& name, BundleLocation location) {
    if (name == GameEnvironment::PlatformFolder()) return 0;
    return QZAssetDatabase::Instance().GetAssetBundleCRC(name, location);
}

/// An unchanged bundle may depend on an updated one, whose own needs only the downloaded manifest knows.
void AddNeedsOfUpdatedBundles(Names& dependencies, const std::string& dependent,
                              const AssetBundleManifest& downloaded) {
    // Walks a copy, because the loop body appends to the list and could invalidate its iterators.
    for (const std::string& dependency : Names(dependencies)) {
        if (!IsUpdated(dependency)) continue;
        for (std::string& need : downloaded.GetAllDependencies(dependency)) {
            // Leaves out the dependent itself, which would otherwise wait for itself, and names
            // already listed. For dependent x with the list {a, b}, where b is updated and needs
            // {a, c, x}, the result is {a, b, c}.
            const bool isListed = need == dependent || std::ranges::count(dependencies, need) > 0;
            if (!isListed) dependencies.push_back(std::move(need));
        }
    }
}

/// False when the bundle is neither loaded nor pending.
bool AddReference(const std::string& name) {
    if (const auto loaded = Bundles().m_LoadedAssetBundles.GetOr(name)) {
        ++loaded->m_ReferencedCount;
        return true;
    }
    // Not loaded, so the reference goes to the pending load, and RecordLoaded later turns the
    // gathered number into the entry's count.
    int* gathered = Bundles().m_DownloadingWWWsReqCount.Find(name);
    if (gathered) ++*gathered;
    return gathered != nullptr;
}

/// Returns the references that the load had gathered.
int DropPendingLoad(const std::string& name) {
    // Must be read before the removal below, which discards it.
    const int references = Bundles().m_DownloadingWWWsReqCount.GetOr(name);
    Bundles().m_DownloadingWWWs.Remove(name);
    Bundles().m_DownloadingWWWsReqCount.Remove(name);
    return references;
}

// A load with 3 gathered references starts at 3. A synchronous load that had no pending entry
// gathered none, yet its caller holds one, hence the minimum of 1. The bundle may be null.
void RecordLoaded(const std::string& name, std::shared_ptr<AssetBundle> bundle, int references) {
    Bundles().m_LoadedAssetBundles.Set(
        name, std::make_shared<LoadedAssetBundle>(LoadedAssetBundle{std::move(bundle), std::max(references, 1)}));
}

// A failed bundle is not forgotten. If it were, PollAssetBundle would start it again on every poll
// instead of reporting its error.
bool IsForgotten(const std::string& name) {
    const State& state = Bundles();
    return !state.m_LoadedAssetBundles.Contains(name) && !state.m_DownloadingWWWs.Contains(name) &&
           !state.m_DownloadingErrors.Contains(name);
}

/// True of a bundle that came in as another's dependency: what it needs itself may not have arrived yet.
bool LacksDependencyRecord(const std::string& name) {
    // Without the packaged manifest the answer is no, since a lookup could then record nothing and
    // would log an error at each poll.
    return Bundles().m_AssetBundleManifest && !Bundles().m_Dependencies.Contains(name);
}

// The queue and the caller share the step. Update advances it from then on and drops it from the
// queue once its own Update returns false.
template <class Step, class... Args>
std::shared_ptr<Step> StartStep(Args&&... args) {
    const auto step = New<Step>(std::forward<Args>(args)...);
    Bundles().m_InProgressOperations.push_back(step);
    return step;
}

}  // namespace

Event<const std::string&> AssetBundleManager::NotifyMissingBundle;

std::string AssetBundleManager::EXTERNAL_FOLDER() {
    return GameEnvironment::AssetRootPath() + QZFrameConfig::Instance().AssetBundlesFolder() + "/";
}

std::shared_ptr<AssetBundleManifest> AssetBundleManager::AssetBundleManifestObject() {
    return Bundles().m_AssetBundleManifest;
}

void AssetBundleManager::SetAssetBundleManifestObject(std::shared_ptr<AssetBundleManifest> manifest) {
    Bundles().m_AssetBundleManifest = std::move(manifest);
}

std::shared_ptr<AssetBundleManifest> AssetBundleManager::AssetBundleManifestObjectExternal() {
    return Bundles().m_AssetBundleManifestExternal;
}

void AssetBundleManager::SetAssetBundleManifestObjectExternal(std::shared_ptr<AssetBundleManifest> manifest) {
    Bundles().m_AssetBundleManifestExternal = std::move(manifest);
}

// The URL is taken by value because a coroutine keeps its parameters across suspensions; a
// reference could outlive the caller's string.
Routine AssetBundleManager::InitAssetDatabase(std::string url) {
    co_yield HttpRequestService::GetRequest(
        url, [](const std::string& text) { QZAssetDatabase::Instance().Load(text); },
        HttpRequestService::kDefaultRetryTimes,
        [](const std::string& error) { Log::Error("AssetBundleManager InitAssetDatabase Error:" + error); });
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize(
    const std::string& manifestAssetBundleName) {
    // A repeated Initialize reuses the component, as a second one would run Update twice per
    // frame. It also has to survive scene changes, or loads in progress would stop with the old
    // scene.
    if (!Bundles().driver) {
        const auto object = engine::GameObject::Create("AssetBundleManager");
        Bundles().driver = object->AddComponent<AssetBundleManager>();
        engine::KeepAcrossScenes(object);
    }
    // Never the downloaded copy: its catalogue has not been judged yet, and may be deleted with all its bundles.
    return LoadManifest(manifestAssetBundleName, GetInPkgAssetBundlePath(manifestAssetBundleName), false);
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::LoadManifestExternal(
    const std::string& manifestAssetBundleName) {
    // Cleared first, so that dependency lookups fall back to the packaged manifest alone when
    // there turns out to be no downloaded one.
    SetAssetBundleManifestObjectExternal(nullptr);
    QZAssetDatabase::Instance().LoadExternal();
    BundleLocation location{};
    // Reads the catalogue that LoadExternal has just loaded, so the order matters. Any location
    // but External means there is no downloaded manifest to take, and the caller gets null, just
    // as it does after an immediate success; AssetBundleManifestObjectExternal tells the two
    // apart.
    const std::string path = GetAssetBundleUrl(manifestAssetBundleName, location);
    return location == BundleLocation::External ? LoadManifest(manifestAssetBundleName, path, true) : nullptr;
}

// Tries to open the file at once, which needs no step and leaves no entry in the tables. Only when
// that fails does it queue an ordinary load and a step that waits for it.
std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::LoadManifest(const std::string& assetBundleName,
                                                                                   const std::string& path,
                                                                                   bool external) {
    if (const auto bundle = AssetBundle::Open(path)) {
        Console::Log("[AssetBundleManager] load AssetBundleManifest LoadAsset");
        auto& manifest = external ? Bundles().m_AssetBundleManifestExternal : Bundles().m_AssetBundleManifest;
        manifest = bundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::kAssetName);
        // The manifest has to be taken out before this. Nothing else is needed from the bundle.
        bundle->Close();
        return nullptr;
    }
    if (external) Console::Log("[AssetBundleManager] load AssetBundleManifest AssetBundleLoadManifestOperation");
    // The packaged and the downloaded platform bundle share their name.
    ClearLoadedState({assetBundleName});
    // The flag skips the name remapping, the checksum and the dependency lookup; the last would
    // need the very manifest that is being loaded.
    LoadAssetBundle(assetBundleName, true);
    return StartStep<AssetBundleLoadManifestOperation>(assetBundleName, AssetBundleManifest::kAssetName,
                                                       TypeOf<AssetBundleManifest>(), external);
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(const std::string& assetBundleName,
                                                                                  const std::string& assetName,
                                                                                  const Type& type) {
    // A missing download is reported on every request, also when the packaged bundle is already standing in.
    BundleLocation location{};
    GetAssetBundleUrl(assetBundleName, location);
    // The step is given the name that LoadAssetBundle returns, because the tables know the bundle
    // by its remapped name and not by the requested one.
    return StartStep<AssetBundleLoadAssetOperationFull>(LoadAssetBundle(assetBundleName), assetName, type);
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAllAssetAsync(const std::string& assetBundleName,
                                                                                     const std::string& assetName,
                                                                                     const Type& type) {
    return StartStep<AssetBundleLoadAllAssetOperation>(LoadAssetBundle(assetBundleName), assetName, type);
}

std::shared_ptr<engine::EngineObject> AssetBundleManager::LoadAssetSync(const std::string& assetBundleName,
                                                                        const std::string& assetName,
                                                                        const Type& type) {
    const std::string name = RemapVariantName(assetBundleName);
    std::string error;
    // A bundle that came in as a dependency is present but may lack its own needs, so it goes
    // through the synchronous load too. When everything is already there, this is skipped and no
    // reference is added.
    if (!GetLoadedAssetBundle(name, error) || LacksDependencyRecord(name)) LoadAssetBundleSync(name);
    const auto bundle = GetLoadedAssetBundle(name, error);
    // The entry may exist without a bundle object after a failed synchronous load, hence the check
    // before use.
    return bundle && bundle->IsOpen() ? bundle->m_AssetBundle->LoadAsset(assetName, type) : nullptr;
}

std::shared_ptr<AssetBundleLoadOperation> AssetBundleManager::LoadLevelAsync(const std::string& assetBundleName,
                                                                             const std::string& levelName,
                                                                             bool isAdditive) {
    return StartStep<AssetBundleLoadLevelOperation>(LoadAssetBundle(assetBundleName), levelName, isAdditive);
}

// Polls once per frame until there is either a bundle or an error. On an error no scene is loaded,
// and the routine still ends one frame later. The strings are values, since they must last through
// the waiting.
Routine AssetBundleManager::LoadLevelSync(std::string assetBundleName, std::string levelName, bool isAdditive) {
    const std::string name = LoadAssetBundle(ToLower(assetBundleName));
    std::string error;
    std::shared_ptr<LoadedAssetBundle> bundle;
    while (!(bundle = PollAssetBundle(name, error)) && error.empty()) co_yield NextFrame();
    if (bundle && bundle->IsOpen()) {
        using enum engine::LoadSceneMode;
        engine::SceneManager::LoadScene(ToLower(levelName), isAdditive ? Additive : Single);
    }
    co_yield NextFrame();
}

std::shared_ptr<LoadedAssetBundle> AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                            std::string& error) {
    const auto bundle = GetLoadedAssetBundleInternal(assetBundleName, error);
    const Names* dependencies = Bundles().m_Dependencies.Find(assetBundleName);
    if (!bundle || !dependencies) return bundle;
    // Each check overwrites the caller's error, and the search stops at the first dependency that
    // is not loaded, so the error is that one's. With a loaded, b pending and c failed, the error
    // is empty until b has arrived, and only then does c's show.
    const auto isLoaded = [&](const std::string& name) { return GetLoadedAssetBundleInternal(name, error) != nullptr; };
    return std::ranges::all_of(*dependencies, isLoaded) ? bundle : nullptr;
}

std::shared_ptr<LoadedAssetBundle> AssetBundleManager::GetLoadedAssetBundleInternal(const std::string& assetBundleName,
                                                                                    std::string& error) {
    // Always assigned, so an error left in the caller's string by an earlier call does not
    // survive.
    error = Bundles().m_DownloadingErrors.GetOr(assetBundleName);
    return error.empty() ? Bundles().m_LoadedAssetBundles.GetOr(assetBundleName) : nullptr;
}

// Repairs before it asks: first the bundle, then its dependency record, then dependencies that
// have a record but were cleared meanwhile. This lets a waiting step get through
// UnloadAllAssetBundle or ClearLoadedState. Bundles that are loaded, pending or failed are not
// started again, so it can be called every frame.
std::shared_ptr<LoadedAssetBundle> AssetBundleManager::PollAssetBundle(const std::string& assetBundleName,
                                                                       std::string& error) {
    if (IsForgotten(assetBundleName)) LoadAssetBundleInternal(assetBundleName, false);
    if (LacksDependencyRecord(assetBundleName)) LoadDependencies(assetBundleName);
    for (const std::string& dependency : Bundles().m_Dependencies.GetOr(assetBundleName)) {
        if (IsForgotten(dependency)) LoadAssetBundleInternal(dependency, false);
    }
    return GetLoadedAssetBundle(assetBundleName, error);
}

std::string AssetBundleManager::GetRealBundleName(const std::string& assetBundleName) {
    const auto entry = QZAssetDatabase::Instance().GetAdditionAssetbundleDesc(assetBundleName);
    // An additional entry with its own description keeps its name. One without a description gives
    // way to its default path, so several such names can share one loaded bundle.
    return entry && !entry->bundleDesc && !entry->defaultBundlePath.empty() ? entry->defaultBundlePath
                                                                            : assetBundleName;
}

bool AssetBundleManager::CheckAssetBundleExist(const std::string& assetBundleName) {
    return QZAssetDatabase::Instance().GetAssetbundleDescAuto(assetBundleName) != nullptr;
}

// Asks storage alone, whatever the catalogue lists.
bool AssetBundleManager::IsExternAssetBundleExist(const std::string& abFileName) {
    return FileExists(DownloadedPath(abFileName));
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
    UnloadAssetBundleSelfOnly(assetBundleName);
    // One level is enough, as the recorded list already holds the indirect dependencies.
    UnloadAssetbundleDependencies(assetBundleName);
}

void AssetBundleManager::UnloadAllAssetBundle() {
    for (const auto& [name, bundle] : Bundles().m_LoadedAssetBundles) {
        if (bundle->IsOpen()) bundle->m_AssetBundle->Close();
    }
    Bundles().m_LoadedAssetBundles.Clear();
    // Goes along with the entries, so that the next poll sees the missing record and requests the
    // dependencies anew.
    Bundles().m_Dependencies.Clear();
}

void AssetBundleManager::UnloadAssetBundleMananger() {
    // Bundles that had failed now count as forgotten, so the next poll tries them again.
    Bundles().m_DownloadingErrors.Clear();
}

void AssetBundleManager::ClearLoadedState(const Names& assetBundleNames) {
    for (const std::string& name : assetBundleNames) {
        // Arriving late, an abandoned bundle would answer other bundles' references in place of its successor.
        if (const auto pending = Bundles().m_DownloadingWWWs.GetOr(name)) {
            // The handler captures a plain pointer, since a shared one stored inside the request
            // would make the request own itself.
            pending->OnCompleted([request = pending.get()] { engine::DestroyImmediate(request->GetBundle()); });
        }
        DropPendingLoad(name);
        Bundles().m_DownloadingErrors.Remove(name);
        Bundles().m_LoadedAssetBundles.Remove(name);
        Bundles().m_Dependencies.Remove(name);
    }
}

void AssetBundleManager::Update() {
    // Runs before the steps, so a step can use a bundle in the same frame in which it arrives. It
    // goes through the keys and not the table because FinishPendingLoad removes entries.
    for (const std::string& name : Bundles().m_DownloadingWWWs.Keys()) FinishPendingLoad(name);
    auto& steps = Bundles().m_InProgressOperations;
    // An index and not an iterator, because a step may start another one, which appends to this
    // vector. After a removal the index stays: when A of A, B, C ends at 0, B moves to 0 and runs
    // next.
    for (std::size_t i = 0; i < steps.size();) {
        if (steps[i]->Update()) {
            ++i;
        } else {
            steps.erase(steps.begin() + i);
        }
    }
}

void AssetBundleManager::FinishPendingLoad(const std::string& assetBundleName) {
    const auto pending = Bundles().m_DownloadingWWWs.GetOr(assetBundleName);
    // The entry may be gone although its name was among the keys, for instance when a
    // NotifyMissingBundle handler has called ClearLoadedState.
    if (!pending || !pending->IsDone()) return;
    std::shared_ptr<AssetBundle> bundle = pending->GetBundle();
    if (!bundle) {
        Log::Warn(" load assetbundle {0} is null ... ;   progress :{1}", assetBundleName, pending->Progress());
        BundleLocation location{};
        const std::string path = GetAssetBundleUrl(assetBundleName, location);
        // Second and last attempt, made synchronously. The path is chosen afresh, so a downloaded
        // file that has vanished since gives way to the packaged one.
        if (FileExists(path)) bundle = AssetBundle::Open(path, ChecksumOf(assetBundleName, location));
    }
    // Done on success and failure alike, otherwise the finished request would be handled again in
    // the next frame.
    const int references = DropPendingLoad(assetBundleName);
    if (bundle) return RecordLoaded(assetBundleName, bundle, references);
    Bundles().m_DownloadingErrors.TryAdd(assetBundleName, " assetbundle null... ");
}

// Tries in turn an additional set, a name that is itself the path of an existing file, the
// downloaded copy, and the package. The location matters as much as the path, because callers
// choose the checksum and the manifest by it. With checksum 7 in both catalogues the packaged file
// is used; with 9 in the downloaded one the downloaded file is, or the packaged one after a report
// if that file is missing.
std::string AssetBundleManager::GetAssetBundleUrl(const std::string& assetBundleName, BundleLocation& location) {
    const auto at = [&](BundleLocation found, std::string path) {
        location = found;
        return path;
    };
    const QZAssetDatabase& catalogue = QZAssetDatabase::Instance();
    if (const auto entry = catalogue.GetAttachedDesc(assetBundleName); entry && entry->bundleDesc) {
        const std::string path = entry->bundleBaseUrl + assetBundleName;
        if (FileExists(path)) return at(BundleLocation::Additional, path);
    }
    const bool isListed = catalogue.GetAssetbundleDesc(assetBundleName, BundleLocation::External) != nullptr;
    if (!isListed && FileExists(assetBundleName)) return at(BundleLocation::Internal, assetBundleName);
    // An unlisted name is looked for in storage too, but its absence is not reported, as the
    // catalogue never promised it.
    if (!isListed || IsUpdated(assetBundleName)) {
        const std::string path = DownloadedPath(assetBundleName);
        if (FileExists(path)) return at(BundleLocation::External, path);
        if (isListed) HandleBundleMissLogic(assetBundleName);
    }
    return at(BundleLocation::Internal, GetInPkgAssetBundlePath(assetBundleName));
}

std::string AssetBundleManager::GetInPkgAssetBundlePath(const std::string& assetBundleName) {
    return AssetBundleFileLoader::AssetbundleFilesInternalRootPath + assetBundleName;
}

void AssetBundleManager::HandleBundleMissLogic(const std::string& assetBundleName) {
    Log::Error("AssetBundleManager: bundle {0} is missing", assetBundleName);
    engine::RaiseGuarded(NotifyMissingBundle, assetBundleName);
}

std::string AssetBundleManager::LoadAssetBundle(const std::string& assetBundleName, bool isLoadingAssetBundleManifest) {
    const std::string name = isLoadingAssetBundleManifest ? assetBundleName : RemapVariantName(assetBundleName);
    const bool wasLoaded = LoadAssetBundleInternal(name, isLoadingAssetBundleManifest);
    // For a loaded bundle LoadAssetBundleInternal has already added references to the recorded
    // dependencies, and doing it here again would count them twice.
    if (!wasLoaded && !isLoadingAssetBundleManifest) LoadDependencies(name);
    return name;
}

bool AssetBundleManager::LoadAssetBundleSync(const std::string& assetBundleName) {
    // Dependencies come first, so they are in place when the bundle opens. Without a manifest the
    // list is empty and the bundle is loaded alone.
    for (const std::string& dependency : GetAssetBundleDependencies(assetBundleName).value_or(Names())) {
        LoadAssetBundleInternalSync(dependency);
    }
    LoadAssetBundleInternalSync(assetBundleName);
    return true;
}

bool AssetBundleManager::LoadAssetBundleInternal(const std::string& assetBundleName,
                                                 bool isLoadingAssetBundleManifest) {
    if (AddReference(assetBundleName)) {
        if (!Bundles().m_LoadedAssetBundles.Contains(assetBundleName)) return false;
        // Mirrors UnloadAssetBundle, which lowers the dependencies along with the bundle.
        // AddReference starts no load, so a dependency that has been cleared is left to
        // PollAssetBundle.
        for (const std::string& dependency : Bundles().m_Dependencies.GetOr(assetBundleName)) AddReference(dependency);
        return true;
    }
    BundleLocation location{};
    const std::string path = GetAssetBundleUrl(assetBundleName, location);
    const std::uint32_t crc = isLoadingAssetBundleManifest ? 0 : ChecksumOf(assetBundleName, location);
    Bundles().m_DownloadingWWWs.Set(assetBundleName, AssetBundle::OpenAsync(path, crc));
    // Counts this caller. Two further requests before the load ends make it 3, and the loaded
    // entry then starts with 3.
    Bundles().m_DownloadingWWWsReqCount.Set(assetBundleName, 1);
    return false;
}

bool AssetBundleManager::LoadAssetBundleInternalSync(const std::string& assetBundleName) {
    const auto pending = Bundles().m_DownloadingWWWs.GetOr(assetBundleName);
    // AddReference must be evaluated first, because this caller counts for a pending load too.
    // With 2 gathered it becomes 3, and the entry is recorded with 3.
    if (AddReference(assetBundleName) && !pending) return true;
    const int references = DropPendingLoad(assetBundleName);
    // Takes over the pending request's bundle where there is one, so the file is not opened a
    // second time.
    std::shared_ptr<AssetBundle> bundle = pending ? pending->GetBundle() : nullptr;
    if (!bundle) {
        BundleLocation location{};
        const std::string path = GetAssetBundleUrl(assetBundleName, location);
        bundle = AssetBundle::Open(path, ChecksumOf(assetBundleName, location));
    }
    // Recorded even when the bundle is null; callers have to ask IsOpen.
    RecordLoaded(assetBundleName, bundle, references);
    return false;
}

std::optional<Names> AssetBundleManager::GetAssetBundleDependencies(const std::string& assetBundleName) {
    const auto packaged = AssetBundleManifestObject();
    const auto downloaded = AssetBundleManifestObjectExternal();
    if (!packaged) {
        Console::Error("Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()");
        return std::nullopt;
    }
    BundleLocation location{};
    GetAssetBundleUrl(assetBundleName, location);
    // The manifest has to match the copy that will be opened, since the two versions of a bundle
    // may have different needs.
    const bool isDownloaded = downloaded && location == BundleLocation::External;
    Names dependencies = (isDownloaded ? downloaded : packaged)->GetAllDependencies(assetBundleName);
    if (downloaded && !isDownloaded) AddNeedsOfUpdatedBundles(dependencies, assetBundleName, *downloaded);
    std::erase(dependencies, "");
    // Comes after the merge, because the manifests use the listed names while the tables use the
    // remapped ones.
    for (std::string& dependency : dependencies) dependency = RemapVariantName(dependency);
    // From here on GetLoadedAssetBundle holds the bundle back until these are loaded.
    Bundles().m_Dependencies.Set(assetBundleName, dependencies);
    return dependencies;
}

void AssetBundleManager::LoadDependencies(const std::string& assetBundleName) {
    for (const std::string& dependency : GetAssetBundleDependencies(assetBundleName).value_or(Names())) {
        LoadAssetBundleInternal(dependency, false);
    }
}

void AssetBundleManager::UnloadAssetBundleInternal(const std::string& assetBundleName) {
    std::string error;
    const auto bundle = GetLoadedAssetBundleInternal(assetBundleName, error);
    // Counts 3, 2, 1 and then stays at 1. Pending and failed bundles are not found above and keep
    // their state.
    if (bundle && bundle->m_ReferencedCount > 1) --bundle->m_ReferencedCount;
}

void AssetBundleManager::UnloadDependencies(const std::string& assetBundleName) {
    for (const std::string& dependency : Bundles().m_Dependencies.GetOr(assetBundleName)) {
        UnloadAssetBundleInternal(dependency);
    }
}

}  // namespace qz
