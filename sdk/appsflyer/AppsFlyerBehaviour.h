/*
 * Declares the two receivers of AppsFlyer's callbacks and the interface through which requests see
 * one of them. A callback enters AppsFlyerBehaviour as text, is kept in one of the two optional
 * maps if it is data, and leaves through the matching event. Requests read the maps first and
 * subscribe to the events only when there is nothing to take.
 */
#pragma once

#include "engine/scene/Script.h"
#include "engine/services/AppsFlyerService.h"

namespace qz {

/// What the requests use of the receiver: its last data, and its reports.
class IAppsFlyerBehaviour {
    QZ_INTERFACE(IAppsFlyerBehaviour, "QZSDK.IAppsFlyerBehaviour")

    virtual void GenerateUserInviteLink(const engine::TextMap& parameters) = 0;

    // None until the first readable report and again after ClearCacheData; each readable report
    // replaces the whole map. A map that is present but empty counts as no data for the requests.
    std::optional<engine::ValueMap> ConversionDataDictionary;
    std::optional<engine::ValueMap> AttributionDataDictionary;

    // Each kind of answer has a success and a failure event, and a request subscribes to both, so
    // a callback must end in one of the pair or the request goes on waiting.
    Event<const std::string&> OnInviteLinkGeneratedSuccess;
    Event<const std::string&> OnInviteLinkGeneratedFailure;
    Event<const engine::ValueMap&> OnConversionDataSuccess;
    // Raised for the client's own errors and also for conversion data that arrived but could not
    // be read.
    Event<const std::string&> OnConversionDataFailure;
    Event<const engine::ValueMap&> OnAppOpenAttributionSuccess;
    // Like its conversion counterpart, it also reports attribution data that could not be read.
    Event<const std::string&> OnAppOpenAttributionFailure;
};

/// Receives the AppsFlyer client's callbacks, keeps the data and passes it on.
class AppsFlyerBehaviour : public engine::Script,
                           public IAppsFlyerBehaviour,
                           public engine::IAppsFlyerConversionData,
                           public engine::IAppsFlyerUserInvite {
    QZ_TYPE(AppsFlyerBehaviour, engine::Script, "QZSDK.AppsFlyerBehaviour", IAppsFlyerBehaviour,
            engine::IAppsFlyerConversionData, engine::IAppsFlyerUserInvite)

public:
    /// The last one created.
    static Ref<AppsFlyerBehaviour> Instance();

    void GenerateUserInviteLink(const engine::TextMap& parameters) override;
    void ClearCacheData();

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void onInviteLinkGenerated(const std::string& link) override;
    void onInviteLinkGeneratedFailure(const std::string& error) override;
    // Store links are ignored: no event or request here takes them.
    void onOpenStoreLinkGenerated(const std::string& /*link*/) override {}

protected:
    void Awake() override;
};

/// A receiver that raises the conversion data as EventAppConversion. A deployment that wants the event places it.
class QZAppsFlyerObjectScript : public engine::Script, public engine::IAppsFlyerConversionData {
    QZ_TYPE(QZAppsFlyerObjectScript, engine::Script, "QZSDK.QZAppsFlyerObjectScript", engine::IAppsFlyerConversionData)

public:
    static void Describe(TypeBuilder<QZAppsFlyerObjectScript>& type);

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

    std::string devKey;
    std::string appID;
    std::string UWPAppID;
    std::string macOSAppID;
    bool isDebug = false;
    bool getConversionData = false;
};

}  // namespace qz
