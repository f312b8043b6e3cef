/*
 * Starts the outside services ahead of the framework and leads the first scene to the loading
 * stage. Initialize registers for SDK events, fills the content-host model from the launcher
 * settings, creates the controllers and then hands over to the base class's routine. After that
 * Update drives the SDK each time the base class has been updated. SDK events come back through
 * one handler, which logs the kinds it knows and passes purchase results on to the event centre.
 */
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

/// The event as the class of its type; none for another class that claims that type.
template <class T>
const T* As(const std::shared_ptr<IQZSDKEvent>& evt) {
    // Tests the object's real class, not a type field. The pointer is borrowed from the shared one
    // and is good only while that lives.
    return dynamic_cast<const T*>(evt.get());
}

}  // namespace

Routine GameLauncherSystem::Initialize() {
    const auto& sdk = QZSDKManager::Instance();
    // Registered before Init, so events raised during the SDK's start are not missed.
    sdk->RegisterGlobalEvent({this, &GameLauncherSystem::_OnQZSDKGlobalEvent});
    sdk->Init([](bool, const std::string&) { Console::Log("QZSDK Init Complete"); });

    const auto settings = LauncherSettings::Load();
    const auto cdn = InstanceManager::GetModel<CDNModel>();
    cdn->CDN1 = settings->cdnHost;
    cdn->OriginSite = settings->originSite;
    cdn->resourceUrl = "https://" + settings->originSite + "/ClientResources/";
    cdn->NetTestSpeedUrl = "https://" + settings->originSite + "/ClientResources/init.bin";

    // Must follow the model's values above: this creates AppClientController, which starts the
    // content-host probe.
    InitKavroSDK();
    InstanceManager::GetController<AppDebugController>();
    // Hands on the base routine without co_yield, so this is a plain function and everything above
    // runs at the call, before the routine's first step. A co_yield added here would make it a
    // coroutine, in which this return does not compile.
    return ClientGameSystem::Initialize();
}

void GameLauncherSystem::InitKavroSDK() {
    InstanceManager::GetController<AppClientController>();
    // The "False" is fixed text, not read from the argument below, so the two have to be changed
    // together.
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
    // Set up before the stage is shown, so the language data is there when LoadingStage opens.
    FixedLanguageUtility::InitData();
    co_yield WaitForSeconds(0.5f);
    showStage<LoadingStage>("LoadingStage", false);
}

void GameLauncherSystem::OnApplicationQuit() {
    // These hooks are static and would outlive this object; clearing them lets go of whatever they
    // hold.
    Text_MultiLan::OnAwake = nullptr;
    RichText_MultiLan::OnAwake = nullptr;
}

void GameLauncherSystem::_OnQZSDKGlobalEvent(const std::shared_ptr<IQZSDKEvent>& evt) {
    // The first class that matches ends the handler, and an event of a class not listed passes
    // without a log line.
    if (!evt) return;
    if (As<EventPushToken>(evt)) return Console::Log(std::string("Reveived Cloud Message Token: ") + kHidden);
    if (const auto message = As<EventPushMessage>(evt))
        return Console::Log("Reveived Cloud Message Data: " + message->from);
    if (const auto purchase = As<EventPurchaseResult>(evt)) {
        const QZPurchaseProduct& product = purchase->product;
        Console::Log("Reveived PurchasResult: " + product.productID + " receipt: " + kHidden +
                     " transactionID: " + product.transactionID);
        // Listeners get the event itself, not the masked log text.
        return EventCenter::Trigger("QZSDKEventType.PurchaseResult", evt);
    }
    if (const auto failed = As<EventPurchaseFailed>(evt))
        return Console::Log("Reveived PurchasFailed: " + Value(failed->reason).ToString());
    if (const auto logout = As<EventLogout>(evt)) return Console::Log("Reveived Logout: " + logout->result);
}

}  // namespace qz
