/*
 * Passes start and stop on from a wrapper to the action inside it. On start the wrapper's own base
 * class goes first and the inner action second; CCSpeed and CCReverseTime stop in the opposite
 * order. CCTargetedAction starts its inner action on m_pForcedTarget, whatever node it is given
 * itself.
 */
#include "frame/action/composite/Wrappers.h"

#include "frame/action/node/CCLog.h"

namespace qz {

bool CCSpeed::InitWithAction(IntervalAction action, float speed) {
    CCLog::Assert(action != nullptr, "the action to speed up is missing");
    m_pInnerAction = std::move(action);
    m_fSpeed = speed;
    return true;
}

void CCSpeed::StartWithTarget(const Ref<CCNode>& target) {
    CCAction::StartWithTarget(target);
    m_pInnerAction->StartWithTarget(target);
}

void CCSpeed::Stop() {
    m_pInnerAction->Stop();
    CCAction::Stop();
}

void CCReverseTime::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInterval::StartWithTarget(target);
    m_pOther.Start(target);
}

void CCReverseTime::Stop() {
    m_pOther->Stop();
    CCActionInterval::Stop();
}

bool CCTargetedAction::InitWithTarget(std::shared_ptr<CCNode> target, FiniteAction action) {
    m_pForcedTarget = std::move(target);
    m_pAction = std::move(action);
    // Reads the duration through the member, because `action` has already been moved from.
    return InitWithDuration(m_pAction->Duration());
}

void CCTargetedAction::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInterval::StartWithTarget(target);
    m_pAction.Start(m_pForcedTarget);
}

}  // namespace qz
