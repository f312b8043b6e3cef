/*
 * Puts the base deselect into a coroutine, of which pending_ holds at most one: a new selection
 * stops it, and another deselection starts the wait over.
 */
#include "widgets/input/fields/InputFiledDelay.h"

namespace qz {

void InputFiledDelay::OnSelect(engine::BaseEventData& event) {
    StopCoroutine(std::exchange(pending_, {}));
    InputField::OnSelect(event);
}

void InputFiledDelay::OnDeselect(engine::BaseEventData& event) {
    StopCoroutine(std::exchange(pending_, {}));
    pending_ = StartCoroutine(DeselectLater(Shared(&event)));
}

Routine InputFiledDelay::DeselectLater(std::shared_ptr<engine::BaseEventData> event) {
    co_yield WaitForSeconds(0.5f);
    // Cleared first, so that the deselect cannot lead to stopping this running routine.
    pending_ = {};
    InputField::OnDeselect(*event);
}

}  // namespace qz
