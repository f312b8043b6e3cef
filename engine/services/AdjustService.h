#pragma once

#include "engine/services/OutsideService.h"

namespace qz::engine {

/// Which advertisement the install is credited to.
struct AdjustAttribution {
    std::string trackerToken;
    std::string network;
    std::string campaign;
};

/// Attribution and revenue tracking.
class AdjustService : public OutsideService<AdjustService> {
public:
    static constexpr std::string_view kName = "Adjust";

    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Debug, Info, Warning, Error };
    using AttributionHandler = Delegate<void(const AdjustAttribution&)>;

    struct Config {
        std::string appToken;
        Environment environment = Environment::Sandbox;
        LogLevel logLevel = LogLevel::Error;
        AttributionHandler attributionChanged;
        /// The scene object through which the library reaches the handler.
        std::string receiverName;
    };

    struct Revenue {
        double amount = 0;
        std::string currency;
        std::string transactionId;
    };

    struct TrackedEvent {
        std::string token;
        TextMap callbackParameters;
        std::optional<Revenue> revenue;
    };

    virtual void Start(const Config& /*config*/) { ReportUnavailable(); }
    virtual void SetPushToken(const std::string& /*token*/) {}
    /// None while it is not known.
    virtual std::optional<AdjustAttribution> GetAttribution() { return std::nullopt; }
    virtual void TrackEvent(const TrackedEvent& /*event*/) {}
    virtual void TrackAdRevenue(const std::string& /*source*/, const std::string& /*payload*/) {}
};

}  // namespace qz::engine
