#pragma once

#include "client/config/UpdateDownloader.h"
#include "client/update/ResourceUpdateModel.h"
#include "runtime/Routine.h"

namespace qz {

class ResourceUpdateController;

/// The resource version that a base version of the game must have at least.
struct TGameResVersion {
    float baseGameVersion = -1;
    float resForceVersion = -1;
};

/// Carries out the plans of the ResourceUpdateModel: it downloads and installs a package, and then reloads the
/// catalogue or asks for a restart. When the incremental package fails, the full one follows; when that fails, the
/// user is offered a retry.
class ResourceUpdateDownloader : public UpdateDownloader {
    QZ_TYPE(ResourceUpdateDownloader, UpdateDownloader, "QZClient.ResourceUpdateDownloader")

public:
    static constexpr const char* ID_TIPS_DIALOG = "UpdateNewVersionDialogBehaviour";
    /// Makes every installation ask for a restart.
    static inline bool ForceRestartAppAfterResourceUpgrade = false;

    ResourceUpdateDownloader();

    void StartUpdate() override;
    /// `complete` gets false when there is no plan, or the catalogue is already as new as the plan's.
    void CheckUpdate(Callback complete = nullptr);
    void StartDownLoadResource() { StartDownload(); }
    void StartDownload();
    /// A download that is under way gives way to the new one.
    void RestartDownload();

    bool isSuccessCompleted() const override { return resourceUpdateModel->State == UPDATE_STATE::FINISH; }
    bool isErrorCompleted() const override;
    bool isDownloading() const override;
    /// Ends a download. A package that is being installed is still finished.
    void Dispose() override;

    // For the game's code.
    bool WaitForUser() const;
    int versionNumber() const { return _versionNumber; }
    /// 102030405 gives 120.
    void SetVersionNumber(int verCode) { _versionNumber = verCode / 100'000 % 1000 + verCode / 100'000'000 * 100; }
    /// Reads "120:7,130:9". Throws FormatException for a field that is no integer.
    static std::vector<TGameResVersion> ParsesResForVersion(std::string_view text);
    /// -1 when `gameResVerList` has none for versionNumber.
    float FindForceResourceVersion() const;
    /// Whether the text demands newer resources than the catalogue's.
    bool CheckResourceCRC(std::string_view text);
    static std::string CONFIG_FILE_PATH();
    static void clearConfigFile();

    std::vector<TGameResVersion> gameResVerList;

private:
    enum class Outcome { Failed, Installed, NeedsRestart };

    static constexpr float downloadingUpdateFre = 0.1f;

    bool IsCatalogueBehind(int version) const;
    Routine Resynchronise(int latestVersion);
    Routine Run(int run, std::optional<IncConfig> incremental, FullConfig full);
    Routine TryIncremental(int run, IncConfig plan, Outcome* outcome);
    Routine TryFull(int run, FullConfig plan, Outcome* outcome);
    Routine Fetch(int run, PackagePlan plan, bool* fetched);
    Routine Patch(std::string listPath, bool* patched);
    Routine Install(bool isFull, Outcome* outcome);
    Routine Conclude(Outcome outcome);
    void Finish();
    bool IsSuperseded(int run) const { return isDisposed_ || run != run_; }
    void SetSizes(int done, int total);

    const std::shared_ptr<ResourceUpdateModel> resourceUpdateModel;
    /// Weak, since it owns this downloader.
    const Ref<ResourceUpdateController> resourceUpdateController;
    std::vector<std::string> waitForMerageList;
    int _versionNumber = 0;
    /// The number of the latest start.
    int run_ = 0;
};

}  // namespace qz
