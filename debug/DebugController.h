#pragma once

#include "frame/core/model/QZController.h"

namespace qz {

class DebugCanvas;

/// Exists only in debug mode. Making it shows the debug overlay, the child "DebugCanvas" of the system manager's
/// object, and registers the object and cache reports as numbered debug actions.
class DebugController : public QZController {
    QZ_TYPE(DebugController, QZController, "QZDebug.DebugController")

public:
    DebugController();

    /// Opens or closes the debug menu, as its switch area does. It makes no controller, so outside debug mode the
    /// overlay stays hidden.
    static void SwitchPanelVisible();
    /// Forgets every numbered debug action.
    void Dispose() override;

    /// The overlay under the system manager's object, or none.
    static Ref<DebugCanvas> Canvas();
};

}  // namespace qz
