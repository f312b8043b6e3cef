#pragma once

#include "client/update/ResourceUpdateModel.h"
#include "client/update/ResourceVersion.h"
#include "frame/core/model/QZController.h"
#include "runtime/Routine.h"

namespace qz {

/// Downloads the optional asset groups of the version record when the game asks for them. The file "<group>.txt" in
/// the asset root holds the version name that a group was last brought to.
class AdditionAssetDownloadController : public QZController {
    QZ_TYPE(AdditionAssetDownloadController, QZController, "QZClient.AdditionAssetDownloadController")

public:
    using ProgressCallback = Delegate<void(float)>;
    using FinishCallback = Delegate<void(bool)>;

    std::shared_ptr<ResourceUpdateModel> resourceUpdateModel() const;
    std::shared_ptr<ResourceVersion> version() const;

    bool IsAdditionAssetDownloaded(const std::string& addAssetGroup) const;
    /// Patches the group when the record has patches from its installed version, else fetches it whole. `progress`
    /// runs from 0 to 1, and `finish` is called once. After a failed patch the next call fetches the group whole.
    void DownloadAdditionAsset(const std::string& addAssetGroup, ProgressCallback progress, FinishCallback finish);
    void Clear() {}

private:
    Routine Download(std::string group, ProgressCallback progress, FinishCallback finish);
    Routine BringUpToDate(std::string group, ProgressCallback progress, bool* succeeded);
};

}  // namespace qz
