#pragma once

#include "frame/core/object/IObject.h"

namespace qz {

/// One change of a model. A model fills the same message anew for each of its notifications.
class ObservableMessage : public Object, public virtual IDisposable {
    QZ_TYPE(ObservableMessage, Object, "QZFrame.ObservableMessage", IDisposable)

public:
    Ref<Object> Sender;
    /// 0 for a named message.
    int ID = 0;
    std::string Name;
    qz::Value Value;

    /// A default T for none; throws InvalidCastException for a value of another type.
    template <class T>
    T CastValue() const {
        return Value.IsNone() ? T() : Value.As<T>();
    }

    std::string ToString() const override { return "BindingMessage " + Name + " " + Value.ToString(); }
    void Dispose() override {
        Sender = nullptr;
        Name.clear();
        Value = nullptr;
    }
};

/// What binders follow: an object that publishes the changes of its members and gives their values by name.
class IObservableModel {
    QZ_INTERFACE(IObservableModel, "QZFrame.IObservableModel")

    using Listener = Delegate<void(const ObservableMessage&)>;

    virtual void AddObserverList(Listener listener) = 0;
    virtual void RemoveObserverList(const Listener& listener) = 0;
    virtual void NotifyUpdate(const std::string& memberName, const Value& paramater) = 0;
    virtual Value GetValue(const std::string& memberName) = 0;
    virtual Value GetValue(const std::string& memberName, const Value& paramater) = 0;
};

}  // namespace qz
