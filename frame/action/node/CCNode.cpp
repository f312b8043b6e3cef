/*
 * Connects a node to the action manager and the scheduler that do its work. The node passes itself
 * as the target, and both services file its actions and timers under it. It starts with the shared
 * instances, and replacing one first ends the work held by the old one. The remaining methods keep
 * child order, tags and transform flags.
 */
#include "frame/action/node/CCNode.h"

#include "frame/action/scheduler/CCActionManager.h"
#include "frame/action/scheduler/CCScheduler.h"
#include "frame/action/scheduler/QZActionBehaviour.h"

namespace qz {

CCNode::CCNode()
    : m_pActionManager(QZActionBehaviour::GetActionManagerInstance()),
      m_pScheduler(QZActionBehaviour::GetSchedulerInstance()) {}

void CCNode::Cleanup() {
    // The manager or the scheduler may hold the last reference to the node. Unscheduling could
    // then destroy it before StopAllActions runs, so it is pinned for the whole call.
    const auto self = Pin(this);
    UnscheduleAllSelectors();
    StopAllActions();
}

void CCNode::Dispose() {
    // Cleanup's own pin ends when it returns; this one keeps the node alive for the base class
    // call as well.
    const auto self = Pin(this);
    Cleanup();
    TargetObject::Dispose();
}

std::shared_ptr<CCAction> CCNode::RunAction(std::shared_ptr<CCAction> action) {
    m_pActionManager->AddAction(action, this, !m_bRunning);
    return action;
}

void CCNode::StopAction(const std::shared_ptr<CCAction>& action) {
    // Does nothing without a manager, as do the other stopping calls. RunAction, GetActionByTag
    // and NumberOfRunningActions have no such test and need one.
    if (m_pActionManager) m_pActionManager->RemoveAction(action);
}

void CCNode::StopActionByTag(int tag) {
    if (m_pActionManager) m_pActionManager->RemoveActionByTag(tag, this);
}

void CCNode::StopAllActions() {
    if (m_pActionManager) m_pActionManager->RemoveAllActionsFromTarget(this);
}

std::shared_ptr<CCAction> CCNode::GetActionByTag(int tag) {
    return m_pActionManager->GetActionByTag(tag, this);
}

int CCNode::NumberOfRunningActions() {
    return m_pActionManager->NumberOfRunningActionsInTarget(this);
}

CCSelector CCNode::Schedule(const CCSelector& selector, float interval, std::uint32_t repeat, float delay) {
    return m_pScheduler->ScheduleSelector(selector, this, interval, repeat, delay, !m_bRunning);
}

CCSelector CCNode::Schedule(const CCSelector& selector, float interval) {
    // Repeats forever with no initial delay.
    return Schedule(selector, interval, CCScheduler::kCCRepeatForever, 0);
}

void CCNode::Unschedule(const CCSelector& selector) {
    if (m_pScheduler) m_pScheduler->UnscheduleSelector(selector, this);
}

void CCNode::UnscheduleAllSelectors() {
    if (m_pScheduler) m_pScheduler->UnscheduleAllForTarget(this);
}

void CCNode::ScheduleUpdateWithPriority(int priority) {
    m_pScheduler->ScheduleUpdateForTarget(this, priority, !m_bRunning);
}

void CCNode::UnscheduleUpdate() {
    if (m_pScheduler) m_pScheduler->UnscheduleUpdateForTarget(this);
}

void CCNode::PauseSchedulerAndActions() {
    m_pScheduler->PauseTarget(this);
    m_pActionManager->PauseTarget(this);
}

void CCNode::ResumeSchedulerAndActions() {
    m_pScheduler->ResumeTarget(this);
    m_pActionManager->ResumeTarget(this);
}

void CCNode::SetActionManager(const Ref<CCActionManager>& manager) {
    if (!manager) throw ArgumentNullException("A node needs an action manager");
    // Setting the same manager again must not stop the actions that run on it.
    if (manager == m_pActionManager) return;
    const auto self = Pin(this);
    // Has to come before the assignment: StopAllActions goes through m_pActionManager, and after
    // the change it would no longer reach the old manager's actions.
    StopAllActions();
    m_pActionManager = manager;
}

void CCNode::SetScheduler(const Ref<CCScheduler>& scheduler) {
    if (!scheduler) throw ArgumentNullException("A node needs a scheduler");
    if (scheduler == m_pScheduler) return;
    const auto self = Pin(this);
    // Same order as in SetActionManager: the timers are removed while m_pScheduler is still the
    // scheduler that holds them.
    UnscheduleAllSelectors();
    m_pScheduler = scheduler;
}

void CCNode::SetZOrder(int zOrder) {
    m_nZOrder = zOrder;
    // The parent stores the order again and also gives the node a new arrival number. Without a
    // parent the arrival number stays as it was.
    if (m_pParent) m_pParent->ReorderChild(this, zOrder);
}

void CCNode::ReorderChild(const Ref<CCNode>& child, int zOrder) {
    m_bReorderChildDirty = true;
    // A fresh number puts the child last among siblings of equal z-order. If A and B were given 1
    // and 2 at z-order 0, reordering A at 0 gives it 3 and places it after B.
    child->m_uOrderOfArrival = s_globalOrderOfArrival++;
    child->m_nZOrder = zOrder;
}

int CCNode::Compare(const Ref<CCNode>& first, const Ref<CCNode>& second) const {
    // Pairs compare by their first member and use the second only on a tie: z-order 1 with arrival
    // 9 ranks before z-order 2 with arrival 3.
    const auto rank = [](const CCNode& node) { return std::pair(node.m_nZOrder, node.m_uOrderOfArrival); };
    if (rank(*first) < rank(*second)) return -1;
    return first == second ? 0 : 1;
}

// Moves the child between the tag lists only; its own m_nTag is not written. An old tag that is
// unknown, or a child not listed under it, is passed over.
void CCNode::ChangedChildTag(const std::shared_ptr<CCNode>& child, int oldTag, int newTag) {
    if (const auto tagged = m_pChildrenByTag.find(oldTag); tagged != m_pChildrenByTag.end()) {
        auto& children = tagged->second;
        if (const auto place = std::ranges::find(children, child); place != children.end()) children.erase(place);
    }
    // The invalid tag means untagged, so such a child is filed nowhere.
    if (newTag != kCCNodeTagInvalid) m_pChildrenByTag[newTag].push_back(child);
}

std::shared_ptr<CCNode> CCNode::GetChildByTag(int tag) const {
    const auto tagged = m_pChildrenByTag.find(tag);
    // When several children share a tag, the one filed first is returned. ChangedChildTag can
    // leave an empty list behind, hence the second test.
    return tagged == m_pChildrenByTag.end() || tagged->second.empty() ? nullptr : tagged->second.front();
}

void CCNode::SetTransform(const CCAffineTransform& transform) {
    m_sTransform = transform;
    // The given matrix is taken as current, so no recomputation is due.
    m_bTransformDirty = false;
}

void CCNode::SetAdditionalTransform(const CCAffineTransform& transform) {
    m_sAdditionalTransform = transform;
    m_bTransformDirty = m_bAdditionalTransformDirty = true;
}

void CCNode::ForceTransformRefresh() {
    m_bTransformDirty = m_bInverseDirty = m_bWorldTransformIsDirty = m_bAdditionalTransformDirty = true;
}

}  // namespace qz
