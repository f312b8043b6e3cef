/*
 * Keeps a value and a handle size, both clamped, and notifies only if the clamped value differs
 * from before.
 */
#include "engine/ui/controls/Scrollbar.h"

namespace qz::engine {

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type) {
    type.Field("value", &Scrollbar::GetValue, [](Scrollbar& self, float value) {
        self.IsAwake() ? self.SetValue(value) : self.SetValueWithoutNotify(value);
    });
    type.Field("size", &Scrollbar::Size, &Scrollbar::SetSize);
}

void Scrollbar::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged(value_);
}

void Scrollbar::UpdateVisuals() {
    // With size 0.2, value 0.5 spans 0.4 to 0.6, and value 1 ends at 1.
    const float start = value_ * (1 - size_);
    Span(HandleRect(), start, start + size_);
}

}  // namespace qz::engine
