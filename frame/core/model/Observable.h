#pragma once

#include <map>

#include "frame/core/event/CallbackList.h"
#include "frame/core/object/IObject.h"

namespace qz {

class Observable;

struct PropertyChangedEventArgs {
    std::string PropertyName;
};

/// Takes the sender and the arguments.
using PropertyChangedEventHandler = Delegate<void(Object&, const PropertyChangedEventArgs&)>;

/// An object with a `PropertyChanged` event.
class INotifyPropertyChanged {
    QZ_INTERFACE(INotifyPropertyChanged, "INotifyPropertyChanged")

    virtual void AddPropertyChanged(PropertyChangedEventHandler handler) = 0;
    virtual void RemovePropertyChanged(const PropertyChangedEventHandler& handler) = 0;
};

/// What an Observer is told.
struct ObserverParam {
    Ref<Observable> fromObserver;
    Value updateData;
    /// The state number.
    int id = 0;
};

/// A member of a model's observer list.
class Observer : public virtual IObject {
    QZ_INTERFACE(Observer, "QZFrame.Observer", IObject)

    virtual void updateSelf(const ObserverParam& data) = 0;
};

/// Base of the data models. A change reaches the callbacks of the changed member and the PropertyChanged handlers;
/// a state reaches the observer list. What any of them throws ends the pass and reaches the code that reported.
/// Main thread only, except for adding and removing PropertyChanged handlers.
class Observable : public Object, public virtual IObject, public INotifyPropertyChanged {
    QZ_TYPE(Observable, Object, "QZFrame.Observable", IObject, INotifyPropertyChanged)

public:
    /// A callback added twice runs twice, and each removal takes out one.
    void ObserveProperty(std::string_view memberName, Action act);
    void UnObserveProperty(std::string_view memberName, const Action& act);

    void AddPropertyChanged(PropertyChangedEventHandler handler) override;
    void RemovePropertyChanged(const PropertyChangedEventHandler& handler) override;

    /// Ignores none and an observer that is present. Keeps the observer alive, unless that belongs to the scene.
    void addObserver(const Ref<Observer>& aObserver);
    void removeObserver(const Ref<Observer>& aObserver);
    void removeAllObservers();
    bool isObserverExist(const Ref<Observer>& target) const;
    /// Works on the list as it was when the call began.
    void notifyObservers(const ObserverParam& data);
    virtual void notifyUpdateData(int state, const Value& data = {});

    bool equals(const Ref<Observable>& obser) const { return obser == this; }
    /// Its text, followed by that of its observers.
    virtual std::string ToStructString() const;

    bool IsDisposed() const override { return isDisposed_; }
    /// Empties the observer list and silences the member callbacks. PropertyChanged handlers are still called.
    void Dispose() override;

protected:
    /// Runs the member's callbacks, then the PropertyChanged handlers.
    void NotifyPropertyChanged(std::string_view propertyName);
    void OnPropertyChanged(Object& sender, const PropertyChangedEventArgs& e);
    void OnMemberChanged(std::string_view memeber);

private:
    using Handlers = Event<Object&, const PropertyChangedEventArgs&>;

    void EditHandlers(auto edit);

    ValueList observers;
    std::map<std::string, CallbackList<>, std::less<>> memberObservers;
    Handlers PropertyChanged;
    std::mutex handlersMutex_;
    bool isDisposed_ = false;
};

}  // namespace qz
