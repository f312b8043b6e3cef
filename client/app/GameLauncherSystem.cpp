#include "client/app/GameLauncherSystem.h"

#include "client/app/AppClientController.h"
#include "client/config/CDNController.h"
#include "client/launcher/FixedLanguageUtility.h"
#include "client/launcher/LauncherSettings.h"
#include "client/launcher/LoadingStage.h"
#include "client/launcher/MultiLanComponents.h"
#include "frame/core/event/EventCenter.h"
#include "frame/core/log/Log.h"
#include "frame/core/model/InstanceManager.h"
#include "sdk/QZSDKManager.h"
#include "sdk/platform/KavroSDKInterface.h"

namespace qz {

using engine::Console;

namespace {

/// What stands in the log for a value that must not be written there.
constexpr const char* kHidden = "***";

}  // namespace

Routine GameLauncherSystem::Initialize() {
    const auto& sdk = QZSDKManager::Instance();
    sdk->RegisterGlobalEvent({this, &GameLauncherSystem::_OnQZSDKGlobalEvent});
    sdk->Init([](bool, const std::string&) { Console::Log("QZSDK Init Complete"); });

    const auto settings = LauncherSettings::Load();
    const auto cdn = InstanceManager::GetModel<CDNModel>();
    cdn->CDN1 = settings->cdnHost;
    cdn->OriginSite = settings->originSite;
    cdn->resourceUrl = "https://" + settings->originSite + "/ClientResources/";
    cdn->NetTestSpeedUrl = "https://" + settings->originSite + "/ClientResources/init.bin";

    InitKavroSDK();
    InstanceManager::GetController<AppDebugController>();
    return ClientGameSystem::Initialize();
}

void GameLauncherSystem::InitKavroSDK() {
    InstanceManager::GetController<AppClientController>();
    Log::Warn("Kavrosandbox环境：False");
    KavroSDKInterface::GetInstance()->Init(false);
}

void GameLauncherSystem::Update() {
    ClientGameSystem::Update();
    QZSDKManager::Instance()->Update();
}

void GameLauncherSystem::CloseSystem() {
    QZSDKManager::Instance()->Dispose();
    ClientGameSystem::CloseSystem();
}

Routine GameLauncherSystem::EnterFirstStage() {
    co_yield ClientGameSystem::EnterFirstStage();
    FixedLanguageUtility::InitData();
    co_yield WaitForSeconds(0.5f);
    showStage<LoadingStage>("LoadingStage", false);
}

void GameLauncherSystem::OnApplicationQuit() {
    Text_MultiLan::OnAwake = nullptr;
    RichText_MultiLan::OnAwake = nullptr;
}

void GameLauncherSystem::_OnQZSDKGlobalEvent(const std::shared_ptr<IQZSDKEvent>& evt) {
    if (!evt) return;
    switch (evt->type()) {
        case QZSDKEventType::PushTokenReceived:
            return Console::Log(std::string("Reveived Cloud Message Token: ") + kHidden);
        case QZSDKEventType::PushMessageReceived:
            return Console::Log("Reveived Cloud Message Data: " +
                                std::dynamic_pointer_cast<EventPushMessage>(evt)->from);
        case QZSDKEventType::PurchaseResult: {
            const QZPurchaseProduct& product = std::dynamic_pointer_cast<EventPurchaseResult>(evt)->product;
            Console::Log("Reveived PurchasResult: " + product.productID + " receipt: " + kHidden +
                         " transactionID: " + product.transactionID);
            return EventCenter::Trigger("QZSDKEventType.PurchaseResult", evt);
        }
        case QZSDKEventType::PurchaseFailed:
            return Console::Log("Reveived PurchasFailed: " +
                                Value(std::dynamic_pointer_cast<EventPurchaseFailed>(evt)->reason).ToString());
        case QZSDKEventType::Logout:
            return Console::Log("Reveived Logout: " + std::dynamic_pointer_cast<EventLogout>(evt)->result);
        default: return;
    }
}

}  // namespace qz
