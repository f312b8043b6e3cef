#pragma once

#include "frame/core/event/QZEventArgs.h"
#include "frame/core/service/ServiceBehaviour.h"

namespace qz {

/// Raises named events to all of its subscribers, which look at the name themselves. Independent of EventCenter.
class IEventService : public IService {
    QZ_INTERFACE(IEventService, "QZFrame.IEventService", IService)

    /// A handler added twice is called twice; removing takes out its last occurrence.
    virtual void AddEventRaise(EventRaiseEvent::Listener handler) = 0;
    virtual void RemoveEventRaise(const EventRaiseEvent::Listener& handler) = 0;
    /// A handler that throws ends the call.
    virtual void Notify(std::shared_ptr<events::Event> eventToNotify) = 0;
};

/// The framework's IEventService.
class EventManager : public ServiceBehaviour, public IEventService {
    QZ_TYPE(EventManager, ServiceBehaviour, "QZFrame.EventManager", IEventService)

public:
    void AddEventRaise(EventRaiseEvent::Listener handler) override { _eventRaise += std::move(handler); }
    void RemoveEventRaise(const EventRaiseEvent::Listener& handler) override { _eventRaise -= handler; }
    void Notify(std::shared_ptr<events::Event> notification) override;

protected:
    Routine BindService() override;

private:
    EventRaiseEvent _eventRaise;
};

}  // namespace qz
