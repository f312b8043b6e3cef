/*
 * Hooks into the base dropdown at two points: each item gets a click listener as it is created,
 * and once a click has opened the list, the render callback runs over its items.
 */
#include "widgets/input/fields/DropdownEx.h"

#include "widgets/input/buttons/ClickBehaviour.h"

namespace qz {

void DropdownEx::SetCaptionText(const std::string& text) {
    if (captionText) captionText->SetText(text);
}

void DropdownEx::OnPointerClick(engine::PointerEventData& event) {
    Dropdown::OnPointerClick(event);
    if (!onDropdownItemRenderCB) return;
    for (const Ref<engine::DropdownItem>& item : GetComponentsInChildren<engine::DropdownItem>()) {
        // A copy, so that a callback which replaces the member does not destroy the one that is
        // running.
        const auto callback = onDropdownItemRenderCB;
        callback(item->toggle, item->text, item->image);
    }
}

Ref<engine::GameObject> DropdownEx::CreateItem(const Ref<engine::GameObject>& itemTemplate) {
    const Ref<engine::GameObject> item = Dropdown::CreateItem(itemTemplate);
    if (item) ClickBehaviour::RegisterEventListener(item, {this, &DropdownEx::OnItemClicked});
    return item;
}

void DropdownEx::OnItemClicked(const Ref<engine::GameObject>& item, engine::BaseEventData&) {
    // The template has sibling index 0 and the first option 1, so the third option, at 3, is
    // reported as 2.
    const Ref<engine::Transform> parent = item ? item->GetTransform()->Parent() : nullptr;
    // The item template is its parent's first child.
    const int index = parent ? item->GetTransform()->SiblingIndex() - 1 : -1;
    if (const auto callback = onOptionSelecCB) callback(index);
}

}  // namespace qz
