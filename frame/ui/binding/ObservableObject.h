#pragma once

#include "frame/ui/binding/ModelBinder.h"

namespace qz {

/// Base of the models that binders follow. Its public described members are what they can ask for. One whose class
/// is marked ObjectRegistAttribute is found by its class name. An override of OnConstructed calls the base.
///
///     void SetGold(int gold) { Set(gold_, gold, "Gold"); }
class ObservableObject : public Object, public IObservableModel, public virtual IDisposable {
    QZ_TYPE(ObservableObject, Object, "QZFrame.ObservableObject", IObservableModel, IDisposable)

public:
    void AddObserverList(Listener listener) override { _onBindingEvent += std::move(listener); }
    void RemoveObserverList(const Listener& listener) override { _onBindingEvent -= listener; }

    /// Calls the listeners inside the call. One of them may notify again: the others still get the outer message.
    void NotifyUpdate(const std::string& memberName, const Value& paramater) override {
        Send(0, memberName, paramater);
    }
    void NotifyUpdate(int id, const Value& paramater) { Send(id, {}, paramater); }
    virtual void NotifyProperty(const std::string& memberName, const Value& paramater) {
        NotifyUpdate(memberName, paramater);
    }

    Value GetValue(const std::string& memberName) override;
    Value GetValue(const std::string& memberName, const Value& paramater) override;
    /// Binding is one-way, so this does nothing.
    void SetValue(const std::string& /*memberName*/, const Value& /*paramater*/) {}

    /// Afterwards it notifies nobody and every value is none.
    void Dispose() override;

protected:
    ObservableObject() = default;

    void OnConstructed() override;

    /// Stores and reports a value that differs from the held one, and tells whether it did.
    template <class T>
    bool Set(T& valueHolder, std::type_identity_t<T> value, const std::string& propName) {
        if (AreEqual(valueHolder, value)) return false;
        valueHolder = std::move(value);
        NotifyUpdate(propName, Value::Of(valueHolder));
        return true;
    }

private:
    /// NaN equals itself here, or it would be reported at every assignment.
    template <class T>
    static bool AreEqual(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            if (a != a && b != b) return true;
        }
        return a == b;
    }

    void Send(int id, std::string name, Value value);

    Event<const ObservableMessage&> _onBindingEvent;
    std::shared_ptr<ModelBinder> _binder;
    std::shared_ptr<ObservableMessage> _bindingMessage;
    bool notifying_ = false;
};

}  // namespace qz
