#pragma once

#include "engine/ui/controls/TrackControl.h"

namespace qz::engine {

/// A number between two limits, shown by a handle and a fill, each of which may be left out.
class Slider : public TrackControl {
    QZ_TYPE(Slider, TrackControl, "Engine.Slider")

public:
    static void Describe(TypeBuilder<Slider>& type);

    float GetValue() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const { return InverseLerp(minValue_, maxValue_, value_); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue_, maxValue_, fraction)); }

    float MinValue() const { return minValue_; }
    void SetMinValue(float value) { Limit(minValue_, value); }
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value) { Limit(maxValue_, value); }
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole) { Limit(wholeNumbers_, whole); }

    /// Stretched from the start of the track to the value; a filled image gets a fill amount instead.
    const Ref<RectTransform>& FillRect() const { return fill_; }
    void SetFillRect(const Ref<RectTransform>& fill) { Change(fill_, fill); }

protected:
    float Fraction() const override { return NormalizedValue(); }
    void SetFraction(float fraction) override { SetNormalizedValue(fraction); }
    float KeyStep() const override;
    Ref<RectTransform> Rider() const override { return HandleRect() ? HandleRect() : fill_; }
    void UpdateVisuals() override;

private:
    void Set(float value, bool notify);
    template <class T>
    void Limit(T& setting, T value) {
        Change(setting, value);
        Set(value_, IsAwake());
    }

    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    Ref<RectTransform> fill_;
};

}  // namespace qz::engine
