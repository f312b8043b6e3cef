#pragma once

#include "client/hotfix/HotfixAssemblyController.h"
#include "frame/ui/stage/QZStage.h"

namespace qz {

/// Base of the update screen's stage: it says what is fetched and loaded, and hears how loading the game's code went.
/// An override of Awake or OnDestroy calls the base.
class ResourceUpdateStage : public QZStage {
    QZ_TYPE(ResourceUpdateStage, QZStage, "QZClient.ResourceUpdateStage")

public:
    virtual bool enableHotUpdate() { return true; }
    virtual std::vector<std::string> GetConfigNames() = 0;
    virtual HotfixAssemblyModel::Table HotfixAssembly() = 0;
    /// Gets the main assembly, or null when the table marks none.
    virtual void OnHotfixAssemblyLoaded(const Module* assembly) = 0;
    virtual void OnHotfixAssemblyLoadedFail(const std::string& reason) = 0;
    virtual void OnHotfixAssemblyLoadedStart() = 0;
    /// The folder of the configurations on the file service.
    virtual std::string ConfigFolderName() = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ListenToLoading();
};

}  // namespace qz
