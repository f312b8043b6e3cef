#pragma once

#include "client/app/ClientGameSystem.h"
#include "sdk/QZSDKEvents.h"

namespace qz {

/// The system manager of the first scene: before the framework's start-up it starts the outside services, the
/// content hosts, the client controller and the account platform, and its first stage is the loading stage.
class GameLauncherSystem : public ClientGameSystem {
    QZ_TYPE(GameLauncherSystem, ClientGameSystem, "QZClient.GameLauncherSystem")

public:
    void CloseSystem() override;

    void InitKavroSDK();
    void InitFrameResources() {}
    /// Logs the event in one line; push tokens and receipts show as "***".
    void _OnQZSDKGlobalEvent(const std::shared_ptr<IQZSDKEvent>& evt);

protected:
    void Update() override;
    void OnApplicationQuit() override;

    Routine Initialize() override;
    Routine EnterFirstStage() override;
};

}  // namespace qz
