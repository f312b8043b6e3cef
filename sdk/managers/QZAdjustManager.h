#pragma once

#include "engine/services/AdjustService.h"
#include "sdk/QZSDKManagerBase.h"

namespace qz {

/// Adjust's events, revenue and attribution. Main thread only.
class QZAdjustManager : public QZSDKManagerBase<QZAdjustManager> {
    QZ_TYPE(QZAdjustManager, Object, "QZSDK.QZAdjustManager")

public:
    /// The Adjust proxy calls it, on the main thread, with each change of the attribution.
    void SetAttributionChangedDelegate(engine::AdjustService::AttributionHandler callback);
    /// None while the service does not know it.
    std::optional<engine::AdjustAttribution> GetAttribution();
    /// `eventName` is the event's token.
    void TrackEvent(const std::string& eventName);
    /// Each pair of `param` goes as a callback parameter, in the map's order.
    void TrackEvent(const std::string& eventName, const std::optional<engine::TextMap>& param);
    void TrackRevenue(const std::string& eventName, const std::string& transactionId, double amount,
                      const std::string& currency);
    void TrackAdRevenue(const std::string& source, const std::string& payload);
};

}  // namespace qz
