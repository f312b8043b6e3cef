/*
 * Turns the handler interfaces of the event system into one list of callbacks that can be authored
 * as data. Each override tags its event with a type and hands it to Raise, which goes through the
 * entries. The interfaces are implemented whatever the list holds, so even an empty trigger is a
 * handler for all seventeen kinds. A new kind has to be added to the enum, its registration, both
 * lists of interfaces and the overrides.
 */
#pragma once

#include "engine/ui/events/AuthoredEvent.h"
#include "engine/ui/events/Handlers.h"

namespace qz::engine {

// The numbers follow the order, from 0 for PointerEnter to 16 for Cancel, so a kind put in the
// middle shifts those after it.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Select,
    Deselect,
    UpdateSelected,
    Move,
    Submit,
    Cancel
};
// Repeats the enumerators by hand and has to be kept in step with the enum.
QZ_ENUM(EventTriggerType, "Engine.EventTriggerType", PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick,
        InitializePotentialDrag, BeginDrag, Drag, EndDrag, Drop, Scroll, Select, Deselect, UpdateSelected, Move, Submit,
        Cancel)

/// Takes every kind of event for its object, so that none passes to the objects above, and raises the matching entries.
class EventTrigger : public Script,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IUpdateSelectedHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
    // Names the interfaces of the base list again for the engine's own type data; the two lists
    // have to agree.
    QZ_TYPE(EventTrigger, Script, "Engine.EventTrigger", IPointerEnterHandler, IPointerExitHandler, IPointerDownHandler,
            IPointerUpHandler, IPointerClickHandler, IInitializePotentialDragHandler, IBeginDragHandler, IDragHandler,
            IEndDragHandler, IDropHandler, IScrollHandler, ISelectHandler, IDeselectHandler, IUpdateSelectedHandler,
            IMoveHandler, ISubmitHandler, ICancelHandler)

public:
    // Several entries may have the same type; Raise then calls them all, whereas On hands out just
    // the first.
    struct Entry {
        QZ_STRUCT(Entry, "Engine.EventTriggerEntry")
        static void Describe(TypeBuilder<Entry>& type);

        // An entry left as it is made responds to clicks.
        EventTriggerType eventID = EventTriggerType::PointerClick;
        // The argument is the base type for every kind, so a callback has to cast it to reach
        // pointer or axis data.
        AuthoredEvent<BaseEventData&> callback;
    };

    static void Describe(TypeBuilder<EventTrigger>& type);

    // The order is the order of the calls among entries of one type.
    std::vector<Entry> triggers;

    /// The callback of the first entry of that type, which is added when there is none.
    AuthoredEvent<BaseEventData&>& On(EventTriggerType type);

    // The event is passed on by reference, so what a callback changes in it is seen by the sender
    // too.
    void OnPointerEnter(PointerEventData& event) override { Raise(EventTriggerType::PointerEnter, event); }
    void OnPointerExit(PointerEventData& event) override { Raise(EventTriggerType::PointerExit, event); }
    void OnPointerDown(PointerEventData& event) override { Raise(EventTriggerType::PointerDown, event); }
    void OnPointerUp(PointerEventData& event) override { Raise(EventTriggerType::PointerUp, event); }
    void OnPointerClick(PointerEventData& event) override { Raise(EventTriggerType::PointerClick, event); }
    void OnInitializePotentialDrag(PointerEventData& event) override {
        Raise(EventTriggerType::InitializePotentialDrag, event);
    }
    void OnBeginDrag(PointerEventData& event) override { Raise(EventTriggerType::BeginDrag, event); }
    void OnDrag(PointerEventData& event) override { Raise(EventTriggerType::Drag, event); }
    void OnEndDrag(PointerEventData& event) override { Raise(EventTriggerType::EndDrag, event); }
    void OnDrop(PointerEventData& event) override { Raise(EventTriggerType::Drop, event); }
    void OnScroll(PointerEventData& event) override { Raise(EventTriggerType::Scroll, event); }
    void OnSelect(BaseEventData& event) override { Raise(EventTriggerType::Select, event); }
    void OnDeselect(BaseEventData& event) override { Raise(EventTriggerType::Deselect, event); }
    void OnUpdateSelected(BaseEventData& event) override { Raise(EventTriggerType::UpdateSelected, event); }
    // The one kind that comes with axis data instead of pointer or base data.
    void OnMove(AxisEventData& event) override { Raise(EventTriggerType::Move, event); }
    void OnSubmit(BaseEventData& event) override { Raise(EventTriggerType::Submit, event); }
    void OnCancel(BaseEventData& event) override { Raise(EventTriggerType::Cancel, event); }

private:
    void Raise(EventTriggerType type, BaseEventData& event);
};

}  // namespace qz::engine
