/*
 * Turns pointer presses into scale actions run by a node. Start must come first, since it makes
 * the node and hooks up the pointer callbacks. The scale at rest is read again at the first press
 * and kept from then on.
 */
#include "widgets/input/buttons/UIButtonScale.h"

#include "frame/action/interval/TransformActions.h"
#include "frame/action/node/CCNode.h"
#include "widgets/input/pointer/PressListeners.h"

namespace qz {
namespace {

constexpr float kSwell = 1.1f;
constexpr float kSeconds = 0.2f;

}  // namespace

void UIButtonScale::Describe(TypeBuilder<UIButtonScale>& type) {
    type.Field("target", &UIButtonScale::target);
}

void UIButtonScale::Start() {
    pointer = GetGameObject()->GetOrAddComponent<PointerDownUpListener>();
    if (!target) target = GetTransform();
    tweenScale = New<CCNode>();
    tweenScale->CombineGameObject(GetGameObject());
    orgScale = target->LocalScale().x;
    pointer->pointerDownAction = {this, &UIButtonScale::OnPress};
    pointer->pointerUpAction = {this, &UIButtonScale::OnRelease};
}

void UIButtonScale::OnDisable() {
    // A set isPressed_ means that Start has run, so the node exists here.
    if (!std::exchange(isPressed_, false)) return;
    tweenScale->StopAllActions();
    // Set directly, with no action to wait for.
    tweenScale->SetScale(orgScale);
}

void UIButtonScale::OnDestroy() {
    // The node is missing if the component never started.
    if (tweenScale) tweenScale->StopAllActions();
}

void UIButtonScale::OnPress(const Ref<engine::GameObject>& /*object*/) {
    if (!std::exchange(hasPress, true)) {
        if (target) orgScale = target->LocalScale().x;
        // The node copied the scale at the start, when an opening animation may have had it elsewhere.
        tweenScale->CombineGameObject(GetGameObject());
    }
    isPressed_ = true;
    // Reckoned from the rest scale, not the current one, so quick presses do not add up: a rest
    // scale of 1 always goes to 1.1.
    ScaleTo(orgScale * kSwell);
}

void UIButtonScale::OnRelease(const Ref<engine::GameObject>& /*object*/) {
    isPressed_ = false;
    if (hasPress) ScaleTo(orgScale);
}

void UIButtonScale::ScaleTo(float scale) {
    // A swell still running would otherwise work against the new action.
    tweenScale->StopAllActions();
    tweenScale->RunAction(New<CCScaleTo>(kSeconds, scale));
}

}  // namespace qz
