#pragma once

#include "client/config/ConfigModel.h"
#include "client/config/UpdateController.h"
#include "client/update/ResourceUpdateModel.h"
#include "client/update/ResourceVersion.h"

namespace qz {

/// Decides from the version record how the installed resources are brought up to date, and drives that update.
class ResourceUpdateController : public UpdateController {
    QZ_TYPE(ResourceUpdateController, UpdateController, "QZClient.ResourceUpdateController")

public:
    ResourceUpdateController();

    bool IsUpdateAvailable() const { return false; }
    /// Gives an UpdateType and replaces the plans of the ResourceUpdateModel. The repair marker asks for the full
    /// package, and stays until that is installed. A malformed record is logged, and gives None and no plans.
    int ParseUpdateVersion();
    /// Whether that was the reason of the last decision.
    bool IsRecordMalformed() const { return isRecordMalformed_; }
    /// Reads the optional asset groups, when the record has any. Throws for a malformed one.
    void ParseAddConfig();
    void UpdateVersion();
    Routine WaitForCompleted() override;

protected:
    std::shared_ptr<UpdateDownloader> CreateUpdateDownloader() override;

private:
    int Decide();
    int AskForStoreUpgrade(const std::string& updateUrl);
    int PlanPackages(const ResourceVersion& record, bool isRepair);
    int Announce(int type);
    PackagePlan PlanPackage(const PatchVersion& entry, const std::string& fileName) const;
    std::vector<AddBundle> ParseGroups(const Json& entries, const std::string& prefix) const;

    const std::shared_ptr<ConfigModel> configModel;
    bool isRecordMalformed_ = false;
};

}  // namespace qz
