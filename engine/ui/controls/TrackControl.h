#pragma once

#include "engine/ui/controls/Selectable.h"

namespace qz::engine {

/// The way in which a value grows.
enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
QZ_ENUM(TrackDirection, "Engine.TrackDirection", LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// What sliders and scroll bars share: a handle that is dragged along its parent's rectangle, placed by its anchors.
class TrackControl : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
    QZ_TYPE(TrackControl, Selectable, "Engine.TrackControl", IInitializePotentialDragHandler, IDragHandler)

public:
    static void Describe(TypeBuilder<TrackControl>& type);

    AuthoredEvent<float> onValueChanged;

    const Ref<RectTransform>& HandleRect() const { return handle_; }
    void SetHandleRect(const Ref<RectTransform>& handle) { Change(handle_, handle); }
    TrackDirection Direction() const { return direction_; }
    void SetDirection(TrackDirection direction) { Change(direction_, direction); }

    /// A press on the handle takes hold of it; one beside it brings it there.
    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEventData& event) override;
    /// The arrow keys along the track step the value.
    void OnMove(AxisEventData& event) override;

protected:
    TrackControl() = default;

    void OnEnable() override;

    /// The value, from 0 at the start of the track to 1 at its end.
    virtual float Fraction() const = 0;
    virtual void SetFraction(float fraction) = 0;
    virtual float KeyStep() const { return 0.1f; }
    /// The share of the track that lies between the handle's anchors.
    virtual float HandleShare() const { return 0; }
    /// What moves along the track, and so has it as its parent.
    virtual Ref<RectTransform> Rider() const { return handle_; }
    virtual void UpdateVisuals() = 0;

    /// Anchors the rectangle across the track, between two fractions of it.
    void Span(const Ref<RectTransform>& rect, float from, float to) const;
    template <class T>
    void Change(T& setting, T value) {
        if (Assign(setting, value) && IsAwake()) UpdateVisuals();
    }

private:
    int Axis() const { return direction_ < TrackDirection::BottomToTop ? 0 : 1; }
    bool IsReversed() const {
        return direction_ == TrackDirection::RightToLeft || direction_ == TrackDirection::TopToBottom;
    }
    /// The value at which the middle of the handle would be under the pointer.
    std::optional<float> FractionAt(const PointerEventData& event) const;

    Ref<RectTransform> handle_;
    TrackDirection direction_ = TrackDirection::LeftToRight;
    float grabOffset_ = 0;
};

}  // namespace qz::engine
