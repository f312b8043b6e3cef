#pragma once

#include "frame/core/model/QZModel.h"

namespace qz {

/// Whether the debug tools may be used, as the client decided at start-up, and whether the debug menu is open.
class DebugModel : public QZModel {
    QZ_TYPE(DebugModel, QZModel, "QZDebug.DebugModel")

public:
    static constexpr int E_NOTIFY_DebugMode = 0;

    bool IsDebug() const { return isDebug; }
    /// Tells the observers, with no data.
    void SetIsDebug(bool debug) {
        isDebug = debug;
        notifyUpdateData(E_NOTIFY_DebugMode);
    }

    bool IsShown = false;

private:
    bool isDebug = false;
};

}  // namespace qz
