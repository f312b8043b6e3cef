#pragma once

// The proxies of the sign-in services. The game initialises those that it needs.

#include "engine/services/SignInServices.h"
#include "sdk/proxies/QZProxy.h"

namespace qz {

/// Available only on a platform that has Apple sign-in. Raises EventLogout when the user's credentials are revoked.
class QZAppleAuthProxy : public QZSDKManagerBase<QZAppleAuthProxy>, public QZAvailabilityProxy {
    QZ_TYPE(QZAppleAuthProxy, Object, "QZSDK.QZAppleAuthProxy", IQZProxy)

public:
    void Init(QZProxyCallback callback) override;
    /// Does nothing: the service needs no per-frame call.
    void Update() {}

    /// None unless available.
    const std::shared_ptr<engine::AppleSignInService>& appleAuthManager() const { return manager_; }

private:
    std::shared_ptr<engine::AppleSignInService> manager_;
};

class QZGoogleProxy : public QZSDKManagerBase<QZGoogleProxy>, public QZAvailabilityProxy {
    QZ_TYPE(QZGoogleProxy, Object, "QZSDK.QZGoogleProxy", IQZProxy)

public:
    void Init(QZProxyCallback callback) override;
};

class QZLineProxy : public QZSDKManagerBase<QZLineProxy>, public QZAvailabilityProxy {
    QZ_TYPE(QZLineProxy, Object, "QZSDK.QZLineProxy", IQZProxy)

public:
    void Init(QZProxyCallback callback) override;
};

/// Has nothing to start: it never answers and is never available.
class QZFacebookProxy : public QZSDKManagerBase<QZFacebookProxy>, public QZAvailabilityProxy {
    QZ_TYPE(QZFacebookProxy, Object, "QZSDK.QZFacebookProxy", IQZProxy)

public:
    void Init(QZProxyCallback /*callback*/) override {}
};

}  // namespace qz
