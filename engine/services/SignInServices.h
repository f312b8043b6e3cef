#pragma once

#include "engine/services/OutsideService.h"
#include "runtime/io/Bytes.h"

namespace qz::engine {

/// Sign-in with the Google Play games platform.
class GoogleSignInService : public OutsideService<GoogleSignInService> {
public:
    static constexpr std::string_view kName = "Google sign-in";

    enum class Status { Success, Canceled, InternalError };
    enum class Mode { Automatic, UserDriven };

    struct User {
        std::string id;
        std::string name;
    };

    virtual void Activate() { ReportUnavailable(); }
    virtual void Authenticate(Mode /*mode*/, const Delegate<void(Status)>& done) { done(Status::InternalError); }
    /// Answers with the code that the game's server redeems; empty when there is none.
    virtual void RequestServerSideAccess(bool /*forceRefresh*/, const Delegate<void(const std::string&)>& done) {
        done({});
    }
    virtual User LocalUser() { return {}; }
};

/// Sign-in with an Apple ID.
class AppleSignInService : public OutsideService<AppleSignInService> {
public:
    static constexpr std::string_view kName = "Apple sign-in";

    enum class ErrorCode { Unknown = 1000, Canceled, InvalidResponse, NotHandled, Failed };
    enum class CredentialState { Revoked, Authorized, NotFound, Transferred };
    using ErrorHandler = Delegate<void(ErrorCode)>;

    /// What the user is asked to reveal.
    struct Scope {
        bool fullName = false;
        bool email = false;
    };

    struct Credential {
        /// False for any other kind, such as a stored password.
        bool isAppleId = false;
        std::string user;
        Bytes identityToken;
        Bytes authorizationCode;
        /// Of the full name; empty without one.
        std::string nickname;
    };

    virtual bool IsSupported() { return false; }
    virtual void SetCredentialsRevokedHandler(const Delegate<void(const std::string&)>& /*handler*/) {}
    virtual void SignIn(Scope /*scope*/, const Delegate<void(const Credential&)>& /*done*/,
                        const ErrorHandler& failed) {
        failed(ErrorCode::NotHandled);
    }
    virtual void GetCredentialState(const std::string& /*user*/, const Delegate<void(CredentialState)>& /*done*/,
                                    const ErrorHandler& failed) {
        failed(ErrorCode::NotHandled);
    }
};

QZ_ENUM(AppleSignInService::ErrorCode, "Engine.AppleSignInService.ErrorCode", Unknown, Canceled, InvalidResponse,
        NotHandled, Failed)

}  // namespace qz::engine
