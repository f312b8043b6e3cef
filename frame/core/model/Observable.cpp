/*
 * Tells listeners about changes in a model, over two separate paths. NotifyPropertyChanged runs
 * the callbacks of the named member through OnPropertyChanged and OnMemberChanged, then the
 * PropertyChanged handlers; notifyUpdateData packs a state and passes it to the observers through
 * notifyObservers. The passes pin the model, since a listener may drop the last reference to it.
 */
#include "frame/core/model/Observable.h"

#include "runtime/text/Format.h"

namespace qz {

void Observable::ObserveProperty(std::string_view memberName, Action act) {
    if (!act) throw ArgumentNullException("The callback of a member is not set");
    memberObservers[std::string(memberName)].Add(std::move(act));
}

void Observable::UnObserveProperty(std::string_view memberName, const Action& act) {
    // An emptied list stays in the map, so a callback that unregisters itself does not destroy the
    // list that is calling it.
    if (const auto member = memberObservers.find(memberName); member != memberObservers.end())
        member->second.Remove(act);
}

/// Edits a copy, so that a list which another thread is calling is never written to.
void Observable::EditHandlers(auto edit) {
    // Declared before the lock, so the old list, swapped into it, is destroyed after the mutex is
    // released.
    Handlers handlers;
    const std::scoped_lock lock(handlersMutex_);
    handlers = PropertyChanged;
    edit(handlers);
    std::swap(handlers, PropertyChanged);
}

void Observable::AddPropertyChanged(PropertyChangedEventHandler handler) {
    EditHandlers([&](Handlers& handlers) { handlers += std::move(handler); });
}

void Observable::RemovePropertyChanged(const PropertyChangedEventHandler& handler) {
    EditHandlers([&](Handlers& handlers) { handlers -= handler; });
}

void Observable::addObserver(const Ref<Observer>& aObserver) {
    // A destroyed component cannot remove itself any more.
    std::erase_if(observers, [](const Value& observer) { return !observer.GetObject(); });
    if (aObserver && !isObserverExist(aObserver)) observers.push_back(aObserver);
}

void Observable::removeObserver(const Ref<Observer>& aObserver) {
    const Value removed = aObserver;
    std::erase(observers, removed);
}

void Observable::removeAllObservers() {
    // The list is already empty when the observers are let go, so a destructor that calls back
    // finds none.
    const ValueList removed = std::exchange(observers, {});
}

bool Observable::isObserverExist(const Ref<Observer>& target) const {
    return std::ranges::find(observers, Value(target)) != observers.end();
}

void Observable::notifyObservers(const ObserverParam& data) {
    const auto self = Pin(this);
    // Walks a copy: an observer removed during the pass is still told, and one added waits for the
    // next.
    for (const Value& entry : ValueList(observers)) {
        if (auto* observer = entry.As<Observer*>()) observer->updateSelf(data);
    }
}

void Observable::notifyUpdateData(int state, const Value& data) {
    notifyObservers({.fromObserver = Pin(this), .updateData = data, .id = state});
}

std::string Observable::ToStructString() const {
    if (observers.empty()) return ToString();
    // A model "M" with observers "A" and "B" gives "M 2: < A B >".
    std::string text = Format("{0} {1}: < ", ToString(), observers.size());
    for (const Value& observer : observers) text += observer.ToString() + " ";
    return text + ">";
}

void Observable::Dispose() {
    if (!std::exchange(isDisposed_, true)) removeAllObservers();
}

void Observable::NotifyPropertyChanged(std::string_view propertyName) {
    const auto self = Pin(this);
    const PropertyChangedEventArgs args{std::string(propertyName)};
    // Copied under the mutex but called without it: a handler that adds or removes handlers would
    // otherwise deadlock.
    const Handlers handlers = [this] {
        const std::scoped_lock lock(handlersMutex_);
        return PropertyChanged;
    }();
    if (!isDisposed_) OnPropertyChanged(*this, args);
    handlers(*this, args);
}

void Observable::OnPropertyChanged(Object&, const PropertyChangedEventArgs& e) {
    OnMemberChanged(e.PropertyName);
}

void Observable::OnMemberChanged(std::string_view memeber) {
    const auto self = Pin(this);
    if (const auto member = memberObservers.find(memeber); member != memberObservers.end()) member->second();
}

}  // namespace qz
