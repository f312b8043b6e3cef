#include "client/update/AdditionAssetDownloadController.h"

#include <algorithm>

#include "client/update/PackageSteps.h"
#include "client/update/PatchStep.h"
#include "frame/core/app/SystemManager.h"
#include "frame/core/env/GameEnvironment.h"
#include "frame/core/io/FileUtils.h"
#include "frame/core/log/Log.h"
#include "frame/core/model/InstanceManager.h"
#include "runtime/io/Path.h"
#include "runtime/io/Zip.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

using ProgressCallback = AdditionAssetDownloadController::ProgressCallback;

constexpr float kProgressSeconds = 0.1f;

std::string VersionFileName(const std::string& group) {
    return group + ".txt";
}

std::string VersionPath(const std::string& group) {
    return GameEnvironment::AssetRootPath() + VersionFileName(group);
}

std::string PatchListName(const std::string& group) {
    return ToLower(group) + "diff.txt";
}

/// Before a group is extracted: its patch list, which the full package lacks, and the temporary files of its own
/// files, which only a killed installation leaves.
void RemoveOwnFiles(const std::string& root, const std::string& group) {
    RemoveFile(root + PatchListName(group));
    RemoveTemporariesOf(root, {PatchListName(group), VersionFileName(group)});
}

/// Before the group is extracted whole: what a patch that failed, or was killed while it replaced the group's files,
/// left beside them. Done before the extraction, so that files of the group whose names end like a patch's work files
/// are not taken for them.
void RemovePatchLeftovers(const std::string& archive, const std::string& root) {
    const ZipReader reader(archive);
    for (const ZipEntry& entry : reader.Entries()) {
        if (!entry.isFolder) RemovePatchWorkFiles(ConfinePath(root, entry.name));
    }
}

/// Whether a patch package brings files of the group whole, beside its patches and their list.
bool ReplacesFilesWhole(const std::string& archive, const std::string& group) {
    const ZipReader reader(archive);
    return std::ranges::any_of(reader.Entries(), [&](const ZipEntry& entry) {
        return !entry.isFolder && entry.name != PatchListName(group) && !entry.name.ends_with("_diff");
    });
}

/// None for a group that is not installed, or whose version cannot be read.
std::optional<std::string> InstalledVersion(const std::string& group) try {
    return FileUtils::getString(VersionPath(group));
} catch (const IOException& error) {
    Log::Error(error);
    return std::nullopt;
}

Routine InstallFull(AddBundle entry, bool* succeeded) {
    const auto install = [entry, root = GameEnvironment::AssetRootPath()] {
        RemoveOwnFiles(root, entry.GroupName);
        RemovePatchLeftovers(entry.DownloadPath, root);
        ExtractPackage(entry.DownloadPath, root);
        RemoveFile(entry.DownloadPath);
    };
    co_yield RunFileWork(install, succeeded);
}

/// The group keeps its version until its own files change, so that a patch that is killed or quit before then is
/// fetched again as a patch; from then until the new version is written it claims none.
Routine InstallPatch(AddBundle entry, bool* succeeded) {
    const std::string root = GameEnvironment::AssetRootPath();
    const std::string listPath = root + PatchListName(entry.GroupName);
    const Action disown = [versionPath = VersionPath(entry.GroupName)] { RemoveFile(versionPath); };
    const auto unpack = [=] {
        RemoveOwnFiles(root, entry.GroupName);
        if (ReplacesFilesWhole(entry.DownloadPath, entry.GroupName)) disown();
        ExtractPackage(entry.DownloadPath, root);
    };
    co_yield RunFileWork(unpack, succeeded);
    if (*succeeded && FileExists(listPath)) co_yield ApplyPatchList(listPath, {.replacing = disown}, succeeded);
    // A list that stays would stay for good, unless the group is fetched whole, which removes it.
    bool isCleared = false;
    co_yield RunFileWork([listPath] { RemoveFile(listPath); }, &isCleared);
    *succeeded = *succeeded && isCleared;
    // So that the next attempt fetches the group whole.
    if (!*succeeded) co_yield RunFileWork(disown, &isCleared);
}

/// One after another, since they share their download path.
Routine InstallEntries(std::vector<AddBundle> entries, bool arePatches, ProgressCallback progress, bool* succeeded) {
    *succeeded = true;
    for (std::size_t i = 0; i < entries.size() && *succeeded; ++i) {
        const auto report = [=, count = static_cast<float>(entries.size())](UPDATE_STATE, int done, int total, int) {
            const float fraction = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0;
            if (progress) progress((static_cast<float>(i) + fraction) / count);
        };
        co_yield DownloadPackage(entries[i], kProgressSeconds, report, nullptr, succeeded);
        // While its files are replaced whole the group has no version, so that after a failure or a kill it is
        // fetched whole again.
        const std::string versionPath = VersionPath(entries[i].GroupName);
        if (*succeeded && !arePatches) co_yield RunFileWork([versionPath] { RemoveFile(versionPath); }, succeeded);
        if (*succeeded) co_yield (arePatches ? InstallPatch : InstallFull)(entries[i], succeeded);
    }
}

}  // namespace

std::shared_ptr<ResourceUpdateModel> AdditionAssetDownloadController::resourceUpdateModel() const {
    return InstanceManager::GetModel<ResourceUpdateModel>();
}

std::shared_ptr<ResourceVersion> AdditionAssetDownloadController::version() const {
    return InstanceManager::GetModel<ResourceVersion>();
}

bool AdditionAssetDownloadController::IsAdditionAssetDownloaded(const std::string& addAssetGroup) const {
    return AddBundle::IsValidGroupName(addAssetGroup) && InstalledVersion(addAssetGroup) == version()->versionName();
}

void AdditionAssetDownloadController::DownloadAdditionAsset(const std::string& addAssetGroup, ProgressCallback progress,
                                                            FinishCallback finish) {
    SystemManager::getInstance()->StartCoroutine(Download(addAssetGroup, std::move(progress), std::move(finish)));
}

Routine AdditionAssetDownloadController::Download(std::string group, ProgressCallback progress, FinishCallback finish) {
    bool succeeded = false;
    if (AddBundle::IsValidGroupName(group)) co_yield BringUpToDate(group, progress, &succeeded);
    if (finish) finish(succeeded);
}

Routine AdditionAssetDownloadController::BringUpToDate(std::string group, ProgressCallback progress, bool* succeeded) {
    InstallTurn turn(group);
    co_yield turn.Wait();
    const std::optional<AddConfig> config = resourceUpdateModel()->addConfig;
    if (!config) co_return;
    // Taken with the plans: a record that arrives meanwhile is not the one that was installed.
    const std::string versionName = version()->versionName();
    FileUtils::CreateDirectory(resourceUpdateModel()->DOWNLOAD_FOLDER);

    const auto* patches = config->patchs ? config->patchs->Find(InstalledVersion(group).value_or("")) : nullptr;
    std::vector<AddBundle> entries = patches ? *patches : config->fulls.value_or(std::vector<AddBundle>());
    std::erase_if(entries, [&](const AddBundle& entry) { return entry.GroupName != group; });
    if (!patches && entries.empty()) co_return;

    const std::string versionPath = VersionPath(group);
    co_yield InstallEntries(entries, patches != nullptr, progress, succeeded);
    if (*succeeded) co_yield RunFileWork([=] { WriteAtomically(versionPath, versionName); }, succeeded);
    if (*succeeded && entries.empty() && progress) progress(1);
}

}  // namespace qz
