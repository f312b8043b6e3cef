/*
 * Turns member names into reflected reads, writes and calls on one object. GetValue and Command
 * both lock the object, look the member up through FindMember and convert the parameter that they
 * pass on. OnConstructed subscribes to the object's change events and Dispose undoes that, after
 * which lookups find nothing.
 */
#include "frame/ui/binding/ModelBinder.h"

#include "engine/scene/GameObject.h"
#include "frame/core/model/Observable.h"
#include "frame/core/object/ReflectionExt.h"

namespace qz {
namespace {

bool IsRoutine(const Member& member) {
    return member.kind == Member::Kind::Method && *member.valueType == TypeOf<Routine>();
}

void StartRoutine(engine::Script& script, const Member& method, const Value& argument) {
    if (!script.GetGameObject()->ActiveInHierarchy()) {
        engine::Console::Error("Behavior is inactive ! " + script.ToString());
    }
    // A routine without parameters is invoked with an empty list, so the argument is dropped.
    const ValueList arguments = method.parameterTypes.empty() ? ValueList() : ValueList{argument};
    script.StartCoroutine(method.Invoke(&script, arguments).As<Routine>());
}

}  // namespace

ModelBinder::ModelBinder(const Ref<Object>& instance)
    : _myType(&instance->GetType()),
      _instance(instance),
      _insanceBehaviour(Cast<engine::Script>(instance)),
      _bindableInstance(Cast<IObservableModel>(instance)),
      _notifyInstance(Cast<INotifyPropertyChanged>(instance)) {}

void ModelBinder::OnConstructed() {
    // An object that offers both kinds of notification is subscribed to once, through
    // IObservableModel.
    if (_bindableInstance) {
        _bindableInstance->AddObserverList({this, &ModelBinder::OnMessage});
    } else if (_notifyInstance) {
        _notifyInstance->AddPropertyChanged({this, &ModelBinder::OnPropertyChanged});
    }
}

void ModelBinder::Dispose() {
    // The same choice as in OnConstructed, made before the references are cleared because they are
    // needed to unsubscribe.
    if (_bindableInstance) {
        _bindableInstance->RemoveObserverList({this, &ModelBinder::OnMessage});
    } else if (_notifyInstance) {
        _notifyInstance->RemovePropertyChanged({this, &ModelBinder::OnPropertyChanged});
    }
    _myType = nullptr;
    _instance = nullptr;
    _insanceBehaviour = nullptr;
    _bindableInstance = nullptr;
    _notifyInstance = nullptr;
}

const Member* ModelBinder::FindMember(const std::string& memberName) const {
    // Tested before `_myType` is used, because Dispose clears both.
    if (!_instance) return nullptr;
    const Member* member = ReflectionExt::GetRuntimeMember(*_myType, memberName);
    if (!member) engine::Console::Error("Member not found ! " + memberName + " " + _myType->ToString());
    return member;
}

Value ModelBinder::GetValue(const std::string& memberName, const Value& paramater) {
    // Locked before the lookup, so that an instance FindMember still sees stays alive until the
    // call returns. If it is already gone, FindMember gives null and `*instance` is not reached.
    const auto instance = _instance.Lock();
    const Member* member = FindMember(memberName);
    if (!member) return {};
    if (paramater.IsNone() || member->parameterTypes.empty()) return ReflectionExt::GetMemberValue(*member, *instance);
    return member->Invoke(instance.get(), {ConverterHelper::ConvertTo(member->parameterTypes.front(), paramater)});
}

void ModelBinder::Command(const std::string& memberName, const Value& paramater) {
    const auto instance = _instance.Lock();
    const Member* member = FindMember(memberName);
    if (!member) return;
    const Value argument = ConverterHelper::ConvertTo(ReflectionExt::GetParamaterType(member), paramater);
    // A routine needs a script to run on, so one of another kind of object takes the plain path
    // below.
    if (const auto script = _insanceBehaviour.Lock(); script && IsRoutine(*member)) {
        StartRoutine(*script, *member, argument);
    } else {
        ReflectionExt::SetMemberValue(*member, *instance, argument);
    }
}

}  // namespace qz
