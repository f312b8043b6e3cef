#pragma once

#include "engine/services/FirebaseService.h"
#include "sdk/proxies/QZProxy.h"

namespace qz {

/// Starts Firebase. It answers success whatever the dependency check finds; Available tells the outcome.
class QZFirebaseProxy : public QZSDKManagerBase<QZFirebaseProxy>, public QZAvailabilityProxy {
    QZ_TYPE(QZFirebaseProxy, Object, "QZSDK.QZFirebaseProxy", IQZProxy)

public:
    void Init(QZProxyCallback callback) override;
    void Dispose() override;

    /// The push token that the game has stored in the preferences, or "".
    std::string GetToken() const;

private:
    void OnChecked(engine::FirebaseService::DependencyStatus status);

    std::unique_ptr<engine::FirebaseService::App> app_;
};

}  // namespace qz
