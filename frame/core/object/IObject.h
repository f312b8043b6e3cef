#pragma once

#include "runtime/Reflection.h"

namespace qz {

// These are virtual bases, because one class often reaches them twice (a controller that is also an Observer).

/// Something with a logical end. Disposal lets go of what the object holds; it never frees the object itself.
class IDisposable {
    QZ_INTERFACE(IDisposable, "IDisposable")

    virtual void Dispose() = 0;
};

/// A framework object that knows whether it has been disposed. Nothing stops its use afterwards.
class IObject : public virtual IDisposable {
    QZ_INTERFACE(IObject, "QZFrame.IObject", IDisposable)

    virtual bool IsDisposed() const = 0;
};

}  // namespace qz
