#include "client/script/EventNotifier.h"

namespace qz {

void EventNotifier::Describe(TypeBuilder<EventNotifier>& type) {
    type.Field("binder", &EventNotifier::binder);
}

void ObjectArray::Describe(TypeBuilder<ObjectArray>& type) {
    type.Field("array", &ObjectArray::array);
}

}  // namespace qz
