#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/events/AuthoredEvent.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/graphics/Graphic.h"

namespace qz::engine {

/// How a control shows its state on its target graphic.
enum class SelectableTransition { None, ColorTint, SpriteSwap };
QZ_ENUM(SelectableTransition, "Engine.SelectableTransition", None, ColorTint, SpriteSwap)

/// The tint of each state. It multiplies the graphic's own colour.
struct ColorBlock {
    QZ_STRUCT(ColorBlock, "Engine.ColorBlock")
    static void Describe(TypeBuilder<ColorBlock>& type);

    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    /// In unscaled seconds.
    float fadeDuration = 0.1f;

    bool operator==(const ColorBlock&) const = default;
};

/// The sprite of each state; none shows the image's own.
struct SpriteState {
    QZ_STRUCT(SpriteState, "Engine.SpriteState")
    static void Describe(TypeBuilder<SpriteState>& type);

    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;

    bool operator==(const SpriteState&) const = default;
};

/// Base of the controls: it can be hovered over, pressed, selected and made not interactable, and shows which it is.
class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
    QZ_TYPE(Selectable, UIBehaviour, "Engine.Selectable", IPointerEnterHandler, IPointerExitHandler,
            IPointerDownHandler, IPointerUpHandler, ISelectHandler, IDeselectHandler, IMoveHandler)

public:
    static void Describe(TypeBuilder<Selectable>& type);

    /// Its own switch.
    bool Interactable() const { return interactable_; }
    virtual void SetInteractable(bool interactable);
    /// That switch, and those of the canvas groups above it.
    virtual bool IsInteractable() const;

    /// When none is set at its creation, the graphic of its own object.
    const Ref<Graphic>& TargetGraphic() const { return targetGraphic_; }
    void SetTargetGraphic(const Ref<Graphic>& graphic);
    SelectableTransition Transition() const { return transition_; }
    void SetTransition(SelectableTransition transition);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& Sprites() const { return sprites_; }
    void SetSprites(const SpriteState& sprites);

    /// Makes its object the event system's selected one.
    void Select();

    void OnPointerEnter(PointerEventData&) override { SetFlag(hovered_, true); }
    void OnPointerExit(PointerEventData&) override { SetFlag(hovered_, false); }
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    bool AcceptsSelection() const override { return IsInteractable(); }
    void OnSelect(BaseEventData&) override { SetFlag(selected_, true); }
    void OnDeselect(BaseEventData&) override { SetFlag(selected_, false); }
    /// Selects the nearest control in that direction.
    void OnMove(AxisEventData& event) override;

    void OnCanvasGroupChanged() override { ShowState(); }
    void OnTransformParentChanged() override { ShowState(); }

protected:
    void Awake() override;
    void OnEnable() override { ShowState(true); }
    void OnDisable() override;

    bool AcceptsInput() const { return IsActive() && IsInteractable(); }
    /// Only the left button and fingers work a control.
    bool Accepts(const PointerEventData& event) const { return event.button == InputButton::Left && AcceptsInput(); }

private:
    void SetFlag(bool& flag, bool value);
    /// The colour and the sprite of the present state.
    std::pair<Color, std::shared_ptr<Sprite>> Look() const;
    void ShowState(bool instantly = false);
    void ClearState();
    void Paint(Color tint, std::shared_ptr<Sprite> sprite, float seconds);

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    SelectableTransition transition_ = SelectableTransition::ColorTint;
    ColorBlock colors_;
    SpriteState sprites_;

    bool hovered_ = false;
    bool pressed_ = false;
    bool selected_ = false;
    RoutineHandle fade_;
};

}  // namespace qz::engine
