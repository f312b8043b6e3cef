/*
 * Decides from the version record between an incremental package, the full package, the store and
 * no update. The plans go into ResourceUpdateModel and the choice into UpdateNoticeDialogModel,
 * where the rest of the update picks them up. ParseUpdateVersion turns an exception from the
 * decision into None, so a caller must ask IsRecordMalformed to tell a bad record from nothing to
 * do. WaitForCompleted makes the decision anew and then waits for the download or the notice.
 */
#include "client/update/ResourceUpdateController.h"

#include "client/app/AppClientController.h"
#include "client/update/ResourceUpdateDownloader.h"
#include "engine/platform/Application.h"
#include "frame/assets/bundles/DownloadedBundles.h"
#include "frame/core/io/FileUtils.h"
#include "frame/core/log/Log.h"
#include "frame/core/model/InstanceManager.h"
#include "runtime/io/Path.h"
#include "runtime/text/Regex.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

ResourceUpdateModel& Plans() {
    return *InstanceManager::GetModel<ResourceUpdateModel>();
}

UpdateNoticeDialogModel& Notice() {
    return *InstanceManager::GetModel<UpdateNoticeDialogModel>();
}

/// Packages carry code, so they come over HTTPS and from below the base alone.
std::string PackageUrl(const std::string& base, const std::string& path) {
    // Finds a segment of exactly two dots, with dots and separators also in their percent-encoded
    // forms. "a/../b" and "a/%2E./b" match, while "a/v1..2.zip" does not, because its dots do not
    // fill a segment.
    constexpr std::string_view kParentSegment = R"((?i)(^|[/\\]|%2f|%5c)(\.|%2e){2}($|[/\\?#]|%2f|%5c))";
    const bool isBelowBase = !path.empty() && !path.starts_with('/') && !Regex(kParentSegment).Find(path);
    const std::string url = Path::Combine(base, path);
    if (!ToLower(base).starts_with("https://") || !isBelowBase)
        throw InvalidDataException("The package URL \"" + url + "\" is not HTTPS under \"" + base + "\"");
    return url;
}

// A group may come up several times, once for the full list and again for each patch list that has
// it.
std::vector<std::string> GroupNamesOf(const AddConfig& config) {
    std::vector<std::string> names;
    const auto take = [&](const std::vector<AddBundle>& entries) {
        for (const AddBundle& entry : entries) names.push_back(entry.GroupName);
    };
    if (config.fulls) take(*config.fulls);
    if (config.patchs) {
        for (const auto& [from, entries] : *config.patchs) take(entries);
    }
    return names;
}

/// The store address is opened by the system, which would as readily run another program for it: only a web page and
/// the store of the platform are offered.
bool IsStoreAddress(const std::string& url) {
    const std::string address = ToLower(url);
    if (address.starts_with("https://")) return true;
    if (engine::Application::Get().platform == engine::Platform::IOS)
        return address.starts_with("itms-apps://") || address.starts_with("itms-appss://");
    return address.starts_with("market://");
}

}  // namespace

ResourceUpdateController::ResourceUpdateController() : configModel(InstanceManager::GetModel<ConfigModel>()) {
    MaxRetryTimes = 1;
    MaxRetryDialog = 3;
}

std::shared_ptr<UpdateDownloader> ResourceUpdateController::CreateUpdateDownloader() {
    return New<ResourceUpdateDownloader>();
}

int ResourceUpdateController::ParseUpdateVersion() {
    // Cleared before deciding, so that a result of None leaves no main package plan from an
    // earlier call.
    Plans().fullConfig.reset();
    Plans().incConfig.reset();
    isRecordMalformed_ = false;
    try {
        return Decide();
    } catch (const Exception& error) {
        Log::Error("[ParseUpdateVersion] malformed version record: " + error.Message());
        // The full plan is stored before the incremental entry is looked at, so it may already be
        // set when that entry proves malformed.
        Plans().fullConfig.reset();
        Plans().addConfig.reset();
        isRecordMalformed_ = true;
        return UpdateType::None;
    }
}

int ResourceUpdateController::Decide() {
    // Comes before the early returns below, so the optional groups are planned even when the main
    // resources are up to date.
    ParseAddConfig();
    const auto record = InstanceManager::GetModel<ResourceVersion>();
    if (record->versionName().empty()) {
        Log::Error("[ParseUpdateVersion] remote version.versionName is empty");
        return UpdateType::None;
    }
    // Asked before the versions are compared, since lost bundles need a repair even if the
    // installed version is the newest.
    if (AppClientController::IsRepairLostBundle()) return PlanPackages(*record, true);
    // With 12 installed, a record of 12 or 11 changes nothing and 13 goes on. The assembly check
    // below thus matters only for a newer record.
    if (Build::resourceVersionCode() >= record->versionCode()) return UpdateType::None;
    if (Build::assemblyVersionName() != record->assemblyVersion()) return AskForStoreUpgrade(record->updateUrl());
    return PlanPackages(*record, false);
}

// An empty or refused address gives None rather than an exception, so the application carries on
// without an update.
int ResourceUpdateController::AskForStoreUpgrade(const std::string& updateUrl) {
    if (updateUrl.empty()) {
        Log::Error("[ParseUpdateVersion] version.updateUrl is empty");
        return UpdateType::None;
    }
    if (!IsStoreAddress(updateUrl)) {
        Log::Error("[ParseUpdateVersion] version.updateUrl is neither an HTTPS address nor one of the store's");
        return UpdateType::None;
    }
    Notice().packageUpdateUrl = updateUrl;
    return Announce(UpdateType::StoreMode);
}

int ResourceUpdateController::PlanPackages(const ResourceVersion& record, bool isRepair) {
    const int base = Build::packageVersionCode();
    // A repair counts from the application package and not from what is installed. With base 10,
    // installed 12 and record 15 it goes from 10 to 15, an ordinary update from 12 to 15.
    const int from = isRepair ? base : Build::resourceVersionCode();
    const int to = record.versionCode();
    FileUtils::CreateDirectory(Plans().DOWNLOAD_FOLDER);
    Plans().fullConfig =
        FullConfig{PlanPackage(record.patchFullAssets(), "full_resource.zip"), base, from, to, isRepair};

    // Patches are looked up by the name of the installed version. A repair never takes one, and a
    // version without an entry gets the full package. The full plan above is made in either case.
    const auto patch = isRepair ? std::nullopt : record.patchVersions().GetPatchVersion(Build::resourceVersionName());
    if (!patch) return Announce(UpdateType::FullMode);
    Plans().incConfig = IncConfig{PlanPackage(*patch, "inc_resource.zip"), base, from, to};
    return Announce(UpdateType::IncMode);
}

int ResourceUpdateController::Announce(int type) {
    // Must be set before UpdateVersion, which reads it.
    Notice().updateType = type;
    UpdateVersion();
    return type;
}

// PackageUrl throws for a bad address, and nothing on the way to ParseUpdateVersion catches it:
// one such entry, even of an optional group, makes the whole record malformed.
PackagePlan ResourceUpdateController::PlanPackage(const PatchVersion& entry, const std::string& fileName) const {
    return {.Url = PackageUrl(configModel->hotupdateUrl, entry.downloadUrl()),
            .Crc = entry.crc(),
            .Size = entry.size(),
            .DownloadPath = Plans().DOWNLOAD_FOLDER + fileName};
}

void ResourceUpdateController::ParseAddConfig() {
    const Json groups = InstanceManager::GetModel<ResourceVersion>()->Record()["addBundles"];
    if (groups.IsNull()) return;
    // Built aside and moved into the model at the end, so an exception halfway never leaves half
    // of the groups there. A list missing from the record stays unset, which differs from an empty
    // one.
    AddConfig config;
    if (const Json full = groups.Members().GetOr("full"); !full.IsNull()) config.fulls = ParseGroups(full, "add_full");
    if (const Json patch = groups["patch"]; !patch.IsNull()) {
        config.patchs.emplace();
        for (const auto& [from, entries] : patch.Members()) config.patchs->Set(from, ParseGroups(entries, "add_patch"));
    }
    NameAssetGroups(GroupNamesOf(config));
    Plans().addConfig = std::move(config);
}

std::vector<AddBundle> ResourceUpdateController::ParseGroups(const Json& entries, const std::string& prefix) const {
    std::vector<AddBundle> groups;
    for (const Json& entry : entries.Items()) {
        const Json nameNode = entry.At("GroupName");
        // A name that is no text is a malformed record, as for any member of the wrong type.
        const std::string name = nameNode.IsNull() ? "" : nameNode.AsText();
        if (AddBundle::IsValidGroupName(name)) {
            // The name becomes part of a file name, hence the check before it: "add_full" and "hd"
            // give "add_full_hd.zip". An entry with an invalid name is skipped and the others are
            // kept.
            groups.push_back({PlanPackage(PatchVersion(entry), prefix + "_" + name + ".zip"), name});
        } else {
            Log::Error("[ParseAddConfig] invalid GroupName " + nameNode.Dump());
        }
    }
    return groups;
}

// Store mode has no download to wait for. The flag set here lets WaitForCompleted return on its
// first pass.
void ResourceUpdateController::UpdateVersion() {
    if (Notice().updateType == UpdateType::StoreMode) Notice().isSkipUpdate = true;
}

Routine ResourceUpdateController::WaitForCompleted() {
    const auto notice = InstanceManager::GetModel<UpdateNoticeDialogModel>();
    // Comes before the parse, which writes its choice into the same model.
    notice->initData();
    const int type = ParseUpdateVersion();
    const bool hasPackage = type == UpdateType::IncMode || type == UpdateType::FullMode;
    if (!hasPackage && type != UpdateType::StoreMode) co_return;
    while (true) {
        if (hasPackage && isDownloading()) {
            co_yield UpdateController::WaitForCompleted();
            co_return;
        }
        // The exchange uses the flag up, so that a skip ends one wait and is not carried into the
        // next.
        if (std::exchange(notice->isSkipUpdate, false) || (hasPackage && isSuccessCompleted())) co_return;
        co_yield WaitForEndOfFrame();
    }
}

}  // namespace qz
