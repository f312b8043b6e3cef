#include "frame/core/object/IRefObject.h"

namespace qz {

void IRefObject::Release() {
    SetRefCount(RefCount() - 1);
    if (RefCount() != 0) return;
    // Disposal often takes the object out of the last list that keeps its memory.
    const auto self = Pin(AsObject(this));
    Dispose();
}

}  // namespace qz
