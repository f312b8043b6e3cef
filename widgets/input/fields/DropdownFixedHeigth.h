#pragma once

#include "engine/ui/controls/Dropdown.h"

namespace qz {

/// A dropdown whose open list keeps its width and takes a fixed height.
class DropdownFixedHeigth : public engine::Dropdown {
    QZ_TYPE(DropdownFixedHeigth, engine::Dropdown, "QZFrame.DropdownFixedHeigth")

public:
    static void Describe(TypeBuilder<DropdownFixedHeigth>& type);

    float fixedHeigth = 160;

    void SetFixedHeigth();

    void OnPointerClick(engine::PointerEventData& event) override;
    void OnSubmit(engine::BaseEventData& event) override;
};

}  // namespace qz
