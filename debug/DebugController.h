#pragma once

#include "frame/core/model/QZController.h"

namespace qz {

/// Exists only in debug mode: it shows the debug overlay, the child "DebugCanvas" of the system manager's object.
class DebugController : public QZController {
    QZ_TYPE(DebugController, QZController, "QZDebug.DebugController")

public:
    DebugController();

    /// Shows the overlay when it is hidden, and hides it when it is shown.
    void SwitchPanelVisible();
    /// Forgets every numbered debug action.
    void Dispose() override;

private:
    bool panelVisible_ = false;
};

}  // namespace qz
