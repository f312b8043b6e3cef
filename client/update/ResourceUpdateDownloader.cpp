#include "client/update/ResourceUpdateDownloader.h"

#include "client/hotfix/HotfixAssemblyController.h"
#include "client/update/PackageInstaller.h"
#include "client/update/PackageSteps.h"
#include "client/update/PatchStep.h"
#include "client/update/ResourceUpdateController.h"
#include "frame/assets/bundles/AssetBundleManager.h"
#include "frame/assets/bundles/QZAssetDatabase.h"
#include "frame/assets/service/AssetService.h"
#include "frame/core/app/QZFrameConfig.h"
#include "frame/core/app/SystemManager.h"
#include "frame/core/device/Native.h"
#include "frame/core/io/FileUtils.h"
#include "frame/core/log/Log.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/ui/dialog/DefaultDialogUtils.h"
#include "frame/ui/dialog/DialogUtils.h"
#include "frame/ui/popup/PopManager.h"
#include "runtime/Numeric.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

using engine::Application;
using engine::Platform;

constexpr float kResynchroniseSeconds = 3;

int CatalogueVersion() {
    return QZAssetDatabase::Instance().ResourceVersion();
}

std::string PlatformName() {
    if (Application::Get().isEditor) return "Windows";
    return Application::Get().platform == Platform::IOS ? "iOS" : "Android";
}

/// Drops every asset and bundle, and reads the catalogues and the version files anew.
Routine Reload() {
    co_yield SystemManager::getInstance()->UnloadUnusedAsset(true);
    const Ref<IAssetService> assets = Services::GetAssetService();
    assets->UnloadAll();
    if (const auto own = Cast<AssetService>(assets)) {
        own->UnloadAssetBundleManager();
        own->UnloadAssetService();
    }
    co_yield AssetBundleManager::InitAssetDatabase(AssetBundleManager::BaseDownloadingURL() + "AssetDatabase.manifest");
    if (const auto step = AssetBundleManager::LoadManifestExternal(PlatformName())) co_yield step;
    co_yield VersionInfo::Initialize();
}

void AskForRestart() {
    const auto restart = [] {
        if (Application::Get().platform != Platform::Android) return Application::Get().Quit();
        SystemManager::MainThreadTask.AddTaskInMainThread(Native::RestartApplication);
    };
    Log::Info("[ResourceUpdate] Installed; the update asks for a restart");
    DialogUtils::showConfirmDialog("The game resources have been updated. You need to restart the game.", restart,
                                   false);
}

void OfferRetry(const std::string& text, Action retry) {
    DefaultDialogUtils::ShowTxtDialog(text, true, std::move(retry), nullptr, true, false, true);
}

}  // namespace

ResourceUpdateDownloader::ResourceUpdateDownloader()
    : resourceUpdateModel(InstanceManager::GetModel<ResourceUpdateModel>()),
      resourceUpdateController(InstanceManager::GetController<ResourceUpdateController>()) {}

void ResourceUpdateDownloader::StartUpdate() {
    UpdateDownloader::StartUpdate();
    resourceUpdateModel->SetState(UPDATE_STATE::NONE);
    SetSizes(0, 0);
    resourceUpdateModel->addObserver(this);
    notifyResponse();
    CheckUpdate();
}

void ResourceUpdateDownloader::CheckUpdate(Callback complete) {
    const std::optional<FullConfig> plan = resourceUpdateModel->fullConfig;
    if (plan && (plan->ForceUpdate || IsCatalogueBehind(plan->MaxVersion))) return StartDownload();
    if (plan) Log::Error("当前AssetDatabase.manifest资源版本号大于等于最新版本号");
    if (complete) complete(false);
    if (plan) SystemManager::getInstance()->StartCoroutine(Resynchronise(plan->MaxVersion));
}

bool ResourceUpdateDownloader::IsCatalogueBehind(int version) const {
    return CatalogueVersion() >= 0 && CatalogueVersion() < version;
}

/// The version file and the catalogue in memory disagree: the asset root has changed since the catalogue was read. An
/// installation killed before its commit needs nothing here, since its repair marker makes the next plan a repair.
Routine ResourceUpdateDownloader::Resynchronise(int latestVersion) {
    co_yield WaitForSeconds(kResynchroniseSeconds);
    co_yield Reload();
    if (isDisposed_) co_return;
    IsCatalogueBehind(latestVersion) ? StartDownload() : Finish();
}

void ResourceUpdateDownloader::StartDownload() {
    FileUtils::CreateDirectory(resourceUpdateModel->DOWNLOAD_FOLDER);
    RestartDownload();
}

void ResourceUpdateDownloader::RestartDownload() {
    const ResourceUpdateModel& model = *resourceUpdateModel;
    if (model.fullConfig) SystemManager::getInstance()->StartCoroutine(Run(++run_, model.incConfig, *model.fullConfig));
}

Routine ResourceUpdateDownloader::Run(int run, std::optional<IncConfig> incremental, FullConfig full) {
    InstallTurn turn(InstallTurn::kMainResources);
    co_yield turn.Wait();
    Outcome outcome = Outcome::Failed;
    if (incremental) co_yield TryIncremental(run, *incremental, &outcome);
    if (outcome == Outcome::Failed && !IsSuperseded(run)) co_yield TryFull(run, full, &outcome);
    if (outcome != Outcome::Failed) co_yield Conclude(outcome);
}

Routine ResourceUpdateDownloader::TryIncremental(int run, IncConfig plan, Outcome* outcome) {
    bool succeeded = false;
    co_yield Fetch(run, plan, &succeeded);
    if (!succeeded) co_return;
    resourceUpdateModel->SetState(UPDATE_STATE::UNZIP);
    const PackageInstaller installer(*resourceUpdateModel);
    co_yield RunFileWork([installer, plan] { installer.Unpack(plan); }, &succeeded);
    if (succeeded && FileExists(installer.PatchListPath())) co_yield Patch(installer.PatchListPath(), &succeeded);
    if (succeeded) co_yield Install(false, outcome);
}

Routine ResourceUpdateDownloader::TryFull(int run, FullConfig plan, Outcome* outcome) {
    const Action retry(this, &ResourceUpdateDownloader::RestartDownload);
    resourceUpdateModel->incConfig.reset();
    bool succeeded = false;
    co_yield Fetch(run, plan, &succeeded);
    if (IsSuperseded(run)) co_return;
    if (!succeeded) co_return OfferRetry("Failed to verify CRC, please try again!", retry);
    resourceUpdateModel->SetState(UPDATE_STATE::UNZIP);
    const PackageInstaller installer(*resourceUpdateModel);
    co_yield RunFileWork([installer, plan] { installer.Unpack(plan); }, &succeeded);
    if (succeeded) co_yield Install(true, outcome);
    if (*outcome == Outcome::Failed && !IsSuperseded(run))
        OfferRetry("Failed to install the update, please try again!", retry);
}

/// Takes the package from the cache when it is the plan's, else downloads it.
Routine ResourceUpdateDownloader::Fetch(int run, PackagePlan plan, bool* fetched) {
    if (IsSuperseded(run)) co_return;
    resourceUpdateModel->SetState(UPDATE_STATE::NONE);
    SetSizes(0, 0);
    if (FileExists(plan.DownloadPath)) {
        co_yield CheckCachedPackage(plan, fetched);
        if (*fetched) co_return SetSizes(plan.Size, plan.Size);
    }
    const auto report = [this](UPDATE_STATE state, int done, int total, int speed) {
        resourceUpdateModel->SetNetWorkSpeed(speed);
        SetSizes(done, total);
        resourceUpdateModel->SetState(state);
    };
    co_yield DownloadPackage(plan, downloadingUpdateFre, report, [this, run] { return IsSuperseded(run); }, fetched);
}

Routine ResourceUpdateDownloader::Patch(std::string listPath, bool* patched) {
    ResourceUpdateModel& model = *resourceUpdateModel;
    model.SetState(UPDATE_STATE::MERGERES);
    const auto begin = [this, &model](const std::vector<std::string>& lines) {
        waitForMerageList = lines;
        model.SetMergeTotalCount(2 * CountOf(waitForMerageList));
        model.SetCurMergeCount(0);
    };
    const auto tick = [&model] { model.SetCurMergeCount(model.curMergeCount + 1); };
    co_yield ApplyPatchList(listPath, {.begin = begin, .tick = {this, tick}}, patched);
}

Routine ResourceUpdateDownloader::Install(bool isFull, Outcome* outcome) {
    const PackageInstaller installer(*resourceUpdateModel);
    const bool isCodeLoaded = InstanceManager::GetController<HotfixAssemblyController>()->HotFixMainAssembly != nullptr;
    const bool needsRestart = installer.AsksForRestart(isCodeLoaded);
    bool installed = false;
    co_yield RunFileWork([installer, isFull] { installer.Install(isFull); }, &installed);
    if (installed) *outcome = needsRestart ? Outcome::NeedsRestart : Outcome::Installed;
}

Routine ResourceUpdateDownloader::Conclude(Outcome outcome) {
    resourceUpdateModel->SetState(UPDATE_STATE::RELOAD);
    if (outcome == Outcome::NeedsRestart || ForceRestartAppAfterResourceUpgrade) co_return AskForRestart();
    co_yield NextFrame();
    co_yield Reload();
    Finish();
}

void ResourceUpdateDownloader::Finish() {
    resourceUpdateModel->SetState(UPDATE_STATE::REINIT);
    resourceUpdateModel->SetState(UPDATE_STATE::FINISH);
}

void ResourceUpdateDownloader::SetSizes(int done, int total) {
    resourceUpdateModel->SetTotalFileCount(total);
    resourceUpdateModel->SetSuccFileCount(done);
}

bool ResourceUpdateDownloader::isDownloading() const {
    const ResourceUpdateModel& model = *resourceUpdateModel;
    return model.TotalFileSize > 0 && std::int64_t{model.SuccFileSize} + model.ErrorFileSize < model.TotalFileSize;
}

bool ResourceUpdateDownloader::isErrorCompleted() const {
    const ResourceUpdateModel& model = *resourceUpdateModel;
    return model.TotalFileSize > 0 && model.ErrorFileSize > 0 &&
           std::int64_t{model.SuccFileSize} + model.ErrorFileSize == model.TotalFileSize;
}

void ResourceUpdateDownloader::Dispose() {
    const auto self = Shared(this);
    resourceUpdateModel->removeObserver(this);
    // The sizes of an abandoned download would keep the next downloader from starting.
    if (!isDisposed_ && run_ > 0 && isDownloading()) SetSizes(0, 0);
    UpdateDownloader::Dispose();
}

bool ResourceUpdateDownloader::WaitForUser() const {
    const Ref<PopManager> layer = PopManager::OfSystem();
    return layer && layer->FindFirstPopLayoutByName(ID_TIPS_DIALOG);
}

std::vector<TGameResVersion> ResourceUpdateDownloader::ParsesResForVersion(std::string_view text) {
    std::vector<TGameResVersion> versions;
    for (const std::string& part : Split(text, ",", SplitOptions::DropEmpty)) {
        const std::vector<std::string> fields = Split(part, ":");
        if (fields.size() != 2) continue;
        versions.push_back({static_cast<float>(Parse<int>(fields[0])), static_cast<float>(Parse<int>(fields[1]))});
    }
    return versions;
}

float ResourceUpdateDownloader::FindForceResourceVersion() const {
    const auto entry =
        std::ranges::find(gameResVerList, static_cast<float>(_versionNumber), &TGameResVersion::baseGameVersion);
    return entry == gameResVerList.end() ? -1 : entry->resForceVersion;
}

bool ResourceUpdateDownloader::CheckResourceCRC(std::string_view text) {
    if (text.empty()) return false;
    gameResVerList = ParsesResForVersion(text);
    return CatalogueVersion() > 0 && FindForceResourceVersion() > static_cast<float>(CatalogueVersion());
}

std::string ResourceUpdateDownloader::CONFIG_FILE_PATH() {
    return QZFrameConfig::Instance().AppStoragePath() + "ResourceUpdate.conf";
}

void ResourceUpdateDownloader::clearConfigFile() {
    RemoveFile(CONFIG_FILE_PATH());
}

}  // namespace qz
