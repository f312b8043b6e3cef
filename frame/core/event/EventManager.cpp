#include "frame/core/event/EventManager.h"

namespace qz {

void EventManager::Notify(std::shared_ptr<events::Event> notification) {
    if (_eventRaise) _eventRaise(*this, *New<EventRaiseEventArgs>(std::move(notification)));
}

Routine EventManager::BindService() {
    Services::AddService<IEventService>(this);
    co_return;
}

}  // namespace qz
