#pragma once

#include "engine/ui/controls/InputField.h"

namespace qz {

/// An input field that gives the focus up 0.5 s of game time after it is deselected, so that a tap elsewhere can
/// still read it. Selected again meanwhile, it keeps the focus.
class InputFiledDelay : public engine::InputField {
    QZ_TYPE(InputFiledDelay, engine::InputField, "QZFrame.InputFiledDelay")

public:
    void OnSelect(engine::BaseEventData& event) override;
    void OnDeselect(engine::BaseEventData& event) override;

private:
    Routine DeselectLater(std::shared_ptr<engine::BaseEventData> event);

    engine::RoutineHandle pending_;
};

}  // namespace qz
