#pragma once

#include "runtime/Reflection.h"

namespace qz {

/// The arguments of one dispatch. Null arguments are dropped, and later ones move up.
class EventListArgs {
    QZ_STRUCT(EventListArgs, "QZFrame.EventListArgs")

    static EventListArgs NewInstance(ValueList args);

    void Push(Value arg);
    int Length() const { return static_cast<int>(listArgs.size()); }
    /// None at or past the end; a negative index throws.
    Value Item(int index) const { return GetValueByIndex(index); }
    Value operator[](int index) const { return GetValueByIndex(index); }

private:
    Value GetValueByIndex(int index) const;

    ValueList listArgs;
};

using EventNotifyCallback = Delegate<void(const EventListArgs&)>;

}  // namespace qz
