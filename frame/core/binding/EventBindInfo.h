#pragma once

#include "frame/core/event/EventListArgs.h"

namespace qz {

/// A listener of the event centre. Of its three callbacks, the first that is set is registered.
class EventBindInfo {
public:
    bool Enable() const { return _enable; }
    /// Enabling registers the listener under Target. Disabling throws: a single binding cannot be withdrawn.
    void SetEnable(bool enable);

    bool HasCallback() const { return act || notifyCallback || actWithEventType; }
    bool operator==(const EventBindInfo& other) const;
    std::size_t Hash() const;
    std::string ToString() const;

    std::string eventName;
    Action act;
    EventNotifyCallback notifyCallback;
    /// Receives the first argument of the dispatch, or none.
    Delegate<void(const Value&)> actWithEventType;
    Ref<Object> Target;

private:
    bool _enable = false;
};

}  // namespace qz

template <>
struct std::hash<qz::EventBindInfo> {
    std::size_t operator()(const qz::EventBindInfo& info) const { return info.Hash(); }
};
