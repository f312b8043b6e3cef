/*
 * Passes pointer events that reach this layer on to the other objects under the pointer. The
 * handlers all go through Pass, which runs the matching action, raycasts and executes the same
 * handler on the hits. A click goes to the first hit only, the other events to all of them.
 */
#include "widgets/input/pointer/TouchScroll.h"

#include "engine/ui/events/EventSystem.h"
#include "runtime/ScopeExit.h"

namespace qz {

using engine::PointerEventData;

void TouchScroll::Describe(TypeBuilder<TouchScroll>& type) {
    type.Field("raycaster", &TouchScroll::raycaster);
}

template <class Handler>
void TouchScroll::Pass(PointerEventData& event, const Action& action, void (Handler::*callback)(PointerEventData&),
                       bool firstOnly) {
    // A handler below may send its event back to this layer, which would pass it on again without
    // end.
    if (handing_) return;
    handing_ = true;
    const ScopeExit done([this] { handing_ = false; });
    // The copy stays valid if the action replaces itself while it runs.
    if (const Action call = action) call(event);
    results.clear();
    if (raycaster) {
        raycaster->Raycast(event, results);
    } else {
        engine::EventSystem::Current()->RaycastAll(event, results);
    }
    // Walks a copy: a handler may raycast through this layer again.
    const std::vector<engine::RaycastResult> hits = results;
    for (const engine::RaycastResult& hit : hits) {
        // With hits on this object, A and B, a drag goes to A and B, a click to A alone, even if A
        // does not handle it.
        if (!hit.gameObject || hit.gameObject == GetGameObject()) continue;
        engine::ExecuteEvents::Execute(hit.gameObject, event, callback);
        if (firstOnly) return;
    }
}

void TouchScroll::OnBeginDrag(PointerEventData& event) {
    Pass(event, onBeginDragAction, &engine::IBeginDragHandler::OnBeginDrag);
}

void TouchScroll::OnDrag(PointerEventData& event) {
    Pass(event, onDragAction, &engine::IDragHandler::OnDrag);
}

void TouchScroll::OnEndDrag(PointerEventData& event) {
    Pass(event, onEndDragAction, &engine::IEndDragHandler::OnEndDrag);
}

void TouchScroll::OnPointerDown(PointerEventData& event) {
    Pass(event, onPointerDownAction, &engine::IPointerDownHandler::OnPointerDown);
}

void TouchScroll::OnPointerUp(PointerEventData& event) {
    Pass(event, onPointerUpAction, &engine::IPointerUpHandler::OnPointerUp);
}

void TouchScroll::OnPointerClick(PointerEventData& event) {
    Pass(event, onPointerClickAction, &engine::IPointerClickHandler::OnPointerClick, true);
}

}  // namespace qz
