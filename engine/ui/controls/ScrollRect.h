#pragma once

#include "engine/ui/controls/Scrollbar.h"

namespace qz::engine {

/// What happens at the content's edges: nothing, it springs back, or it stops.
enum class MovementType { Unrestricted, Elastic, Clamped };
QZ_ENUM(MovementType, "Engine.MovementType", Unrestricted, Elastic, Clamped)

/// A scroll view: moves its content behind a viewport by drags, the wheel, scroll bars and inertia, in unscaled time.
/// Hiding what lies outside is left to a mask.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    QZ_TYPE(ScrollRect, UIBehaviour, "Engine.ScrollRect", IInitializePotentialDragHandler, IBeginDragHandler,
            IDragHandler, IEndDragHandler, IScrollHandler)

public:
    static void Describe(TypeBuilder<ScrollRect>& type);

    Ref<RectTransform> content;
    /// Without one, its own rectangle serves.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// About the seconds that springing back takes.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the velocity that is left after a second.
    float decelerationRate = 0.135f;
    /// Units for each notch of the wheel.
    float scrollSensitivity = 30;
    /// Of the content, in units a second.
    Vector2 velocity;
    /// Raised with the normalised position after each frame in which the content moved or a size changed, whoever
    /// did it.
    AuthoredEvent<Vector2> onValueChanged;

    Ref<RectTransform> ViewRect() const { return viewport ? viewport : GetRectTransform(); }
    const Ref<Scrollbar>& HorizontalScrollbar() const { return bars_[0]; }
    void SetHorizontalScrollbar(const Ref<Scrollbar>& bar) { SetScrollbar(0, bar); }
    const Ref<Scrollbar>& VerticalScrollbar() const { return bars_[1]; }
    void SetVerticalScrollbar(const Ref<Scrollbar>& bar) { SetScrollbar(1, bar); }

    /// 0 shows the content's left or bottom end, 1 the other; beyond them while it is pulled past an edge.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(1, position); }

    bool IsDragging() const { return dragPointer_.has_value(); }
    virtual void StopMovement() { velocity = {}; }
    bool IsActive() const override { return UIBehaviour::IsActive() && content; }

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// The content's rectangle in the view's space, grown about its pivot to at least the size of the view.
    virtual Rect ContentBounds() const;
    /// What would bring the content back to the view's edges after it had moved by `shift`.
    virtual Vector2 CalculateOffset(Vector2 shift) const;
    /// Moves the content along the axes that scroll.
    virtual void SetContentAnchoredPosition(Vector2 position);
    virtual void ScrollTo(int axis, float normalizedPosition);
    /// Moves the content without that counting as motion: a drag goes on from there, and the velocity stays.
    void ShiftContent(Vector2 shift);
    /// Takes the content's place as that of the frame before, so that no velocity follows from how it got there.
    void RecordPosition() { previousPosition_ = content->AnchoredPosition(); }

private:
    Vector2 Axes() const { return {horizontal, vertical}; }
    void SetScrollbar(int axis, const Ref<Scrollbar>& bar);
    /// Has the layout built before the content is first measured.
    void EnsureLayout();
    void Coast(float seconds);
    void UpdateScrollbars();

    std::array<Ref<Scrollbar>, 2> bars_;
    std::optional<int> dragPointer_;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    Rect reportedView_;
    Rect reportedContent_;
    bool hasLayout_ = false;
};

}  // namespace qz::engine
