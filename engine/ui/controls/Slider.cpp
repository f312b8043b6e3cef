/*
 * Holds a number within its limits and draws it as a fraction of the track, with Set as the one
 * path by which the value changes.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/graphics/Image.h"

namespace qz::engine {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Field("fillRect", &Slider::FillRect, &Slider::SetFillRect);
    type.Field("minValue", &Slider::MinValue, &Slider::SetMinValue);
    type.Field("maxValue", &Slider::MaxValue, &Slider::SetMaxValue);
    type.Field("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers);
    type.Field("value", &Slider::GetValue, [](Slider& self, float value) { self.Set(value, self.IsAwake()); });
}

float Slider::KeyStep() const {
    // Whole numbers from 0 to 10 give a step of 0.1, one unit for each key press.
    return wholeNumbers_ && maxValue_ > minValue_ ? 1 / (maxValue_ - minValue_) : TrackControl::KeyStep();
}

void Slider::UpdateVisuals() {
    const float fraction = NormalizedValue();
    const Ref<Image> image = fill_ ? fill_->GetComponent<Image>() : nullptr;
    const bool isFilled = image && image->GetImageType() == ImageType::Filled;
    if (isFilled) image->SetFillAmount(fraction);
    // A filled image is cut by its fill amount, so its rectangle spans the whole track; otherwise
    // the fraction would count twice.
    Span(fill_, 0, isFilled ? 1 : fraction);
    Span(HandleRect(), fraction, fraction);
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) return;
    // Clamping comes after rounding, so the limits hold even when they are not whole.
    value = Clamp(wholeNumbers_ ? std::round(value) : value, minValue_, maxValue_);
    if (value == value_) return;
    Change(value_, value);
    if (notify) onValueChanged(value);
}

}  // namespace qz::engine
