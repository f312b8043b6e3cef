/*
 * Holds counted objects on behalf of an owner and gives each entry one Release at the end. Plain
 * adding takes over a count that the caller already has, while the Retain variant adds one.
 */
#include "frame/core/object/IReleaseList.h"

#include <algorithm>

#include "frame/core/object/QZObject.h"

namespace qz {

void IReleaseList::addToReleaseList(const Ref<IRefObject>& object) {
    const Object* owner = AsObject(this);
    object->SetRefName(owner ? owner->ToString() : InterfaceName());
    AutoReleaseList.push_back(object.Lock());
}

void IReleaseList::addToReleaseListAndRetain(const Ref<IRefObject>& object) {
    object->Retain();
    addToReleaseList(object);
}

void IReleaseList::removeFromReleaseList(const Ref<IRefObject>& object) {
    const auto listed = object.Lock();
    const auto entry = std::ranges::find(AutoReleaseList, listed);
    // Only the first match goes, and the count is untouched.
    if (entry != AutoReleaseList.end()) AutoReleaseList.erase(entry);
}

void IReleaseList::removeFromReleaseListAndRelease(const Ref<IRefObject>& object) {
    const auto self = Pin(AsObject(this));
    object->Release();
    removeFromReleaseList(object);
}

void IReleaseList::addActionToReleaseList(Action action) {
    const auto carrier = New<QZObject>();
    carrier->OnDispose = std::move(action);
    // The count goes from 0 to 1, so the list's Release brings it back to 0 and disposes the
    // carrier.
    addToReleaseListAndRetain(carrier);
}

void IReleaseList::DisposeReleaseList() {
    const auto self = Pin(AsObject(this));
    // A disposal may add or remove entries, so the list is read afresh each time.
    while (!AutoReleaseList.empty()) {
        const auto last = std::move(AutoReleaseList.back());
        // Taken out before its release, so a nested call does not find this entry again.
        AutoReleaseList.pop_back();
        if (last) last->Release();
    }
}

}  // namespace qz
