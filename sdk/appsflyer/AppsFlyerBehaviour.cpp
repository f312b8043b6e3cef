/*
 * Takes the texts that the AppsFlyer client hands back, turns the data ones into maps and passes
 * them on. AppsFlyerBehaviour stores a map and then raises an event that waiting requests listen
 * to, while QZAppsFlyerObjectScript keeps nothing and raises a global event or just logs. Both
 * read data through TryConvert, so a text that fails to parse becomes a logged failure and not an
 * exception inside the client's callback.
 */
#include "sdk/appsflyer/AppsFlyerBehaviour.h"

#include "engine/net/Url.h"
#include "sdk/QZSDKManager.h"

namespace qz {

using engine::AppsFlyerService;
using engine::Console;
using engine::ValueMap;

namespace {

// Awake assigns through the returned reference and Instance copies from it. As a function-local
// static it is built at first use, so it does not depend on the start-up order of other statics.
Ref<AppsFlyerBehaviour>& LastCreated() {
    static Immortal<Ref<AppsFlyerBehaviour>> receiver;
    return *receiver;
}

ValueMap LogAndConvert(std::string_view callbackName, const std::string& json) {
    AppsFlyerService::Get()->DebugLog(callbackName, json);
    return AppsFlyerService::Get()->ToMap(json);
}

// Takes the text in its final form, so the log and the listeners see the same string.
void LogAndReport(std::string_view callbackName, const std::string& text, const Event<const std::string&>& report) {
    AppsFlyerService::Get()->DebugLog(callbackName, text);
    report(text);
}

/// Data that cannot be read is logged and goes no further, with `failure` telling why: what leaves here reaches the
/// client's own callback.
std::optional<ValueMap> TryConvert(const std::string& callbackName, const std::string& json,
                                   std::string* failure = nullptr) try {
    return LogAndConvert(callbackName, json);
} catch (const std::exception& error) {
    const std::string text = "[AppsFlyer] " + callbackName + " could not read its data: " + error.what();
    Console::Error(text);
    // The pointer is optional because QZAppsFlyerObjectScript has no waiting requests to tell;
    // Receive passes one to fail them with this same text.
    if (failure) *failure = text;
    return std::nullopt;
}

// Data that cannot be read ends the waiting requests as failures: the client would only ever report it again.
void Receive(const std::string& callbackName, const std::string& json, std::optional<ValueMap>& cache,
             const Event<const ValueMap&>& report, const Event<const std::string&>& fail, const char* done) {
    std::string failure;
    std::optional<ValueMap> data = TryConvert(callbackName, json, &failure);
    // Leaving here keeps an earlier map in the cache, so one unreadable report does not discard
    // data that was read before.
    if (!data) return fail(failure);
    // Stored before the report, so a listener that looks at the cache while it handles the event
    // finds the map it is being told about.
    cache = std::move(data);
    report(*cache);
    Console::Log(done);
}

}  // namespace

// Until a first Awake has run, this is a Ref that nothing has assigned, so test it before use.
Ref<AppsFlyerBehaviour> AppsFlyerBehaviour::Instance() {
    return LastCreated();
}

void AppsFlyerBehaviour::Awake() {
    LastCreated() = this;
}

// Passes itself as the listener, so the answer comes back through onInviteLinkGenerated or
// onInviteLinkGeneratedFailure and from there to the events.
void AppsFlyerBehaviour::GenerateUserInviteLink(const engine::TextMap& parameters) {
    for (const auto& [key, value] : parameters) Console::Log("[Share]:" + key + "," + value);
    AppsFlyerService::Get()->GenerateInviteLink(parameters, this);
}

// After this a data request waits for the next report instead of finishing with the stored map.
// Subscriptions are untouched, so requests that already wait still get their answer.
void AppsFlyerBehaviour::ClearCacheData() {
    ConversionDataDictionary.reset();
    AttributionDataDictionary.reset();
}

void AppsFlyerBehaviour::onConversionDataSuccess(const std::string& conversionData) {
    Receive("onConversionDataSuccess", conversionData, ConversionDataDictionary, OnConversionDataSuccess,
            OnConversionDataFailure,
            "-----------------------------------onConversionDataSuccess---------------------------------");
}

void AppsFlyerBehaviour::onConversionDataFail(const std::string& error) {
    LogAndReport("onConversionDataFail", error, OnConversionDataFailure);
}

void AppsFlyerBehaviour::onAppOpenAttribution(const std::string& attributionData) {
    Receive("onAppOpenAttribution", attributionData, AttributionDataDictionary, OnAppOpenAttributionSuccess,
            OnAppOpenAttributionFailure,
            "-----------------------------------onAppOpenAttribution---------------------------------");
}

void AppsFlyerBehaviour::onAppOpenAttributionFailure(const std::string& error) {
    LogAndReport("onAppOpenAttributionFailure", error, OnAppOpenAttributionFailure);
}

// The link is unescaped before it is logged or reported, so "%3A" reaches the listeners as ":".
// They must not unescape it again.
void AppsFlyerBehaviour::onInviteLinkGenerated(const std::string& link) {
    LogAndReport("onInviteLinkGenerated", engine::UnescapeUrl(link), OnInviteLinkGeneratedSuccess);
}

void AppsFlyerBehaviour::onInviteLinkGeneratedFailure(const std::string& error) {
    LogAndReport("onInviteLinkGeneratedFailure", error, OnInviteLinkGeneratedFailure);
}

void QZAppsFlyerObjectScript::Describe(TypeBuilder<QZAppsFlyerObjectScript>& type) {
    type.Field("devKey", &QZAppsFlyerObjectScript::devKey);
    type.Field("appID", &QZAppsFlyerObjectScript::appID);
    type.Field("UWPAppID", &QZAppsFlyerObjectScript::UWPAppID);
    type.Field("macOSAppID", &QZAppsFlyerObjectScript::macOSAppID);
    type.Field("isDebug", &QZAppsFlyerObjectScript::isDebug);
    type.Field("getConversionData", &QZAppsFlyerObjectScript::getConversionData);
}

void QZAppsFlyerObjectScript::onConversionDataSuccess(const std::string& conversionData) {
    // The conversion serves only as a check here: the map is dropped and the event carries the
    // original JSON text. The log shows this callback as "didReceiveConversionData", not under the
    // method's name.
    if (!TryConvert("didReceiveConversionData", conversionData)) return;
    const auto evt = New<EventAppConversion>();
    evt->conversionData = conversionData;
    QZSDKManager::Instance()->RaiseGlobalEvent(evt);
}

void QZAppsFlyerObjectScript::onConversionDataFail(const std::string& error) {
    Console::Log(error + "<<< onConversionDataFail");
}

// Readable data is only logged; no event is raised for it, unlike conversion data.
void QZAppsFlyerObjectScript::onAppOpenAttribution(const std::string& attributionData) {
    if (TryConvert("onAppOpenAttribution", attributionData)) Console::Log(attributionData + "<<< attributionData");
}

void QZAppsFlyerObjectScript::onAppOpenAttributionFailure(const std::string& error) {
    AppsFlyerService::Get()->DebugLog("onAppOpenAttributionFailure", error);
    Console::Log(error + "<<< onAppOpenAttributionFailure");
}

}  // namespace qz
