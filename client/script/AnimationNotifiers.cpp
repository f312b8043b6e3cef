#include "client/script/AnimationNotifiers.h"

namespace qz {

void AnimationEventNotifier::Describe(TypeBuilder<AnimationEventNotifier>& type) {
    type.Method("OnKeyFrameI", &AnimationEventNotifier::OnKeyFrameI);
    type.Method("OnKeyFrameS", &AnimationEventNotifier::OnKeyFrameS);
}

void AnimatorEventDispatcher::Describe(TypeBuilder<AnimatorEventDispatcher>& type) {
    type.Field("action", &AnimatorEventDispatcher::action);
    type.Field("paramInt", &AnimatorEventDispatcher::paramInt);
    type.Field("paramFloat", &AnimatorEventDispatcher::paramFloat);
    type.Field("paramString", &AnimatorEventDispatcher::paramString);
}

void AnimatorEventDispatcher::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                           int /*layerIndex*/) {
    const Ref<AnimatorEventNotifiler> notifier = animator.GetComponent<AnimatorEventNotifiler>();
    if (!notifier) return;
    currentStateInfo = stateInfo;
    notifier->OnAnimatorStateEnter(*this, stateInfo.shortNameHash, stateInfo.speed);
}

void AnimatorEventDispatcher::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                          int /*layerIndex*/) {
    const Ref<AnimatorEventNotifiler> notifier = animator.GetComponent<AnimatorEventNotifiler>();
    if (!notifier) return;
    currentStateInfo = stateInfo;
    notifier->OnAnimatorStateExit(*this, stateInfo.fullPathHash);
}

}  // namespace qz
