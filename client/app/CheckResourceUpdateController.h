#pragma once

#include "frame/core/model/QZController.h"
#include "frame/core/model/QZModel.h"
#include "frame/net/game/NetworkType.h"
#include "runtime/text/DateTime.h"

namespace qz {

class NetworkController;

class CheckResourcHotUpdateModel : public QZModel {
    QZ_TYPE(CheckResourcHotUpdateModel, QZModel, "QZClient.CheckResourcHotUpdateModel")

public:
    /// On the local clock. At first the model's creation, so that the first check comes an interval after start-up.
    DateTime lastCheckTime = DateTime::Now();
    /// Seconds.
    float CheckMinSecondInterval = 43200;
    /// Set when a connection was lost.
    bool disconnectLastTime = false;
};

/// After a lost connection has come back, fetches the remote configuration again, at most once an interval, and
/// re-enters the game through the loading stage when the version record then asks for an update.
class CheckResourceUpdateController : public QZController {
    QZ_TYPE(CheckResourceUpdateController, QZController, "QZClient.CheckResourceUpdateController")

public:
    CheckResourceUpdateController();

    void OnConnect(NetworkType netType);
    void OnDisconnect(NetworkType netType);
    void CheckResourceHotUpdate(bool forceRestartApp);
    void Dispose() override;

    std::shared_ptr<NetworkController> networkCtrl;
    std::shared_ptr<CheckResourcHotUpdateModel> checkModel;

protected:
    /// Listens to the connection, holding the controller weakly.
    void OnConstructed() override;
};

}  // namespace qz
