/*
 * Forwards events, revenue and attribution queries to the Adjust service and keeps no state of its
 * own; the attribution handler is stored in the Adjust proxy.
 */
#include "sdk/managers/QZAdjustManager.h"

#include "sdk/proxies/QZAdjustProxy.h"

namespace qz {

using engine::AdjustService;

// There is one handler at a time: a new one replaces the last.
void QZAdjustManager::SetAttributionChangedDelegate(AdjustService::AttributionHandler callback) {
    QZAdjustProxy::Instance()->attributionChangedDelegate = std::move(callback);
}

std::optional<engine::AdjustAttribution> QZAdjustManager::GetAttribution() {
    return AdjustService::Get()->GetAttribution();
}

void QZAdjustManager::TrackEvent(const std::string& eventName) {
    AdjustService::Get()->TrackEvent({.token = eventName});
}

// With none for `param` an empty map is sent, so the event carries no callback parameters.
void QZAdjustManager::TrackEvent(const std::string& eventName, const std::optional<engine::TextMap>& param) {
    AdjustService::Get()->TrackEvent({.token = eventName, .callbackParameters = param.value_or(engine::TextMap())});
}

void QZAdjustManager::TrackRevenue(const std::string& eventName, const std::string& transactionId, double amount,
                                   const std::string& currency) {
    // Designated initialisers must follow the order in which the service declares the fields, so
    // keep it when adding one.
    AdjustService::Get()->TrackEvent(
        {.token = eventName,
         .revenue = AdjustService::Revenue{.amount = amount, .currency = currency, .transactionId = transactionId}});
}

void QZAdjustManager::TrackAdRevenue(const std::string& source, const std::string& payload) {
    AdjustService::Get()->TrackAdRevenue(source, payload);
}

}  // namespace qz
