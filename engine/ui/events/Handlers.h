#pragma once

// What a component implements to get events. The order is: press, potential drag, drag begin, drags, release, click,
// drop, drag end. An event goes to every enabled handler on the nearest object, from the hit upward, that has one.

#include "engine/ui/events/EventData.h"

namespace qz::engine {

/// Goes to the object under the pointer and to each of its ancestors, as does the exit.
class IPointerEnterHandler {
    QZ_INTERFACE(IPointerEnterHandler, "Engine.IPointerEnterHandler")

    virtual void OnPointerEnter(PointerEventData& event) = 0;
};

class IPointerExitHandler {
    QZ_INTERFACE(IPointerExitHandler, "Engine.IPointerExitHandler")

    virtual void OnPointerExit(PointerEventData& event) = 0;
};

class IPointerDownHandler {
    QZ_INTERFACE(IPointerDownHandler, "Engine.IPointerDownHandler")

    virtual void OnPointerDown(PointerEventData& event) = 0;
};

/// Goes to the object that took the press, wherever the pointer is by then.
class IPointerUpHandler {
    QZ_INTERFACE(IPointerUpHandler, "Engine.IPointerUpHandler")

    virtual void OnPointerUp(PointerEventData& event) = 0;
};

class IPointerClickHandler {
    QZ_INTERFACE(IPointerClickHandler, "Engine.IPointerClickHandler")

    virtual void OnPointerClick(PointerEventData& event) = 0;
};

/// Follows the press. Like the drag's beginning and end, it reaches only an object that has an IDragHandler.
class IInitializePotentialDragHandler {
    QZ_INTERFACE(IInitializePotentialDragHandler, "Engine.IInitializePotentialDragHandler")

    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

class IBeginDragHandler {
    QZ_INTERFACE(IBeginDragHandler, "Engine.IBeginDragHandler")

    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

class IDragHandler {
    QZ_INTERFACE(IDragHandler, "Engine.IDragHandler")

    virtual void OnDrag(PointerEventData& event) = 0;
};

class IEndDragHandler {
    QZ_INTERFACE(IEndDragHandler, "Engine.IEndDragHandler")

    virtual void OnEndDrag(PointerEventData& event) = 0;
};

/// A drag ended over the object.
class IDropHandler {
    QZ_INTERFACE(IDropHandler, "Engine.IDropHandler")

    virtual void OnDrop(PointerEventData& event) = 0;
};

/// The mouse's wheel.
class IScrollHandler {
    QZ_INTERFACE(IScrollHandler, "Engine.IScrollHandler")

    virtual void OnScroll(PointerEventData& event) = 0;
};

class ISelectHandler {
    QZ_INTERFACE(ISelectHandler, "Engine.ISelectHandler")

    virtual void OnSelect(BaseEventData& event) = 0;
    /// Whether a press selects the object.
    virtual bool AcceptsSelection() const { return true; }
};

class IDeselectHandler {
    QZ_INTERFACE(IDeselectHandler, "Engine.IDeselectHandler")

    virtual void OnDeselect(BaseEventData& event) = 0;
};

/// In every frame, for the selected object.
class IUpdateSelectedHandler {
    QZ_INTERFACE(IUpdateSelectedHandler, "Engine.IUpdateSelectedHandler")

    virtual void OnUpdateSelected(BaseEventData& event) = 0;
};

/// The arrow keys, Return (submit) and Escape (cancel) go to the selected object.
class IMoveHandler {
    QZ_INTERFACE(IMoveHandler, "Engine.IMoveHandler")

    virtual void OnMove(AxisEventData& event) = 0;
};

class ISubmitHandler {
    QZ_INTERFACE(ISubmitHandler, "Engine.ISubmitHandler")

    virtual void OnSubmit(BaseEventData& event) = 0;
};

class ICancelHandler {
    QZ_INTERFACE(ICancelHandler, "Engine.ICancelHandler")

    virtual void OnCancel(BaseEventData& event) = 0;
};

}  // namespace qz::engine
