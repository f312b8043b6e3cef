#pragma once

#include <map>

#include "engine/platform/InputEvent.h"
#include "engine/ui/events/EventData.h"

namespace qz::engine {

class EventSystem;

/// The part of an event system that follows the pointers and the keys from frame to frame.
class InputModule {
public:
    explicit InputModule(EventSystem& system) : system_(system) {}

    /// Sends the events of this frame's input.
    void Process();
    /// Ends every press, drag and hover, without a click or a drop.
    void DropPointers();
    bool IsOverObject(int pointerId) const;

private:
    PointerEventData& Pointer(int id);
    void Handle(const InputEvent& input);
    void HandleMouse(const InputEvent& input);
    void HandleTouch(const InputEvent& input);
    void HandleKey(KeyCode key, bool isRepeat);

    /// Finds what is under the pointer, and sends the enter, exit and drag events of getting there.
    void MoveTo(PointerEventData& pointer, Vector2 position);
    void Drag(PointerEventData& pointer) const;
    void Press(PointerEventData& pointer);

    EventSystem& system_;
    std::map<int, std::shared_ptr<PointerEventData>> pointers_;
    std::shared_ptr<BaseEventData> selectionEvent_ = New<BaseEventData>();
    std::vector<RaycastResult> hits_;
};

}  // namespace qz::engine
