#pragma once

#include "frame/core/object/IObject.h"

namespace qz {

/// An object that is disposed when its last holder releases it. The count starts at 0. Main thread only.
class IRefObject : public virtual IObject {
    QZ_INTERFACE(IRefObject, "QZFrame.IRefObject", IObject)

    virtual int RefCount() const = 0;
    virtual void SetRefCount(int count) = 0;
    /// Who took hold of it last, for diagnostics; empty when nobody has.
    virtual const std::string& RefName() const = 0;
    virtual void SetRefName(std::string name) = 0;

    void Retain() { SetRefCount(RefCount() + 1); }
    /// Disposes the object when the count becomes exactly 0. The count may go below that.
    void Release();
};

/// Retain and Release as functions. A missing object throws NullReferenceException.
class ExtendRefCount {
public:
    static void Retain(const Ref<IRefObject>& object) { object->Retain(); }
    static void Release(const Ref<IRefObject>& object) { object->Release(); }
};

}  // namespace qz
