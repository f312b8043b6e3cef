#pragma once

#include "sdk/IQZProxy.h"
#include "sdk/QZSDKManagerBase.h"

namespace qz {

/// Base of the proxies. Most have nothing to release.
class QZProxy : public IQZProxy {
public:
    /// Skips an empty callback.
    static void Answer(const QZProxyCallback& callback, bool isComplete, const std::string& data) {
        if (callback) callback(isComplete, data);
    }

    void Dispose() override {}
};

/// A proxy that tells whether its service can be used.
class QZAvailabilityProxy : public QZProxy {
public:
    bool Available() const { return _available; }

protected:
    bool _available = false;
};

}  // namespace qz
