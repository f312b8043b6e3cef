/*
 * Keeps callbacks in a list searched from front to back. On adds a missing entry, while Raise
 * calls the callbacks of the given type in list order and does nothing when there are none.
 */
#include "engine/ui/controls/EventTrigger.h"

#include <algorithm>

namespace qz::engine {

void EventTrigger::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("eventID", &Entry::eventID);
    DescribeEvent(type, "callback", &Entry::callback);
}

void EventTrigger::Describe(TypeBuilder<EventTrigger>& type) {
    type.Field("triggers", &EventTrigger::triggers);
}

AuthoredEvent<BaseEventData&>& EventTrigger::On(EventTriggerType type) {
    const auto found = std::ranges::find(triggers, type, &Entry::eventID);
    // The reference points into the vector, so it is good just until entries are added or removed.
    return (found != triggers.end() ? *found : triggers.emplace_back(Entry{type, {}})).callback;
}

void EventTrigger::Raise(EventTriggerType type, BaseEventData& event) {
    // By index: a callback may add and remove entries.
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].eventID == type) triggers[i].callback(event);
    }
}

}  // namespace qz::engine
