#pragma once

#include "engine/services/AdjustService.h"
#include "sdk/proxies/QZProxy.h"

namespace qz {

/// Starts Adjust, and takes over the global event handler to forward push tokens to it. Never reads as available.
class QZAdjustProxy : public QZSDKManagerBase<QZAdjustProxy>, public QZAvailabilityProxy {
    QZ_TYPE(QZAdjustProxy, Object, "QZSDK.QZAdjustProxy", IQZProxy)

public:
    void Init(QZProxyCallback callback) override;

    /// Called on the main thread.
    engine::AdjustService::AttributionHandler attributionChangedDelegate;
};

}  // namespace qz
