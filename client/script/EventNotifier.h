#pragma once

#include "client/script/ScriptBehaviourBinder.h"
#include "engine/ui/UIBehaviour.h"

namespace qz {

/// Base of the notifiers: each forwards one family of the engine's notifications to the proxy of `binder`, which
/// may sit on another object. Without a binder, or while it has no proxy, a notification goes nowhere.
class EventNotifier : public engine::UIBehaviour {
    QZ_TYPE(EventNotifier, engine::UIBehaviour, "QZClient.EventNotifier")

public:
    static void Describe(TypeBuilder<EventNotifier>& type);

    Ref<ScriptBehaviourBinder> binder;

protected:
    EventNotifier() = default;

    /// Calls `forward` with the proxy, made when needed, and holds it across the call.
    template <class F>
    void Forward(F&& forward) {
        if (!binder) return;
        if (const std::shared_ptr<IScriptBehaviourProxy> target = binder->proxy()) forward(*target);
    }
};

/// Holds object references for the content; nothing here reads them.
class ObjectArray : public engine::Behaviour {
    QZ_TYPE(ObjectArray, engine::Behaviour, "QZClient.ObjectArray")

public:
    static void Describe(TypeBuilder<ObjectArray>& type);

    std::vector<std::shared_ptr<engine::EngineObject>> array;
};

}  // namespace qz
