#pragma once

#include "sdk/QZSDKManagerBase.h"

namespace qz {

/// The push token.
class QZPushManager : public QZSDKManagerBase<QZPushManager> {
    QZ_TYPE(QZPushManager, Object, "QZSDK.QZPushManager")

public:
    /// The token that the game stored where the Firebase proxy looks for it, or "".
    std::string GetToken();
};

}  // namespace qz
