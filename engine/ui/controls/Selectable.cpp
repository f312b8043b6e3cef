/*
 * Turns pointer, selection and canvas group events into a visible state. The handlers change
 * flags, and a change runs through ShowState, which asks Look for the colour and sprite and has
 * Paint apply them by the chosen transition. At most one fade runs at a time, held in a handle
 * that Paint replaces. Directional moves search the other controls and pass the selection on.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/scene/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"

namespace qz::engine {
namespace {

Routine Fade(Ref<CanvasRenderer> renderer, Color to, float seconds) {
    const Color from = renderer->GetColor();
    for (float passed = 0; passed < seconds;) {
        co_yield nullptr;
        // The renderer may have been destroyed while the routine was waiting.
        if (!renderer) co_return;
        passed += Time::UnscaledDeltaTime();
        renderer->SetColor(passed < seconds ? Lerp(from, to, passed / seconds) : to);
    }
}

Vector3 CenterOf(const Selectable& control) {
    const Ref<RectTransform> rect = control.GetRectTransform();
    return control.GetTransform()->TransformPoint({rect ? rect->GetRect().Center() : Vector2(), 0});
}

}  // namespace

void ColorBlock::Describe(TypeBuilder<ColorBlock>& type) {
    type.Field("normalColor", &ColorBlock::normalColor);
    type.Field("highlightedColor", &ColorBlock::highlightedColor);
    type.Field("pressedColor", &ColorBlock::pressedColor);
    type.Field("selectedColor", &ColorBlock::selectedColor);
    type.Field("disabledColor", &ColorBlock::disabledColor);
    type.Field("colorMultiplier", &ColorBlock::colorMultiplier);
    type.Field("fadeDuration", &ColorBlock::fadeDuration);
}

void SpriteState::Describe(TypeBuilder<SpriteState>& type) {
    type.Field("highlightedSprite", &SpriteState::highlightedSprite);
    type.Field("pressedSprite", &SpriteState::pressedSprite);
    type.Field("selectedSprite", &SpriteState::selectedSprite);
    type.Field("disabledSprite", &SpriteState::disabledSprite);
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Field("interactable", &Selectable::Interactable, &Selectable::SetInteractable);
    type.Field("targetGraphic", &Selectable::TargetGraphic, &Selectable::SetTargetGraphic);
    type.Field("transition", &Selectable::Transition, &Selectable::SetTransition);
    type.Field("colors", &Selectable::Colors, &Selectable::SetColors);
    type.Field("spriteState", &Selectable::Sprites, &Selectable::SetSprites);
}

void Selectable::SetInteractable(bool interactable) {
    if (!Assign(interactable_, interactable)) return;
    // A control that is switched off gives up the selection, so that it does not go on receiving
    // input meant for the selected object.
    if (!interactable && selected_) EventSystem::Current()->SetSelectedGameObject(nullptr);
    ShowState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(*this);
}

void Selectable::SetTargetGraphic(const Ref<Graphic>& graphic) {
    if (graphic == targetGraphic_) return;
    // The old graphic gets its neutral look back while it is still the target; after the
    // assignment nothing here would reach it.
    ClearState();
    targetGraphic_ = graphic;
    ShowState(true);
}

void Selectable::SetTransition(SelectableTransition transition) {
    if (transition == transition_) return;
    // Paint goes by the present transition, so the old one's tint or sprite has to be cleared
    // before the switch.
    ClearState();
    transition_ = transition;
    ShowState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    if (Assign(colors_, colors)) ShowState();
}

void Selectable::SetSprites(const SpriteState& sprites) {
    if (Assign(sprites_, sprites)) ShowState();
}

void Selectable::Select() {
    EventSystem::Current()->SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& event) {
    if (!Accepts(event)) return;
    Select();
    SetFlag(pressed_, true);
}

void Selectable::OnPointerUp(PointerEventData& event) {
    // Unlike the press, the release is taken even when the control has stopped accepting input, or
    // it would stay pressed.
    if (event.button == InputButton::Left) SetFlag(pressed_, false);
}

void Selectable::OnMove(AxisEventData& event) {
    const Vector3 direction = GetTransform()->TransformDirection({event.MoveVector(), 0});
    Ref<Selectable> best;
    // Starting from zero leaves out controls that lie behind or exactly sideways, whose scores are
    // not positive.
    float bestScore = 0;
    for (const Ref<Selectable>& other : GameObject::FindComponents<Selectable>()) {
        const Vector3 way = CenterOf(*other) - CenterOf(*this);
        // This also skips the control itself, whose distance of zero would be divided by below.
        if (way == Vector3() || !other->AcceptsInput()) continue;
        // Higher for what is near and straight ahead.
        const float score = glm::dot(direction, way) / glm::dot(way, way);
        // The score is the cosine of the angle over the distance. Straight ahead at 100 units
        // scores 0.01; at 45 degrees and the same distance it is 0.0071, as much as straight ahead
        // at 141. On a tie the first one found stays.
        if (score <= bestScore) continue;
        best = other;
        bestScore = score;
    }
    if (best) best->Select();
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    hovered_ = pressed_ = selected_ = false;
    ClearState();
}

void Selectable::SetFlag(bool& flag, bool value) {
    if (Assign(flag, value)) ShowState();
}

std::pair<Color, std::shared_ptr<Sprite>> Selectable::Look() const {
    if (!IsInteractable()) return {colors_.disabledColor, sprites_.disabledSprite};
    // The order decides, since several flags can be set at once: a press also selects, so pressed
    // has to be tested before selected.
    if (pressed_) return {colors_.pressedColor, sprites_.pressedSprite};
    if (selected_) return {colors_.selectedColor, sprites_.selectedSprite};
    if (hovered_) return {colors_.highlightedColor, sprites_.highlightedSprite};
    return {colors_.normalColor, nullptr};
}

void Selectable::ShowState(bool instantly) {
    if (!IsActive()) return;
    const auto [color, sprite] = Look();
    Paint(color * colors_.colorMultiplier, sprite, instantly ? 0 : colors_.fadeDuration);
}

void Selectable::ClearState() {
    // Tints multiply, so white leaves the graphic's own colour as it is.
    Paint(Color::White(), nullptr, 0);
}

void Selectable::Paint(Color tint, std::shared_ptr<Sprite> sprite, float seconds) {
    // A fade still running would go on writing its colours over whatever is shown next, even after
    // a change of graphic or transition.
    StopCoroutine(std::exchange(fade_, {}));
    if (!targetGraphic_) return;
    if (transition_ == SelectableTransition::SpriteSwap) {
        if (const Ref<Image> image = Cast<Image>(targetGraphic_)) image->SetOverrideSprite(std::move(sprite));
        return;
    }
    const Ref<CanvasRenderer> renderer = targetGraphic_->GetCanvasRenderer();
    if (transition_ != SelectableTransition::ColorTint || !renderer || renderer->GetColor() == tint) return;
    if (seconds <= 0) return renderer->SetColor(tint);
    // The fade starts from the colour the renderer has now, so a change of state halfway through
    // another fade does not jump.
    fade_ = StartCoroutine(Fade(renderer, tint, seconds));
}

}  // namespace qz::engine
