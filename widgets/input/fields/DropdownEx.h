#pragma once

#include "engine/ui/controls/Dropdown.h"

namespace qz {

/// A dropdown that reports the item clicked in its open list and lets the caller dress each item as it opens.
class DropdownEx : public engine::Dropdown {
    QZ_TYPE(DropdownEx, engine::Dropdown, "QZFrame.DropdownEx")

public:
    /// With the item's index among the shown options; -1 when it is not found.
    Delegate<void(int)> onOptionSelecCB;
    Delegate<void(const Ref<engine::Toggle>&, const Ref<engine::Text>&, const Ref<engine::Image>&)>
        onDropdownItemRenderCB;

    /// Leaves the selection as it is.
    void SetCaptionText(const std::string& text);

    void OnPointerClick(engine::PointerEventData& event) override;

protected:
    Ref<engine::GameObject> CreateItem(const Ref<engine::GameObject>& itemTemplate) override;

private:
    void OnItemClicked(const Ref<engine::GameObject>& item, engine::BaseEventData& event);
};

}  // namespace qz
