/*
 * Signs the player in through Google or Apple and answers with a code, an account if there is one,
 * and a text. Login and QuickLogin meet in SignIn, which refuses unsupported types and passes
 * Google and Apple on to their own methods. What a service answers goes through Post and reaches
 * the callback in the manager's next Update, while a refusal known at once runs the callback
 * before the call returns. A successful Apple sign-in is stored in Preferences, where Apple's
 * quick login finds it again.
 */
#include "sdk/account/QZAccountManager.h"

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/services/SignInServices.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/text/Text.h"
#include "sdk/QZSDKManager.h"
#include "sdk/proxies/SignInProxies.h"

namespace qz {

using engine::AppleSignInService;
using engine::GoogleSignInService;
using engine::Preferences;

namespace {

/// Hands the answer to the main thread, where the callback runs in the manager's next Update.
void Post(const QZAccountCallback& callback, QZAccountErrCode code, const std::optional<QZAccount>& account,
          const std::string& rawData) {
    // Callers can pass an empty callback on without a check of their own.
    if (!callback) return;
    // The capture copies the account and the text, since the caller's references may be gone by
    // the next Update.
    QZSDKManager::Instance()->AddTaskInMainThread([=] { callback(code, account, rawData); });
}

void PostAppleError(const QZAccountCallback& callback, AppleSignInService::ErrorCode error) {
    const auto code =
        error == AppleSignInService::ErrorCode::Canceled ? QZAccountErrCode::Cancel : QZAccountErrCode::Error;
    // The text names the service's own error, which tells apart the causes that share the code
    // Error.
    Post(callback, code, std::nullopt, Value(error).ToString());
}

/// What is not UTF-8 becomes U+FFFD, so that the answer and the stored account hold the same text.
std::string Utf8(const Bytes& bytes) {
    return DecodeUtf8(AsText(bytes));
}

/// None when nothing readable is stored; what cannot be read is deleted.
std::optional<QZAccount> StoredAppleAccount() {
    const std::string text = Preferences::GetString(QZAccountManager::kAppleAccountKey);
    // Nothing is stored, so there is nothing to delete either.
    if (text.empty()) return std::nullopt;
    try {
        // The account is stored as an object; anything else, a JSON null among them, holds no account.
        if (const Json json = Json::Parse(text); json.IsObject()) return FromJson<QZAccount>(json);
    } catch (const JsonException&) {
        // The text is not logged: it holds the Apple tokens.
    }
    // Reached by text that is not JSON, by JSON that is not an object, such as [1], and by an
    // object that cannot be read as an account. Deleting it keeps the next quick login from
    // failing on the same text.
    Preferences::DeleteKey(QZAccountManager::kAppleAccountKey);
    return std::nullopt;
}

}  // namespace

bool QZAccountManager::IsSupport(QZAccountType type) const {
    // Having no default lets a compiler warn when the enum gains a type that is not handled here.
    // A value outside the enum ends at the false below.
    switch (type) {
        case QZAccountType::Google: return QZGoogleProxy::Instance()->Available();
        case QZAccountType::Apple: return QZAppleAuthProxy::Instance()->Available();
        case QZAccountType::Facebook: return QZFacebookProxy::Instance()->Available();
        case QZAccountType::Line: return QZLineProxy::Instance()->Available();
    }
    return false;
}

void QZAccountManager::Login(QZAccountType qzAccountType, QZAccountCallback callback) {
    SignIn(qzAccountType, false, std::move(callback));
}

void QZAccountManager::QuickLogin(QZAccountType qzAccountType, QZAccountCallback callback) {
    SignIn(qzAccountType, true, std::move(callback));
}

void QZAccountManager::Logout(QZAccountType qzAccountType) {
    [[maybe_unused]] const bool supported = IsSupport(qzAccountType);
}

void QZAccountManager::SignIn(QZAccountType type, bool quick, QZAccountCallback callback) {
    if (!IsSupport(type)) {
        if (!callback) return;
        const std::string platform = Value(engine::Application::Get().platform).ToString();
        // Runs within the call and not in the next Update, so the caller must be ready for the
        // answer before Login returns.
        return callback(QZAccountErrCode::NotSupport, std::nullopt,
                        "Not Support: " + Value(type).ToString() + " with " + platform);
    }
    if (type == QZAccountType::Apple) return quick ? AppleQuickLogin(callback) : AppleSignIn(callback);
    if (type == QZAccountType::Google) return GoogleSignIn(quick, callback);
}

// Works in two steps: the sign-in itself, then a request for a code meant for the server. Either
// can end the login with an error. Quick and normal login differ only in the mode of the first
// step.
void QZAccountManager::GoogleSignIn(bool quick, const QZAccountCallback& callback) {
    const auto service = GoogleSignInService::Get();
    const auto mode = quick ? GoogleSignInService::Mode::Automatic : GoogleSignInService::Mode::UserDriven;
    service->Authenticate(mode, [service, callback](GoogleSignInService::Status status) {
        // Told apart from the other failures, so that the caller can treat a player who backed out
        // differently from an error.
        if (status == GoogleSignInService::Status::Canceled) {
            return Post(callback, QZAccountErrCode::Cancel, std::nullopt, "Login Canceled");
        }
        if (status != GoogleSignInService::Status::Success) {
            return Post(callback, QZAccountErrCode::Error, std::nullopt, "Login Error");
        }
        service->RequestServerSideAccess(true, [service, callback](const std::string& code) {
            // Being signed in is not enough: without a code the login counts as failed, and no
            // account is handed out.
            if (code.empty()) return Post(callback, QZAccountErrCode::Error, std::nullopt, "Token is null");
            const GoogleSignInService::User user = service->LocalUser();
            engine::Console::Log(user.name + "ManuallyAuthenticate Success");
            // For Google, IdToken holds the server access code and AuthCode keeps its default,
            // whereas an Apple account fills both.
            Post(callback, QZAccountErrCode::Success,
                 QZAccount{.IdToken = code, .DisplayName = user.name, .UserId = user.id}, "");
        });
    });
}

void QZAccountManager::AppleSignIn(const QZAccountCallback& callback) {
    const auto& service = QZAppleAuthProxy::Instance()->appleAuthManager();
    const auto signedIn = [callback](const AppleSignInService::Credential& credential) {
        // The service can succeed with a credential that is not an Apple ID. That is answered as
        // an error, and nothing is stored.
        if (!credential.isAppleId) {
            return Post(callback, QZAccountErrCode::Error, std::nullopt,
                        "can not covert credential to IAppleIDCredential");
        }
        const QZAccount account{.IdToken = Utf8(credential.identityToken),
                                .AuthCode = Utf8(credential.authorizationCode),
                                .DisplayName = credential.nickname,
                                .UserId = credential.user};
        // Stored before the answer is posted, so a quick login started from the callback already
        // finds the account. There is one key, so a later sign-in replaces the account before it.
        Preferences::SetString(kAppleAccountKey, ToJson(Value::Of(account)).Dump());
        Post(callback, QZAccountErrCode::Success, account, "");
    };
    service->SignIn({.fullName = true}, signedIn,
                    [callback](AppleSignInService::ErrorCode error) { PostAppleError(callback, error); });
}

// Shows no sign-in of its own: it takes the stored account and only asks the service whether that
// user is still authorized.
void QZAccountManager::AppleQuickLogin(const QZAccountCallback& callback) {
    const std::optional<QZAccount> account = StoredAppleAccount();
    if (!account) {
        if (callback) callback(QZAccountErrCode::Error, std::nullopt, "not exist quick login user");
        return;
    }
    const auto checked = [callback, account](AppleSignInService::CredentialState state) {
        using State = AppleSignInService::CredentialState;
        // The tokens are those of the last full sign-in and are not renewed here; the text "local
        // account" tells the caller so.
        if (state == State::Authorized) return Post(callback, QZAccountErrCode::Success, account, "local account");
        // Any other state deletes the account, so the next quick login finds no user and the
        // player has to go through Login again.
        Preferences::DeleteKey(kAppleAccountKey);
        const bool gone = state == State::Revoked || state == State::NotFound;
        Post(callback, QZAccountErrCode::Error, std::nullopt, gone ? "user revoked" : "unknown error");
    };
    // When the check itself fails, the stored account is kept, unlike after a bad state, so quick
    // login can be tried again later.
    QZAppleAuthProxy::Instance()->appleAuthManager()->GetCredentialState(
        account->UserId, checked, [callback](AppleSignInService::ErrorCode error) { PostAppleError(callback, error); });
}

}  // namespace qz
