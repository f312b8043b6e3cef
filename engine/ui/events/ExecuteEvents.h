#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/Handlers.h"

namespace qz::engine {

/// Sends events to objects, as in `ExecuteEvents::Execute(object, event, &IPointerClickHandler::OnPointerClick)`.
/// An object that is not live or not active handles nothing.
class ExecuteEvents {
public:
    template <class Handler>
    static bool CanHandleEvent(const Ref<GameObject>& object) {
        return object && object->ActiveInHierarchy() && HasEnabled<Handler>(*object);
    }

    /// The nearest object, from this one upward, with an enabled handler.
    template <class Handler>
    static Ref<GameObject> GetEventHandler(const Ref<GameObject>& from) {
        for (const Transform* at = from ? from->GetTransform().Get() : nullptr; at; at = at->Parent().Get()) {
            if (CanHandleEvent<Handler>(at->GetGameObject())) return at->GetGameObject();
        }
        return nullptr;
    }

    /// Calls the handlers that are enabled when the call begins, and tells whether there was one. What leaves a handler
    /// is logged.
    template <class Handler, class Data>
    static bool Execute(const Ref<GameObject>& object, std::type_identity_t<Data>& event,
                        void (Handler::*callback)(Data&)) {
        if (!object || !object->ActiveInHierarchy()) return false;
        std::vector<Ref<Handler>> handlers;
        ForEachEnabled<Handler>(*object, [&](Handler& handler) { handlers.emplace_back(&handler); });
        for (const Ref<Handler>& handler : handlers) {
            if (handler) Guarded([&] { (handler.Get()->*callback)(event); });
        }
        return !handlers.empty();
    }

    /// Executes on the nearest object that handles the event, and returns that object.
    template <class Handler, class Data>
    static Ref<GameObject> ExecuteHierarchy(const Ref<GameObject>& from, std::type_identity_t<Data>& event,
                                            void (Handler::*callback)(Data&)) {
        Ref<GameObject> object = GetEventHandler<Handler>(from);
        Execute(object, event, callback);
        return object;
    }
};

}  // namespace qz::engine
