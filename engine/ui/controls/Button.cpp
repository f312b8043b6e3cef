/*
 * Raises the click event for a pointer click or a submit, each behind its own check from the base.
 */
#include "engine/ui/controls/Button.h"

namespace qz::engine {

void Button::Describe(TypeBuilder<Button>& type) {
    DescribeEvent(type, "onClick", &Button::onClick);
}

void Button::OnPointerClick(PointerEventData& event) {
    if (Accepts(event)) onClick();
}

void Button::OnSubmit(BaseEventData&) {
    if (AcceptsInput()) onClick();
}

}  // namespace qz::engine
