#pragma once

#include "sdk/proxies/QZProxy.h"

namespace qz {

/// Starts OpenInstall and raises EventAppOpen at each wake-up. The game initialises it when it needs it.
class QZOpenInstallProxy : public QZSDKManagerBase<QZOpenInstallProxy>, public QZProxy {
    QZ_TYPE(QZOpenInstallProxy, Object, "QZSDK.QZOpenInstallProxy", IQZProxy)

public:
    void Init(QZProxyCallback callback) override;
};

}  // namespace qz
