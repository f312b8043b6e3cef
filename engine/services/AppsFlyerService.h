#pragma once

#include "engine/services/OutsideService.h"

namespace qz::engine {

/// Receives how the install, and the opening of the application, came about. The data is JSON text.
class IAppsFlyerConversionData {
    QZ_INTERFACE(IAppsFlyerConversionData, "Engine.IAppsFlyerConversionData")

    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

/// Receives generated links.
class IAppsFlyerUserInvite {
    QZ_INTERFACE(IAppsFlyerUserInvite, "Engine.IAppsFlyerUserInvite")

    virtual void onInviteLinkGenerated(const std::string& link) = 0;
    virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
    virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;
};

/// Attribution, in-app events and invite links. It calls its receivers on the main thread.
class AppsFlyerService : public OutsideService<AppsFlyerService> {
public:
    static constexpr std::string_view kName = "AppsFlyer";

    virtual void SetDebug(bool /*on*/) {}
    virtual void Init(const std::string& /*devKey*/, const std::string& /*appId*/,
                      const Ref<IAppsFlyerConversionData>& /*receiver*/) {}
    virtual void SetInviteOneLinkId(const std::string& /*id*/) {}
    virtual void Start() { ReportUnavailable(); }
    virtual bool IsInitialized() { return false; }

    virtual void SendEvent(const std::string& /*name*/, const TextMap& /*values*/) {}
    virtual void GenerateInviteLink(const TextMap& /*parameters*/, const Ref<IAppsFlyerUserInvite>& receiver) {
        receiver->onInviteLinkGeneratedFailure(UnavailableText());
    }

    virtual void DebugLog(std::string_view /*callbackName*/, const std::string& /*text*/) {}
    /// The members of the JSON object that a receiver was given. Throws JsonException for anything else.
    virtual ValueMap ToMap(const std::string& json);
};

}  // namespace qz::engine
