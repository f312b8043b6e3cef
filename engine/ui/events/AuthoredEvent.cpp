/*
 * Carries out a listener call that was set as data. The member is looked up by name at each call,
 * and the authored argument, if there is one, takes the place of the event's value.
 */
#include "engine/ui/events/AuthoredEvent.h"

namespace qz::engine {

void AuthoredCall::Describe(TypeBuilder<AuthoredCall>& type) {
    type.Field("target", &AuthoredCall::target);
    type.Field("method", &AuthoredCall::method);
    type.Field("argument", &AuthoredCall::argument);
}

void AuthoredCall::Invoke(const Value& eventValue) const {
    const Value& value = argument.IsNone() ? eventValue : argument;
    if (const Ref<GameObject> object = Cast<GameObject>(target)) {
        if (method == "SetActive") return object->SetActive(value.As<bool>());
        object->SendMessage(method, value);
    } else if (const Ref<Component> component = Cast<Component>(target)) {
        const Member* member = component->GetType().FindMember(method);
        if (!member) throw ArgumentException(component->GetType().Name() + " has no member \"" + method + "\"");
        if (member->kind != Member::Kind::Method) return member->Set(*component, value);
        // A method without parameters is called with none, even if an argument was authored; any
        // other gets exactly one value.
        const Value result =
            member->Invoke(component.Get(), member->parameterTypes.empty() ? ValueList() : ValueList{value});
        const Ref<Script> script = Cast<Script>(component);
        // A Routine is started on the script that returned it; results of other kinds are dropped.
        if (script && result.Is<Routine>()) script->StartCoroutine(result.As<Routine>());
    }
}

}  // namespace qz::engine
