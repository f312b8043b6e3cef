#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "runtime/Delegate.h"

namespace qz {

/// An Event whose listeners any thread may add and remove: each change builds a new list and swaps it in under a
/// short lock. A call works on the list as it was when the call began, and runs its listeners outside the lock, so a
/// listener may add or remove listeners, on any thread.
template <class... Args>
class AtomicEvent {
public:
    using Listener = Delegate<void(Args...)>;

    /// A listener added twice runs twice; an empty one is ignored.
    void Add(Listener listener) {
        if (!listener) return;
        Change([&](List& listeners) {
            listeners.push_back(listener);
            return true;
        });
    }

    /// Removes the last equal listener and tells whether there was one.
    bool Remove(const Listener& listener) {
        return Change([&](List& listeners) {
            for (auto place = listeners.rbegin(); place != listeners.rend(); ++place) {
                if (*place != listener) continue;
                listeners.erase(std::next(place).base());
                return true;
            }
            return false;
        });
    }

    void operator+=(Listener listener) { Add(std::move(listener)); }
    void operator-=(const Listener& listener) { Remove(listener); }
    int Count() const {
        const auto listeners = Current();
        return listeners ? static_cast<int>(listeners->size()) : 0;
    }
    explicit operator bool() const { return Count() > 0; }

    /// Tells whether there was a listener. A listener that throws ends the call.
    bool operator()(Args... args) const {
        const auto listeners = Current();
        if (!listeners || listeners->empty()) return false;
        for (const Listener& listener : *listeners) listener(args...);
        return true;
    }

private:
    using List = std::vector<Listener>;

    std::shared_ptr<const List> Current() const {
        const std::lock_guard lock(mutex_);
        return listeners_;
    }

    /// Applies `edit` to a copy and swaps the copy in; nothing is swapped when `edit` answers false.
    /// The list that it replaces is freed after the lock, since a listener's captures may touch this event as they go.
    bool Change(auto&& edit) {
        std::shared_ptr<const List> replaced;
        const std::lock_guard lock(mutex_);
        auto next = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
        if (!edit(*next)) return false;
        replaced = std::exchange(listeners_, std::move(next));
        return true;
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> listeners_;
};

}  // namespace qz
