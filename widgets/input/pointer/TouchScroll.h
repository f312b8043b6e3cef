#pragma once

#include "engine/scene/Script.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/events/Raycaster.h"

namespace qz {

/// A layer that takes the pointer's events and hands each on to every object under it: a drag moves the list below
/// while a click reaches only the top-most other object. An event that comes back to it while it hands one on, as
/// from another such layer, is ignored.
class TouchScroll : public engine::Script,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerClickHandler {
    QZ_TYPE(TouchScroll, engine::Script, "QZFrame.TouchScroll", engine::IBeginDragHandler, engine::IDragHandler,
            engine::IEndDragHandler, engine::IPointerDownHandler, engine::IPointerUpHandler,
            engine::IPointerClickHandler)

public:
    static void Describe(TypeBuilder<TouchScroll>& type);

    using Action = Delegate<void(engine::PointerEventData& eventData)>;

    Action onBeginDragAction;
    Action onDragAction;
    Action onEndDragAction;
    Action onPointerDownAction;
    Action onPointerUpAction;
    Action onPointerClickAction;
    /// When none, the event system's raycasters.
    Ref<engine::GraphicRaycaster> raycaster;
    std::vector<engine::RaycastResult> results;

    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData& event) override;

private:
    template <class Handler>
    void Pass(engine::PointerEventData& event, const Action& action,
              void (Handler::*callback)(engine::PointerEventData&), bool firstOnly = false);

    bool handing_ = false;
};

}  // namespace qz
