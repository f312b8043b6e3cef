#pragma once

#include "engine/ui/controls/Button.h"

namespace qz {

/// A button that announces each setting of its interactable switch, as it is and then negated.
class CustomButton : public engine::Button {
    QZ_TYPE(CustomButton, engine::Button, "QZFrame.CustomButton")

public:
    static void Describe(TypeBuilder<CustomButton>& type);

    engine::AuthoredEvent<bool> onInteractableChanged;
    engine::AuthoredEvent<bool> onInteractableChangedInverse;

    void SetInteractable(bool interactable) override;
};

/// Repeats the changes of its object's toggle, negated.
class InvertedToggleEvent : public engine::Script {
    QZ_TYPE(InvertedToggleEvent, engine::Script, "QZFrame.InvertedToggleEvent")

public:
    static void Describe(TypeBuilder<InvertedToggleEvent>& type);

    engine::AuthoredEvent<bool> onValueChangedInverse;

protected:
    void Start() override;
};

/// From its start, keeps a button in the opposite of `isToInteractive` for `delayTime` seconds of game time.
class SetButtonInteractable : public engine::Script {
    QZ_TYPE(SetButtonInteractable, engine::Script, "QZFrame.SetButtonInteractable")

public:
    static void Describe(TypeBuilder<SetButtonInteractable>& type);

    Ref<engine::Button> target;
    float delayTime = 0;
    bool isToInteractive = true;

    Routine ChangeTargetState();

protected:
    void Start() override;
};

}  // namespace qz
