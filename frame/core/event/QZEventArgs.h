#pragma once

#include "runtime/Reflection.h"

namespace qz {

/// Base of the framework's event arguments.
class QZEventArgs : public Object {
    QZ_TYPE(QZEventArgs, Object, "QZFrame.QZEventArgs")
};

namespace events {

/// A named event with its parameters. It has its own namespace because qz::Event is the multicast callback.
class Event : public Object {
    QZ_TYPE(Event, Object, "QZFrame.Event")

public:
    explicit Event(std::string eventName, ValueList parameters = {})
        : EventName(std::move(eventName)), Parameters(std::move(parameters)) {}

    const std::string EventName;
    const ValueList Parameters;
};

}  // namespace events

/// What the handlers of an `EventRaise` event receive.
class EventRaiseEventArgs : public QZEventArgs {
    QZ_TYPE(EventRaiseEventArgs, QZEventArgs, "QZFrame.EventRaiseEventArgs")

public:
    explicit EventRaiseEventArgs(std::shared_ptr<events::Event> notification) : RaisedEvent(std::move(notification)) {}

    const std::shared_ptr<events::Event> RaisedEvent;
};

/// Its listeners take the sender and the arguments.
using EventRaiseEvent = Event<Object&, const EventRaiseEventArgs&>;

}  // namespace qz
