/*
 * Turns a reconnect into a check for new resources. A lost connection only raises a flag in the
 * shared model; the next connect reads that flag, runs the check and lowers it, so a first connect
 * with no loss before it checks nothing. The check must pass the hot-update test and the interval
 * before it fetches the configuration, and the fetch's callback then decides whether the game is
 * entered again.
 */
#include "client/app/CheckResourceUpdateController.h"

#include "client/config/ConfigUpdateController.h"
#include "client/update/ResourceUpdateController.h"
#include "client/update/ResourceUpdateDownloader.h"
#include "client/update/UpdateUtility.h"
#include "frame/core/app/SystemManager.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/net/game/NetworkController.h"

namespace qz {

CheckResourceUpdateController::CheckResourceUpdateController()
    : networkCtrl(InstanceManager::GetController<NetworkController>()),
      checkModel(InstanceManager::GetModel<CheckResourcHotUpdateModel>()) {}

void CheckResourceUpdateController::OnConstructed() {
    QZController::OnConstructed();
    networkCtrl->OnConnectCallback += {this, &CheckResourceUpdateController::OnConnect};
    networkCtrl->OnDisConnectCallback += {this, &CheckResourceUpdateController::OnDisconnect};
}

void CheckResourceUpdateController::OnDisconnect(NetworkType /*netType*/) {
    checkModel->disconnectLastTime = true;
}

void CheckResourceUpdateController::OnConnect(NetworkType /*netType*/) {
    if (checkModel->disconnectLastTime) CheckResourceHotUpdate(true);
    checkModel->disconnectLastTime = false;
}

void CheckResourceUpdateController::CheckResourceHotUpdate(bool forceRestartApp) {
    if (!UpdateUtility::CanHotUpdate()) return;
    const DateTime now = DateTime::Now();
    // With the default of 43200 seconds (12 hours), a reconnect 3 hours after the last check stops
    // here. OnConnect lowers its flag all the same, so the check is not made up later: it takes
    // another loss and reconnect.
    if ((now - checkModel->lastCheckTime).TotalSeconds() <= checkModel->CheckMinSecondInterval) return;
    // Stamped before the fetch starts, so the interval runs whatever the fetch brings, and a
    // reconnect during the fetch does not start a second one.
    checkModel->lastCheckTime = now;
    InstanceManager::GetController<ConfigUpdateController>()->Dispose();
    const auto finish = [forceRestartApp](bool) {
        // The decision leaves the repair marker where it is, so the loading stage that this opens repairs too.
        if (InstanceManager::GetController<ResourceUpdateController>()->ParseUpdateVersion() == UpdateType::None)
            return;
        // Set ahead of EnterGame, so that the flag already holds when the game is entered again.
        ResourceUpdateDownloader::ForceRestartAppAfterResourceUpgrade = forceRestartApp;
        if (const auto& system = SystemManager::getInstance()) system->EnterGame();
    };
    UpdateUtility::UpdateConfigFileList({}, finish, [](bool) {});
}

void CheckResourceUpdateController::Dispose() {
    QZController::Dispose();
    // The same object and method pairs as in OnConstructed; a handler added there needs its
    // removal here.
    networkCtrl->OnConnectCallback -= {this, &CheckResourceUpdateController::OnConnect};
    networkCtrl->OnDisConnectCallback -= {this, &CheckResourceUpdateController::OnDisconnect};
}

}  // namespace qz
