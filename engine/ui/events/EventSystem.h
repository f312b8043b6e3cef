#pragma once

#include "engine/ui/events/ExecuteEvents.h"

namespace qz::engine {

class InputModule;

/// Turns input into events for the objects under the pointers, and keeps the selection. A scene need not have one.
class EventSystem : public UIBehaviour {
    QZ_TYPE(EventSystem, UIBehaviour, "Engine.EventSystem")

public:
    static void Describe(TypeBuilder<EventSystem>& type);
    /// The newest on an active object; without any, one is made that outlasts scene loads. While it is disabled, no
    /// events are sent.
    static Ref<EventSystem> Current();

    EventSystem();
    ~EventSystem() override;

    /// How far a pressed pointer moves before it drags.
    int pixelDragThreshold = 10;

    /// Replaces `results` with all that is at the event's position, top first, covered objects included.
    void RaycastAll(PointerEventData& event, std::vector<RaycastResult>& results) const;
    /// Whether the mouse, or the finger with that id, is over anything that a raycaster hits.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    const Ref<GameObject>& CurrentSelectedGameObject() const { return selected_; }
    /// Tells the object before, then the new one. A handler's own choice, made meanwhile, stands.
    void SetSelectedGameObject(const Ref<GameObject>& object);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Ref<EventSystem> Find();
    static void ProcessInput();

    static const bool subscribed_;

    Ref<GameObject> selected_;
    std::unique_ptr<InputModule> module_;
};

}  // namespace qz::engine
