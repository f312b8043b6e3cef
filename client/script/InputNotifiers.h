#pragma once

#include "client/script/EventNotifier.h"
#include "engine/ui/events/Handlers.h"

// Notifiers of the event system's pointer, drag, navigation and selection events.

namespace qz {

class PointerEventNotifier : public EventNotifier,
                             public engine::IPointerClickHandler,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IScrollHandler {
    QZ_TYPE(PointerEventNotifier, EventNotifier, "QZClient.PointerEventNotifier", engine::IPointerClickHandler,
            engine::IPointerDownHandler, engine::IPointerUpHandler, engine::IPointerEnterHandler,
            engine::IPointerExitHandler, engine::IScrollHandler)

public:
    void OnPointerClick(engine::PointerEventData& event) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandlePointerClick(event); });
    }
    void OnPointerDown(engine::PointerEventData& event) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandlePointerDown(event); });
    }
    void OnPointerUp(engine::PointerEventData& event) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandlePointerUp(event); });
    }
    void OnPointerEnter(engine::PointerEventData& event) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandlePointerEnter(event); });
    }
    void OnPointerExit(engine::PointerEventData& event) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandlePointerExit(event); });
    }
    void OnScroll(engine::PointerEventData& event) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleScroll(event); });
    }
};

class DragEventNotifier : public EventNotifier,
                          public engine::IInitializePotentialDragHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IDropHandler,
                          public engine::IEndDragHandler {
    QZ_TYPE(DragEventNotifier, EventNotifier, "QZClient.DragEventNotifier", engine::IInitializePotentialDragHandler,
            engine::IBeginDragHandler, engine::IDragHandler, engine::IDropHandler, engine::IEndDragHandler)

public:
    void OnInitializePotentialDrag(engine::PointerEventData& event) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleInitializePotentialDrag(event); });
    }
    void OnBeginDrag(engine::PointerEventData& event) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleBeginDrag(event); });
    }
    void OnDrag(engine::PointerEventData& event) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleDrag(event); });
    }
    void OnDrop(engine::PointerEventData& event) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleDrop(event); });
    }
    void OnEndDrag(engine::PointerEventData& event) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleEndDrag(event); });
    }
};

class AxisEventNotifier : public EventNotifier, public engine::IMoveHandler {
    QZ_TYPE(AxisEventNotifier, EventNotifier, "QZClient.AxisEventNotifier", engine::IMoveHandler)

public:
    void OnMove(engine::AxisEventData& event) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleMove(event); });
    }
};

class BaseEventNotifier : public EventNotifier,
                          public engine::ICancelHandler,
                          public engine::IDeselectHandler,
                          public engine::ISelectHandler,
                          public engine::ISubmitHandler,
                          public engine::IUpdateSelectedHandler {
    QZ_TYPE(BaseEventNotifier, EventNotifier, "QZClient.BaseEventNotifier", engine::ICancelHandler,
            engine::IDeselectHandler, engine::ISelectHandler, engine::ISubmitHandler, engine::IUpdateSelectedHandler)

public:
    void OnCancel(engine::BaseEventData& event) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleCancel(event); });
    }
    void OnDeselect(engine::BaseEventData& event) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleDeselect(event); });
    }
    void OnSelect(engine::BaseEventData& event) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleSelect(event); });
    }
    void OnSubmit(engine::BaseEventData& event) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleSubmit(event); });
    }
    void OnUpdateSelected(engine::BaseEventData& event) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleUpdateSelected(event); });
    }
};

}  // namespace qz
