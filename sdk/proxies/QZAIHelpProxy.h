#pragma once

#include "sdk/proxies/QZProxy.h"

namespace qz {

/// Starts the customer service. It answers only when the service has come up.
class QZAIHelpProxy : public QZSDKManagerBase<QZAIHelpProxy>, public QZProxy {
    QZ_TYPE(QZAIHelpProxy, Object, "QZSDK.QZAIHelpProxy", IQZProxy)

public:
    void Init(QZProxyCallback callback) override;
};

}  // namespace qz
