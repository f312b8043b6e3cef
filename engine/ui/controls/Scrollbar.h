#pragma once

#include "engine/ui/controls/TrackControl.h"

namespace qz::engine {

/// A position from 0 to 1, shown by a handle whose length is the visible share of what is scrolled.
class Scrollbar : public TrackControl {
    QZ_TYPE(Scrollbar, TrackControl, "Engine.Scrollbar")

public:
    static void Describe(TypeBuilder<Scrollbar>& type);

    float GetValue() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { Change(value_, Clamp01(value)); }
    float Size() const { return size_; }
    void SetSize(float size) { Change(size_, Clamp01(size)); }

protected:
    float Fraction() const override { return value_; }
    void SetFraction(float fraction) override { SetValue(fraction); }
    float HandleShare() const override { return size_; }
    void UpdateVisuals() override;

private:
    float value_ = 0;
    float size_ = 0.2f;
};

}  // namespace qz::engine
