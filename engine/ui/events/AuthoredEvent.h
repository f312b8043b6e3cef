#pragma once

#include "engine/scene/GameObject.h"

namespace qz::engine {

/// A listener that a template sets: `{"target": "../Panel:ShopView", "method": "Show", "argument": 2}`.
/// For a component, `method` names a described method or a field to set; for an object it is "SetActive" or a message.
struct AuthoredCall {
    QZ_STRUCT(AuthoredCall, "Engine.AuthoredCall")
    static void Describe(TypeBuilder<AuthoredCall>& type);

    Ref<SceneElement> target;
    std::string method;
    /// Without one, the event's own value is passed.
    Value argument;

    /// Does nothing once the target is gone. Throws ArgumentException when a component has no such member.
    void Invoke(const Value& eventValue) const;
};

/// An event, of one value or none, that also makes the calls that a template lists, before its listeners run.
/// Clear leaves those calls.
template <class... Args>
class AuthoredEvent : public Event<Args...> {
public:
    std::vector<AuthoredCall> calls;

    void operator()(Args... args) const {
        const AuthoredEvent snapshot = *this;
        for (const AuthoredCall& call : snapshot.calls) call.Invoke(Value(Passable(args)...));
        snapshot.Event<Args...>::operator()(args...);
    }

private:
    template <class T>
    static Value Passable(T& value) {
        if constexpr (std::derived_from<T, Object>) {
            return &value;
        } else {
            return Value::Of(value);
        }
    }
};

/// In Describe: makes the event's calls an authored field.
template <class T, class... Args>
void DescribeEvent(TypeBuilder<T>& type, std::string_view name, AuthoredEvent<Args...> T::* event) {
    type.Field(
        name, [event](T& self) { return (self.*event).calls; },
        [event](T& self, std::vector<AuthoredCall> calls) { (self.*event).calls = std::move(calls); });
}

}  // namespace qz::engine
