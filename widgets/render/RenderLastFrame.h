#pragma once

#include "runtime/Reflection.h"
#include "runtime/Routine.h"

namespace qz {

/// Freezes the picture of the interface.
class IRenderLastFrame {
    QZ_INTERFACE(IRenderLastFrame, "QZFrame.IRenderLastFrame")

    /// Takes the picture of this frame, and ends in the next.
    virtual Routine Enable() = 0;
    virtual void DisableEnable() = 0;
    virtual void OnRenderLastFrameEnd() = 0;
};

class RenderLastFrame {
public:
    /// The feature that was created last; none once it has been disposed.
    static inline Ref<IRenderLastFrame> RenderInstance;
};

}  // namespace qz
