#pragma once

#include "engine/ui/controls/Selectable.h"

namespace qz::engine {

/// Raises `onClick` when it is clicked or submitted while it is enabled and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    QZ_TYPE(Button, Selectable, "Engine.Button", IPointerClickHandler, ISubmitHandler)

public:
    static void Describe(TypeBuilder<Button>& type);

    AuthoredEvent<> onClick;

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(BaseEventData& event) override;
};

}  // namespace qz::engine
