#pragma once

#include "frame/core/binding/CustomAttribute.h"

namespace qz {

/// Method mark: the method listens to an event of the event centre. It takes nothing, an EventListArgs, or, for an
/// event that is named after a type, one value of that type.
class BindEvent : public CustomAttribute {
    QZ_TYPE(BindEvent, CustomAttribute, "QZFrame.BindEvent")

public:
    explicit BindEvent(std::string eventName) : EventName(std::move(eventName)) {}
    explicit BindEvent(const Type& type) : EventName(type.FullName()), EventType(&type) {}

    std::string EventName;
    const Type* EventType = nullptr;
};

}  // namespace qz
