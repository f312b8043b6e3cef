/*
 * Attaches handlers to several kinds of touch input and writes what they report on one shared
 * line. All of it happens once, in Start, and a source that is not set is passed over. The trigger
 * and the layer are components whose events are used directly, the press, click and long press are
 * set up through helpers that take a plain object, and the down-up listener is looked up on its
 * object. No state is kept between events, so a handler can be changed without regard to the
 * others.
 */
#include "sample/game/widgets/InputSamples.h"

#include "sample/game/widgets/SampleCells.h"
#include "widgets/input/pointer/PressBehaviour.h"
#include "widgets/input/pointer/PressListeners.h"
#include "widgets/input/pointer/UIEventListenerMgr.h"

namespace game {

using qz::Ref;
using qz::engine::GameObject;
using qz::engine::PointerEventData;

void InputSamples::Describe(qz::TypeBuilder<InputSamples>& type) {
    type.Field("trigger", &InputSamples::trigger);
    type.Field("layer", &InputSamples::layer);
    type.Field("layerButton", &InputSamples::layerButton);
    type.Field("press", &InputSamples::press);
    type.Field("click", &InputSamples::click);
    type.Field("longDown", &InputSamples::longDown);
    type.Field("downUp", &InputSamples::downUp);
    type.Field("heard", &InputSamples::heard);
}

void InputSamples::Hear(std::string what) {
    // The newest report replaces the one before, so of several events from one touch only the last
    // stays readable.
    if (heard) heard->SetText(std::move(what));
}

void InputSamples::Start() {
    QZBehaviour::Start();
    if (trigger) {
        trigger->onPointerDownHandler += {this, [this](PointerEventData&) { Hear("Trigger: down"); }};
        trigger->onPointerUpHandler += {this, [this](PointerEventData&) { Hear("Trigger: up"); }};
        trigger->onPointerClickHandler += {this, [this](PointerEventData&) { Hear("Trigger: click"); }};
        trigger->onEndDragHandler += {this, [this](PointerEventData&) { Hear("Trigger: drag ended"); }};
    }
    // The layer over the scroll view takes the touch, scrolls the view and hands a click to what lies below it.
    if (layer) {
        // The layer's actions are assigned, so setting one again would replace the handler given
        // here, while the trigger's events above are added to.
        layer->onPointerClickAction = {this, [this](PointerEventData&) { Hear("Layer: click"); }};
        layer->onEndDragAction = {this, [this](PointerEventData&) { Hear("Layer: scrolled"); }};
    }
    // A text of its own tells a click that reached the button from one that the layer reports.
    OnClick(layerButton, {this, [this] { Hear("Under the layer: button"); }});
    if (press) {
        // One callback serves both ends of the press: its flag is true when the press has been
        // held and false when it is let go.
        qz::PressBehaviour::Get(press)->Init(
            {this, [this](const Ref<GameObject>&, bool ready) { Hear(ready ? "Press: held" : "Press: let go"); }},
            kPressTime, 0);
    }
    if (click) {
        // The listener type given here chooses the event; the handler has the same form as that of
        // the long press below.
        qz::UIEventListenerMgr::RegisterEventListener<qz::PointerClickListener>(
            click, {this, [this](const Ref<GameObject>&, qz::engine::BaseEventData&) { Hear("Click listener"); }});
    }
    if (longDown) {
        qz::UIEventListenerMgr::RegisterEventListener<qz::PointerLongDownListener>(
            longDown, {this, [this](const Ref<GameObject>&, qz::engine::BaseEventData&) { Hear("Long press"); }});
    }
    if (downUp) {
        // This listener is not registered here, so it has to be on the object already; without it
        // none of the three actions is set.
        const auto listener = downUp->GetComponent<qz::PointerDownUpListener>();
        if (listener) {
            listener->pointerDownAction = {this, [this](const Ref<GameObject>&) { Hear("Down-up: down"); }};
            listener->pointerLongAction = {this, [this](const Ref<GameObject>&) { Hear("Down-up: long"); }};
            listener->pointerUpAction = {this, [this](const Ref<GameObject>&) { Hear("Down-up: up"); }};
        }
    }
}

}  // namespace game
