/*
 * Declares analytics together with its behaviour when no library is plugged in: the dependency
 * check answers Missing before it returns, logging an event does nothing, and creating the app
 * throws.
 */
#pragma once

#include "engine/services/OutsideService.h"

namespace qz::engine {

/// Analytics.
class FirebaseService : public OutsideService<FirebaseService> {
public:
    static constexpr std::string_view kName = "Firebase";
    /// The name of the standard login event.
    static constexpr const char* kEventLogin = "login";

    enum class DependencyStatus { Available, Disabled, Missing, UpdateRequired, Other };

    /// The library runs while this exists.
    struct App {
        // Virtual, so that the pointer from CreateApp destroys the library's own derived type.
        virtual ~App() = default;
    };

    struct Parameter {
        std::string name;
        std::variant<std::int64_t, double, std::string> value;

        // The held type counts too: an integer 1 and a double 1.0 are unequal.
        bool operator==(const Parameter&) const = default;
    };

    virtual void CheckAndFixDependencies(const Delegate<void(DependencyStatus)>& done) {
        done(DependencyStatus::Missing);
    }
    // Throws instead of returning null, so callers should have seen Available first.
    virtual std::unique_ptr<App> CreateApp() { throw NotSupportedException(UnavailableText()); }
    virtual void LogEvent(const std::string& /*name*/, const std::vector<Parameter>& /*parameters*/) {}
};

QZ_ENUM(FirebaseService::DependencyStatus, "Engine.FirebaseService.DependencyStatus", Available, Disabled, Missing,
        UpdateRequired, Other)

}  // namespace qz::engine
