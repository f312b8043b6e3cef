#pragma once

#include "sdk/QZSDKManagerBase.h"

namespace qz {

enum class QZAccountType { Google, Apple, Facebook, Line };
QZ_ENUM(QZAccountType, "QZSDK.QZAccountType", Google, Apple, Facebook, Line)

enum class QZAccountErrCode { Success, Cancel, Error, NotSupport };
QZ_ENUM(QZAccountErrCode, "QZSDK.QZAccountErrCode", Success, Cancel, Error, NotSupport)

/// One sign-in, as the game's server takes it. Its tokens are never to be logged.
struct QZAccount {
    QZ_STRUCT(QZAccount, "QZSDK.QZAccount")

    static void Describe(TypeBuilder<QZAccount>& type) {
        type.Field("IdToken", &QZAccount::IdToken);
        type.Field("AuthCode", &QZAccount::AuthCode);
        type.Field("DisplayName", &QZAccount::DisplayName);
        type.Field("UserId", &QZAccount::UserId);
    }

    std::string IdToken;
    std::string AuthCode;
    std::string DisplayName;
    std::string UserId;

    bool operator==(const QZAccount&) const = default;
};

/// `account` is none unless `errCode` is Success.
using QZAccountCallback =
    Delegate<void(QZAccountErrCode errCode, const std::optional<QZAccount>& account, const std::string& rawData)>;

/// Signs the player in with Google or Apple, through the services that their proxies have started. Answers come on
/// the main thread in a later Update, except "not supported" and "no stored Apple account", which come inside the
/// call. Any callback may be none. Main thread only.
class QZAccountManager : public QZSDKManagerBase<QZAccountManager> {
    QZ_TYPE(QZAccountManager, Object, "QZSDK.QZAccountManager")

public:
    /// The preference that holds the last Apple account, as the JSON text of a QZAccount.
    static constexpr const char* kAppleAccountKey = "QZPrefsUserId";

    /// Whether the proxy of that service has made it available.
    bool IsSupport(QZAccountType type) const;
    /// Asks the player where the service needs to. A LINE sign-in is never answered.
    void Login(QZAccountType qzAccountType, QZAccountCallback callback);
    /// The "quick login": Google signs in silently, Apple with the account stored by its last sign-in.
    void QuickLogin(QZAccountType qzAccountType, QZAccountCallback callback);
    /// Signs out of nothing: the services keep their sessions and the stored account stays.
    void Logout(QZAccountType qzAccountType);

private:
    void SignIn(QZAccountType type, bool quick, QZAccountCallback callback);
    static void GoogleSignIn(bool quick, const QZAccountCallback& callback);
    static void AppleSignIn(const QZAccountCallback& callback);
    static void AppleQuickLogin(const QZAccountCallback& callback);
};

}  // namespace qz
