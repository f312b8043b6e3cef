#pragma once

#include "runtime/Delegate.h"
#include "runtime/Reflection.h"

namespace qz {

/// Something that is advanced once a frame. A scheduler's target is an Object that implements this.
class ICCSelectorProtocol {
    QZ_INTERFACE(ICCSelectorProtocol, "QZAction.ICCSelectorProtocol")

    virtual void Update(float dt) = 0;
};

/// The work of a timer. It receives the seconds since its last run, or -1 in a run inside the scheduling call.
using CCSelector = Delegate<void(float)>;

}  // namespace qz
