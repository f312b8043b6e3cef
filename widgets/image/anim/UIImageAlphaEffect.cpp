/*
 * Runs an opacity fade as an action sequence on a node that is tied to this object. OnEnable
 * prepares the node and the end callback, so it has to come before any fade. Start or StartFade
 * then runs the sequence, which calls ActionEnd when the fade is done.
 */
#include "widgets/image/anim/UIImageAlphaEffect.h"

#include "engine/ui/graphics/Image.h"
#include "frame/action/Actions.h"

namespace qz {

void UIImageAlphaEffect::Describe(TypeBuilder<UIImageAlphaEffect>& type) {
    type.Field("_time", &UIImageAlphaEffect::_time);
    type.Field("_from", &UIImageAlphaEffect::_from);
    type.Field("_to", &UIImageAlphaEffect::_to);
    type.Field("isExuteInPrefab", &UIImageAlphaEffect::isExuteInPrefab);
}

void UIImageAlphaEffect::OnEnable() {
    if (!nodeTime) nodeTime = New<CCNodeRGBA>();
    nodeTime->CombineGameObject(GetGameObject());
    nodeTime->SetOpacity(_from);
    _actionEnd = {this, &UIImageAlphaEffect::ActionEnd};
}

void UIImageAlphaEffect::Start() {
    if (isExuteInPrefab) RunFadeAction();
}

void UIImageAlphaEffect::StartFade(float time, std::uint8_t to, std::uint8_t from) {
    _time = time;
    _to = to;
    _from = from;
    // If Start has not run yet, it would otherwise launch a second fade.
    isExuteInPrefab = false;
    RunFadeAction();
}

void UIImageAlphaEffect::RunFadeAction() {
    if (!nodeTime) return;
    nodeTime->RunAction(New<CCSequence>(New<CCEaseCubicIn>(New<CCFadeTo>(_time, _to)), New<CCCallFuncN>(_actionEnd)));
}

void UIImageAlphaEffect::ActionEnd(const std::shared_ptr<CCNode>& /*node*/) {
    // The callback can arrive after the component is destroyed, when its image must not be looked
    // up.
    if (IsDestroyed()) return;
    if (const Ref<engine::Image> image = GetComponent<engine::Image>()) image->raycastTarget = true;
}

void UIImageAlphaEffect::Destroy() {
    if (nodeTime) nodeTime->StopAllActions();
}

}  // namespace qz
