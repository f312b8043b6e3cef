/*
 * Small helpers that pass on or time the state of a control. Two of them forward a boolean to
 * authored events, one also and one only in negated form; the third sets a button at its start and
 * flips it after a wait.
 */
#include "widgets/input/buttons/ButtonAids.h"

#include "engine/ui/controls/Toggle.h"

namespace qz {

void CustomButton::Describe(TypeBuilder<CustomButton>& type) {
    DescribeEvent(type, "onInteractableChanged", &CustomButton::onInteractableChanged);
    DescribeEvent(type, "onInteractableChangedInverse", &CustomButton::onInteractableChangedInverse);
}

void CustomButton::SetInteractable(bool interactable) {
    // The base class switches first, so listeners find the button in its new state. Setting the
    // same value again still raises both events.
    Button::SetInteractable(interactable);
    onInteractableChanged(interactable);
    onInteractableChangedInverse(!interactable);
}

void InvertedToggleEvent::Describe(TypeBuilder<InvertedToggleEvent>& type) {
    DescribeEvent(type, "onValueChangedInverse", &InvertedToggleEvent::onValueChangedInverse);
}

void InvertedToggleEvent::Start() {
    // The object must carry a toggle. Changes made before this start are not repeated.
    GetComponent<engine::Toggle>()->onValueChanged += {this, [this](bool on) { onValueChangedInverse(!on); }};
}

void SetButtonInteractable::Describe(TypeBuilder<SetButtonInteractable>& type) {
    type.Field("target", &SetButtonInteractable::target);
    type.Field("delayTime", &SetButtonInteractable::delayTime);
    type.Field("isToInteractive", &SetButtonInteractable::isToInteractive);
}

void SetButtonInteractable::Start() {
    if (!target) return;
    // With isToInteractive true and delayTime 2, the button is off now and on after 2 seconds.
    target->SetInteractable(!isToInteractive);
    StartCoroutine(ChangeTargetState());
}

Routine SetButtonInteractable::ChangeTargetState() {
    co_yield WaitForSeconds{delayTime};
    // Checked again, as the target may have gone during the wait.
    if (target) target->SetInteractable(isToInteractive);
}

}  // namespace qz
