/*
 * Takes the update screen from the configuration through the resource package to the loading of
 * the game's code. The resource routine may be started early, since it polls configUpdateDone each
 * frame before it decides anything. During an installation a second coroutine samples the shared
 * ResourceUpdateModel and feeds the progress hook, while the first waits for the controller. A
 * store upgrade or a malformed record ends the routine without loading the code; its other
 * branches lead to LoadGameCode.
 */
#include "client/update/ResourceUpdateBehaviour.h"

#include "client/config/ConfigUpdateController.h"
#include "client/hotfix/HotfixAssemblyController.h"
#include "client/update/ResourceUpdateController.h"
#include "frame/core/event/EventCenter.h"
#include "frame/core/log/Log.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/ui/dialog/DialogUtils.h"

namespace qz {
namespace {

constexpr float kProgressSeconds = 1.0f / 30;

void LoadGameCode() {
    InstanceManager::GetController<HotfixAssemblyController>()->LoadAssemblies();
}

}  // namespace

void ResourceUpdateBehaviour::Start() {
    QZViewBehaviour::Start();
    EventCenter::instance().listen(ConfigUpdateController::ConfigRootUpdateFailed,
                                   Action(this, &ResourceUpdateBehaviour::OnConfigRootUpdateFailed), this);
}

void ResourceUpdateBehaviour::StartConfigUpdate() {
    // The outcome is ignored: the waiting resource routine goes on either way. The flag is set
    // before the hook, so an override already sees it as true.
    const auto finish = [this](bool) {
        configUpdateDone = true;
        OnConfigUpdateComplete();
    };
    UpdateUtility::UpdateConfigFileList({}, {this, finish}, {this, [this](bool) { OnConfigUpdateStart(); }});
}

void ResourceUpdateBehaviour::OnConfigRootUpdateFailed() {
    const auto retry = [this] {
        InstanceManager::GetController<ConfigUpdateController>()->Dispose();
        StartConfigUpdate();
    };
    DialogUtils::showConfirmDialog("Network Error, please retry!", Action(this, retry));
}

void ResourceUpdateBehaviour::ShowForceUpgradeApp() {
    Log::Info("[ResourceUpdate] The application package is outdated; the store has the new one at {0}",
              InstanceManager::GetModel<UpdateNoticeDialogModel>()->packageUpdateUrl);
    // The address is read again when the user confirms, not captured when the dialog opens.
    DialogUtils::showConfirmDialog("App Upgrade", [] {
        engine::Application::Get().OpenURL(InstanceManager::GetModel<UpdateNoticeDialogModel>()->packageUpdateUrl);
    });
}

void ResourceUpdateBehaviour::StartResourceUpdate() {
    StartCoroutine(UpdateResources());
}

Routine ResourceUpdateBehaviour::UpdateResources() {
    while (!configUpdateDone) co_yield NextFrame();
    EventCenter::Trigger(HotfixAssemblyModel::StartResourceUpdate);
    if (!needUpdate()) co_return LoadGameCode();

    const auto controller = InstanceManager::GetController<ResourceUpdateController>();
    const int type = controller->ParseUpdateVersion();
    if (controller->IsRecordMalformed()) {
        // A retry fetches the record again, and the update goes on from there.
        configUpdateDone = false;
        // Needs the flag cleared first; otherwise the new routine would skip its wait and parse
        // the same record again.
        StartResourceUpdate();
        OnConfigRootUpdateFailed();
    } else if (type == UpdateType::IncMode || type == UpdateType::FullMode) {
        co_yield InstallPackage();
    } else if (type == UpdateType::StoreMode) {
        ShowForceUpgradeApp();
    } else {
        OnNoResourceUpdate();
        LoadGameCode();
    }
}

Routine ResourceUpdateBehaviour::InstallPackage() {
    // The result goes to the hook alone. The game code is loaded after a failed update too, with
    // the resources then in place.
    const auto complete = [this](bool result) {
        OnResourceUpdateComplete(result);
        LoadGameCode();
    };
    const auto controller = InstanceManager::GetController<ResourceUpdateController>();
    controller->InitDownloader({this, complete}, {this, [this](bool) { OnResourceUpdateStart(); }}, true);
    controller->StartUpdate();
    StartCoroutine(ReportProgress());
    co_yield controller->WaitForCompleted();
}

Routine ResourceUpdateBehaviour::ReportProgress() {
    // The loop relies on the order of UPDATE_STATE: the states before RELOAD are those in which
    // progress may still be reported.
    const auto model = InstanceManager::GetModel<ResourceUpdateModel>();
    // Silent once all bytes are in, but still there in case the full package has to follow.
    while (model->State < UPDATE_STATE::RELOAD) {
        const int done = model->SuccFileSize;
        const int total = model->TotalFileSize;
        // With 50 of 200 bytes the hook gets 0.25, and with 200 of 200 it is not called. An
        // unknown total of 0 is reported as a fraction of 0, which also avoids the division.
        if (total <= 0 || done != total) {
            const float fraction = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0;
            OnResourceUpdateProgress(fraction, model->netWork_Speed, model->State, done, total);
        }
        co_yield WaitForSeconds(kProgressSeconds);
    }
}

}  // namespace qz
