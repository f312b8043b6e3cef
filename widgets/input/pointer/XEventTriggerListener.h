#pragma once

#include "engine/ui/controls/EventTrigger.h"

namespace qz {

/// An event trigger that relays ten pointer events to its own lists, which `interactable` switches off as a whole.
/// Drop, scroll, selection, submit and cancel keep the trigger's own entries.
class XEventTriggerListener : public engine::EventTrigger {
    QZ_TYPE(XEventTriggerListener, engine::EventTrigger, "QZFrame.XEventTriggerListener")

public:
    static void Describe(TypeBuilder<XEventTriggerListener>& type);

    class XPointerEvent : public engine::AuthoredEvent<engine::PointerEventData&> {};
    class XAxisEvent : public engine::AuthoredEvent<engine::AxisEventData&> {};

    bool interactable = true;
    XPointerEvent onBeginDragHandler;
    XPointerEvent onDragHandler;
    XPointerEvent onEndDragHandler;
    XPointerEvent onInitializePotentialDragHandler;
    XPointerEvent onPointerClickHandler;
    XPointerEvent onPointerDownHandler;
    XPointerEvent onPointerEnterHandler;
    XPointerEvent onPointerExitHandler;
    XPointerEvent onPointerUpHandler;
    XAxisEvent onMoveHandler;
    /// For users of the component; the relay reads no double clicks.
    float doubleClickInterval = 0.2f;

    void OnBeginDrag(engine::PointerEventData& event) override { Relay(onBeginDragHandler, event); }
    void OnDrag(engine::PointerEventData& event) override { Relay(onDragHandler, event); }
    void OnEndDrag(engine::PointerEventData& event) override { Relay(onEndDragHandler, event); }
    void OnInitializePotentialDrag(engine::PointerEventData& event) override {
        Relay(onInitializePotentialDragHandler, event);
    }
    void OnPointerClick(engine::PointerEventData& event) override { Relay(onPointerClickHandler, event); }
    void OnPointerDown(engine::PointerEventData& event) override { Relay(onPointerDownHandler, event); }
    void OnPointerEnter(engine::PointerEventData& event) override { Relay(onPointerEnterHandler, event); }
    void OnPointerExit(engine::PointerEventData& event) override { Relay(onPointerExitHandler, event); }
    void OnPointerUp(engine::PointerEventData& event) override { Relay(onPointerUpHandler, event); }
    void OnMove(engine::AxisEventData& event) override { Relay(onMoveHandler, event); }

private:
    template <class List, class Data>
    void Relay(const List& list, Data& event) const {
        if (interactable) list(event);
    }
};

}  // namespace qz
