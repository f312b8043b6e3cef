/*
 * Starts Adjust with the token from the application settings, then registers for global events to
 * pass push tokens on. Init answers at once, without waiting for an attribution.
 */
#include "sdk/proxies/QZAdjustProxy.h"

#include "sdk/QZSDKManager.h"

namespace qz {

using engine::AdjustService;

namespace {

void ForwardPushToken(const std::shared_ptr<IQZSDKEvent>& evt) {
    const auto push = Cast<EventPushToken>(evt);
    // Global events of other kinds end here, since the cast gives none for them.
    if (!push) return;
    engine::Console::Log("Adjust接收到push token");
    AdjustService::Get()->SetPushToken(push->token);
}

}  // namespace

void QZAdjustProxy::Init(QZProxyCallback callback) {
    // The delegate is read when an attribution arrives, so it may be set after Init.
    const auto onAttribution = [this](const engine::AdjustAttribution& attribution) {
        if (attributionChangedDelegate) attributionChangedDelegate(attribution);
    };
    AdjustService::Get()->Start({.appToken = QZSDKManager::Instance()->RequireAppSettings()->AdjustAppToken,
                                 .environment = AdjustService::Environment::Production,
                                 .logLevel = AdjustService::LogLevel::Info,
                                 .attributionChanged = ViaMainThread(onAttribution),
                                 .receiverName = "Adjust"});
    QZSDKManager::Instance()->RegisterGlobalEvent(ForwardPushToken);
    Answer(callback, true, "adjust init complete");
}

}  // namespace qz
