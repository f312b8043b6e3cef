#include "frame/core/event/EventListArgs.h"

namespace qz {

EventListArgs EventListArgs::NewInstance(ValueList args) {
    EventListArgs list;
    for (Value& arg : args) list.Push(std::move(arg));
    return list;
}

void EventListArgs::Push(Value arg) {
    if (!arg.IsNone()) listArgs.push_back(std::move(arg));
}

Value EventListArgs::GetValueByIndex(int index) const {
    if (index < 0) throw ArgumentOutOfRangeException("The index of an event argument is negative");
    return index < Length() ? listArgs[index] : Value();
}

}  // namespace qz
