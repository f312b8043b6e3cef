#pragma once

#include "widgets/input/pointer/PointerEventListener.h"

namespace qz {

/// Reports the clicks on any object. It lasts as long as it has callbacks.
class ClickBehaviour : public engine::Script, public engine::IPointerClickHandler {
    QZ_TYPE(ClickBehaviour, engine::Script, "QZFrame.ClickBehaviour", engine::IPointerClickHandler)

public:
    static void RegisterEventListener(const Ref<engine::GameObject>& go, EventListenerDeleg callback);
    /// With its last callback the component goes, at the end of the frame.
    static void UnRegisterEventListener(const Ref<engine::GameObject>& go, const EventListenerDeleg& callback);

    void OnPointerClick(engine::PointerEventData& eventData) override { _clickCB(GetGameObject(), eventData); }

private:
    /// Passes over one that is about to go, and would take a new callback with it.
    static Ref<ClickBehaviour> FindOn(const engine::GameObject& object);

    Event<const Ref<engine::GameObject>&, engine::BaseEventData&> _clickCB;
    bool leaving_ = false;
};

}  // namespace qz
