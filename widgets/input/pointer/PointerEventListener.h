#pragma once

#include "engine/ui/events/Handlers.h"

namespace qz {

namespace engine {
class ScrollRect;
}

/// Takes the listener's own object and the event.
using EventListenerDeleg = Delegate<void(const Ref<engine::GameObject>&, engine::BaseEventData&)>;

/// Base of the components that report one kind of pointer event to callbacks; see UIEventListenerMgr.
class PointerEventListener : public engine::Script {
    QZ_TYPE(PointerEventListener, engine::Script, "QZFrame.PointerEventListener")

public:
    /// A callback added twice runs twice.
    void AddEventCBFunc(EventListenerDeleg callback);
    /// Removes its first occurrence. With no callback left, the component destroys itself at once.
    void RemoveEventCBFunc(const EventListenerDeleg& callback);
    void RemoveEventALLCBF() { _eventFuncs.clear(); }
    /// Where a PointerClickListener forwards its drags.
    void SetScrollRect(const Ref<engine::ScrollRect>& scrollRect) { _scrollRect = scrollRect; }
    /// Reads the list afresh at each step, so what a callback adds or removes changes what follows.
    void NotifyEventCBFunc(engine::BaseEventData& eventData);

protected:
    void OnDestroy() override { RemoveEventALLCBF(); }

    Ref<engine::ScrollRect> _scrollRect;

private:
    std::vector<EventListenerDeleg> _eventFuncs;
};

/// Declares a listener that reports every event of one handler interface.
#define QZ_POINTER_LISTENER(Self, Handler, Callback, Data)                     \
    class Self : public PointerEventListener, public engine::Handler {         \
        QZ_TYPE(Self, PointerEventListener, "QZFrame." #Self, engine::Handler) \
    public:                                                                    \
        void Callback(engine::Data& eventData) override {                      \
            NotifyEventCBFunc(eventData);                                      \
        }                                                                      \
    };

QZ_POINTER_LISTENER(PointerDownListener, IPointerDownHandler, OnPointerDown, PointerEventData)
QZ_POINTER_LISTENER(PointerUpListener, IPointerUpHandler, OnPointerUp, PointerEventData)
QZ_POINTER_LISTENER(PointerEnterListener, IPointerEnterHandler, OnPointerEnter, PointerEventData)
QZ_POINTER_LISTENER(PointerExitListener, IPointerExitHandler, OnPointerExit, PointerEventData)
QZ_POINTER_LISTENER(BeginDragListener, IBeginDragHandler, OnBeginDrag, PointerEventData)
QZ_POINTER_LISTENER(DragListener, IDragHandler, OnDrag, PointerEventData)
QZ_POINTER_LISTENER(EndDragListener, IEndDragHandler, OnEndDrag, PointerEventData)
QZ_POINTER_LISTENER(SelectListener, ISelectHandler, OnSelect, BaseEventData)

#undef QZ_POINTER_LISTENER

}  // namespace qz
