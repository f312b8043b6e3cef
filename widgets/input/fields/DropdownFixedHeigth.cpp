/*
 * Resizes the open list right after the base class has handled a click or a submit, the two events
 * overridden here.
 */
#include "widgets/input/fields/DropdownFixedHeigth.h"

namespace qz {

void DropdownFixedHeigth::Describe(TypeBuilder<DropdownFixedHeigth>& type) {
    type.Field("fixedHeigth", &DropdownFixedHeigth::fixedHeigth);
}

void DropdownFixedHeigth::SetFixedHeigth() {
    // Found by name among the children; with no list open, nothing happens.
    const Ref<engine::Transform> list = GetTransform()->Find("Dropdown List");
    const Ref<engine::RectTransform> rect =
        list ? list->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
    // Axis 1 is the vertical one.
    if (rect) rect->SetSizeWithCurrentAnchors(1, fixedHeigth);
}

void DropdownFixedHeigth::OnPointerClick(engine::PointerEventData& event) {
    Dropdown::OnPointerClick(event);
    SetFixedHeigth();
}

void DropdownFixedHeigth::OnSubmit(engine::BaseEventData& event) {
    Dropdown::OnSubmit(event);
    SetFixedHeigth();
}

}  // namespace qz
