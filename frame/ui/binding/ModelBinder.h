#pragma once

#include "frame/ui/binding/IObservableModel.h"

namespace qz {

class INotifyPropertyChanged;
struct PropertyChangedEventArgs;

namespace engine {
class Script;
}

/// Reads the public described members of any object, and calls its commands, by name. It holds the object weakly and
/// answers with none once that is gone. A missing member is reported on the console.
class ModelBinder : public Object, public IObservableModel, public virtual IDisposable {
    QZ_TYPE(ModelBinder, Object, "QZFrame.ModelBinder", IObservableModel, IDisposable)

public:
    explicit ModelBinder(const Ref<Object>& instance);

    /// A method is invoked: with the parameter, converted, when there is one and the method takes one.
    Value GetValue(const std::string& memberName) override { return GetValue(memberName, {}); }
    Value GetValue(const std::string& memberName, const Value& paramater) override;
    /// Invokes the method, or sets the field or property. A routine of a script is started on that script.
    void Command(const std::string& memberName, const Value& paramater = {});

    /// It only answers: it has no changes to publish, and never calls its listeners.
    void AddObserverList(Listener listener) override { _onBindingEvent += std::move(listener); }
    void RemoveObserverList(const Listener& listener) override { _onBindingEvent -= listener; }
    void NotifyUpdate(const std::string& /*memberName*/, const Value& /*paramater*/) override {}
    virtual void NotifyProperty(const std::string& /*propertyName*/, const Value& /*propValue*/) {}

    void Dispose() override;

protected:
    void OnConstructed() override;

private:
    const Member* FindMember(const std::string& memberName) const;
    void OnMessage(const ObservableMessage& /*message*/) {}
    void OnPropertyChanged(Object& /*sender*/, const PropertyChangedEventArgs& /*args*/) {}

    const Type* _myType;
    Ref<Object> _instance;
    /// The instance when it is a script, on which its routines run.
    Ref<engine::Script> _insanceBehaviour;
    Ref<IObservableModel> _bindableInstance;
    Ref<INotifyPropertyChanged> _notifyInstance;
    Event<const ObservableMessage&> _onBindingEvent;
};

}  // namespace qz
