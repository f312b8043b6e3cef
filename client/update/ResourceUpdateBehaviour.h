#pragma once

#include "client/config/ConfigModel.h"
#include "client/update/ResourceUpdateModel.h"
#include "client/update/UpdateUtility.h"
#include "frame/ui/view/QZViewBehaviour.h"

namespace qz {

/// Base of the update screen's view. It runs the configuration update, the resource update and the loading of the
/// game's code, and a subclass shows them through the hooks. An override of Start calls the base.
class ResourceUpdateBehaviour : public QZViewBehaviour {
    QZ_TYPE(ResourceUpdateBehaviour, QZViewBehaviour, "QZClient.ResourceUpdateBehaviour")

public:
    void StartConfigUpdate();
    /// Waits for the configuration update.
    void StartResourceUpdate();
    bool needUpdate() const { return UpdateUtility::CanHotUpdate(); }

    std::string CurVersion() const { return ConfigModel::CUR_VERSION(); }
    std::string PackageVersion() const { return ConfigModel::PACK_VERSION(); }

    bool configUpdateDone = false;

protected:
    void Start() override;

    virtual void OnConfigUpdateStart() {}
    /// Also called for a malformed version record. The base offers a retry.
    virtual void OnConfigRootUpdateFailed();
    virtual void OnConfigUpdateComplete() {}
    virtual void OnNoResourceUpdate() {}
    virtual void OnResourceUpdateStart() {}
    virtual void OnResourceUpdateComplete(bool /*result*/) {}
    /// Thirty times a second while a package is not all there. The speed is in KiB a second, the sizes in bytes.
    virtual void OnResourceUpdateProgress(float /*fraction*/, int /*speed*/, UPDATE_STATE /*state*/, int /*doneSize*/,
                                          int /*totalSize*/) {}
    /// The base offers to open the store page.
    virtual void ShowForceUpgradeApp();

private:
    Routine UpdateResources();
    Routine InstallPackage();
    Routine ReportProgress();
};

}  // namespace qz
