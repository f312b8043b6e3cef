/*
 * Files actions under their nodes and steps them each frame. AddAction lists an action and then
 * starts it; Update steps it, and once it is done, stops and removes it. A step may remove
 * actions, so Update asks the table about the current one before touching it again.
 */
#include "frame/action/scheduler/CCActionManager.h"

#include "frame/action/node/CCLog.h"

namespace qz {

void CCActionManager::AddAction(std::shared_ptr<CCAction> action, const Ref<CCNode>& target, bool paused) {
    const auto node = target.Lock();
    if (!action || !node) throw NullReferenceException("AddAction needs an action and a node");
    // Listed before the start, so that the start can already find or remove the action. If the
    // start throws, the entry is taken out again.
    m_pTargets.Add(*node, action, paused);
    try {
        action->StartWithTarget(node);
    } catch (...) {
        m_pTargets.Remove(node.get(), *action);
        throw;
    }
}

void CCActionManager::RemoveAction(const std::shared_ptr<CCAction>& action) {
    if (!action || action->OriginalTarget().IsNone()) return;
    const CCNode* node = action->OriginalTarget().Get();
    if (!m_pTargets.Contains(node)) return CCLog::Log("marlet: removeAction: Target not found");
    if (!m_pTargets.Remove(node, *action)) CCLog::Log("marlet: removeAction: Action not found");
}

void CCActionManager::RemoveActionByTag(int tag, const Ref<CCNode>& target) {
    CCLog::Assert(tag != CCAction::kInvalidTag, "invalid tag");
    if (!m_pTargets.Contains(target.Get())) return CCLog::Log("marlet : removeActionByTag: Target not found");
    // The tag alone is not enough: the action must also have this node as its original target.
    const auto matches = [&](const CCAction& action) { return action.Tag == tag && action.OriginalTarget() == target; };
    if (!m_pTargets.RemoveFirst(target.Get(), matches))
        CCLog::Log("marlet : removeActionByTag: Tag {0} not found", tag);
}

void CCActionManager::RemoveAllActions() {
    // An action that goes may stop others, and so the snapshot is taken apart from its room.
    std::vector<std::shared_ptr<CCNode>> nodes = std::move(m_pTmpKeysArray2);
    m_pTargets.CopyTargets(nodes);
    // The snapshot holds the nodes strongly, so their pointers stay valid while the table lets go
    // of them.
    for (const auto& node : nodes) m_pTargets.RemoveAll(node.get());
    nodes.clear();
    m_pTmpKeysArray2 = std::move(nodes);
}

std::shared_ptr<CCAction> CCActionManager::GetActionByTag(int tag, const Ref<CCNode>& target) const {
    CCLog::Assert(tag != CCAction::kInvalidTag, "invalid tag");
    if (!m_pTargets.Contains(target.Get())) {
        CCLog::Log("marlet : getActionByTag: Target not found");
        return nullptr;
    }
    auto found = m_pTargets.FindFirst(target.Get(), [tag](const CCAction& action) { return action.Tag == tag; });
    if (!found) CCLog::Log("marlet : getActionByTag: Tag {0} not found", tag);
    return found;
}

std::vector<Ref<CCNode>> CCActionManager::PauseAllRunningActions() {
    std::vector<std::shared_ptr<CCNode>> nodes;
    m_pTargets.CopyTargets(nodes);
    std::vector<Ref<CCNode>> paused;
    for (const auto& node : nodes) {
        // Nodes that were paused already are left out, so handing the result to ResumeTargets does
        // not wake them. With A paused and B running, only B is returned.
        if (m_pTargets.IsPaused(node.get())) continue;
        PauseTarget(node);
        paused.emplace_back(node);
    }
    return paused;
}

void CCActionManager::ResumeTargets(const std::vector<Ref<CCNode>>& targets) {
    for (const auto& target : targets) ResumeTarget(target);
}

void CCActionManager::Update(float dt) {
    m_pTargets.Pass(m_pTmpKeysArray1, [&](CCAction& action) {
        try {
            action.Step(dt);
            // Removal is checked first, because an action that its own step removed must get
            // neither Stop nor a second removal.
            if (m_pTargets.IsCurrentRemoved() || !action.IsDone()) return;
            action.Stop();
        } catch (...) {
            // Removed before the exception goes on, or the failing action would be stepped again
            // next frame.
            m_pTargets.RemoveCurrent();
            throw;
        }
        m_pTargets.RemoveCurrent();
    });
}

}  // namespace qz
