#include "client/update/ResourceUpdateStage.h"

#include "client/app/AppClientController.h"
#include "client/config/ConfigModel.h"
#include "client/update/UpdateUtility.h"
#include "frame/core/event/EventCenter.h"
#include "frame/core/model/InstanceManager.h"

namespace qz {

void ResourceUpdateStage::Awake() {
    QZStage::Awake();
    InstanceManager::GetController<AppClientController>();
    ListenToLoading();
    UpdateUtility::AddConfigNames(GetConfigNames());
    ConfigModel::CG_Wexlo_Folder = ConfigFolderName();
    const auto model = InstanceManager::GetModel<HotfixAssemblyModel>();
    model->hotFixAssemblyData = HotfixAssembly();
    model->enableHotUpdate = enableHotUpdate();
}

void ResourceUpdateStage::ListenToLoading() {
    const auto listen = [this](const char* name, auto listener) {
        EventCenter::instance().listen(name, EventNotifyCallback(this, listener), this);
    };
    listen(HotfixAssemblyModel::HotFixAssemblyLoadedFail,
           [this](const EventListArgs& args) { OnHotfixAssemblyLoadedFail(args[0].ToString()); });
    listen(HotfixAssemblyModel::HotFixAssemblyLoadedSuccess, [this](const EventListArgs&) {
        InstanceManager::GetController<AppClientController>();
        OnHotfixAssemblyLoaded(InstanceManager::GetController<HotfixAssemblyController>()->HotFixMainAssembly);
    });
    listen(HotfixAssemblyModel::HotFixAssemblyLoadedStart,
           [this](const EventListArgs&) { OnHotfixAssemblyLoadedStart(); });
    listen(HotfixAssemblyModel::StartResourceUpdate,
           [](const EventListArgs&) { InstanceManager::GetModel<ConfigModel>(); });
}

void ResourceUpdateStage::OnDestroy() {
    QZStage::OnDestroy();
    EventCenter::instance().RemoveObserver(this);
}

}  // namespace qz
