#pragma once

#include "runtime/Delegate.h"
#include "runtime/Reflection.h"

namespace qz {

/// The answer of one proxy or of the whole initialisation; `isComplete` means success.
using QZProxyCallback = Delegate<void(bool isComplete, const std::string& data)>;

/// Starts and holds one outside service.
class IQZProxy {
    QZ_INTERFACE(IQZProxy, "QZSDK.IQZProxy")

    /// Answers once, on the main thread, or never.
    virtual void Init(QZProxyCallback callback) = 0;
    virtual void Dispose() = 0;
};

}  // namespace qz
