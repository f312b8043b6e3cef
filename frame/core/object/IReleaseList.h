#pragma once

#include "frame/core/object/IRefObject.h"

namespace qz {

/// An owner of reference-counted objects: each entry of its list stands for one reference, which DisposeReleaseList
/// gives back. Deriving from it is all that a class needs to do. Main thread only.
class IReleaseList {
    QZ_INTERFACE(IReleaseList, "QZFrame.IReleaseList")

    /// Takes over a reference that the caller holds, and names the object after this owner.
    void addToReleaseList(const Ref<IRefObject>& object);
    void addToReleaseListAndRetain(const Ref<IRefObject>& object);
    /// Removes the object's first entry; the reference passes to the caller.
    void removeFromReleaseList(const Ref<IRefObject>& object);
    /// Releases the object even when it is not listed.
    void removeFromReleaseListAndRelease(const Ref<IRefObject>& object);
    /// Runs the action when the list is disposed.
    void addActionToReleaseList(Action action);
    /// Releases the last entry until none is left. A disposal that throws leaves the rest listed.
    void DisposeReleaseList();

    std::vector<std::shared_ptr<IRefObject>> AutoReleaseList;
};

/// The same operations for an owner that may be null, in which case they do nothing.
class ExtendReleaseList {
public:
    static void addToReleaseList(IReleaseList* owner, const Ref<IRefObject>& object) {
        if (owner) owner->addToReleaseList(object);
    }
    static void addToReleaseListAndRetain(IReleaseList* owner, const Ref<IRefObject>& object) {
        if (owner) owner->addToReleaseListAndRetain(object);
    }
    static void removeFromReleaseList(IReleaseList* owner, const Ref<IRefObject>& object) {
        if (owner) owner->removeFromReleaseList(object);
    }
    static void removeFromReleaseListAndRelease(IReleaseList* owner, const Ref<IRefObject>& object) {
        if (owner) owner->removeFromReleaseListAndRelease(object);
    }
    static void addActionToReleaseList(IReleaseList* owner, Action action) {
        if (owner) owner->addActionToReleaseList(std::move(action));
    }
    static void DisposeReleaseList(IReleaseList* owner) {
        if (owner) owner->DisposeReleaseList();
    }
};

}  // namespace qz
