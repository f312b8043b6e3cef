/*
 * Starts AIHelp with the application settings and reports completion through a handler brought to
 * the main thread.
 */
#include "sdk/proxies/QZAIHelpProxy.h"

#include "engine/services/AIHelpService.h"
#include "sdk/QZSDKManager.h"

namespace qz {

void QZAIHelpProxy::Init(QZProxyCallback callback) {
    const auto& settings = QZSDKManager::Instance()->RequireAppSettings();
    const auto service = engine::AIHelpService::Get();
    // The handler is set before Start, so that an early completion finds it.
    service->SetInitializedHandler(ViaMainThread([callback] {
        engine::Console::Log("AIHelp available");
        Answer(callback, true, "AIHelp init complete.");
    }));
    service->Start(settings->AIHelpAppKey, settings->AIHelpDomain, settings->AIHelpAppId());
}

}  // namespace qz
