#pragma once

#include "engine/services/OutsideService.h"
#include "sdk/QZSDKManagerBase.h"

namespace qz {

/// Sends each analytics event to Firebase, when its proxy found it available, and to AppsFlyer, when its client has
/// been initialised. Without either, nothing is sent and nothing is reported. Main thread only.
class QZAnalyticsManager : public QZSDKManagerBase<QZAnalyticsManager> {
    QZ_TYPE(QZAnalyticsManager, Object, "QZSDK.QZAnalyticsManager")

public:
    void LoginEvent();
    void CustomEvent(const std::string& name);
    void CustomEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
    void CustomEvent(const std::string& name, const std::string& parameterName, double parameterValue);
    void CustomEvent(const std::string& name, const std::string& parameterName, std::int32_t parameterValue);
    void CustomEvent(const std::string& name, const std::string& parameterName, std::int64_t parameterValue);
    /// Firebase gets integers, reals and texts by the values' exact types, and anything else as its text; AppsFlyer
    /// gets every value as its text. No value may be none.
    void CustomEvent(const std::string& name, const engine::ValueMap& data);
};

}  // namespace qz
