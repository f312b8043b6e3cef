#pragma once

#include "frame/action/actions/CCAction.h"
#include "frame/action/scheduler/TargetTable.h"

namespace qz {

/// Owns the running actions and their nodes, and steps them once a frame. An action may add and remove actions,
/// itself included, while it is being stepped. Only an action that is done gets Stop; a removed one does not.
class CCActionManager : public Object, public ICCSelectorProtocol {
    QZ_TYPE(CCActionManager, Object, "QZAction.CCActionManager", ICCSelectorProtocol)

public:
    /// Starts the action; one whose start throws is not kept. `paused` counts only for a node without actions.
    void AddAction(std::shared_ptr<CCAction> action, const Ref<CCNode>& target, bool paused);

    void RemoveAction(const std::shared_ptr<CCAction>& action);
    /// Removes the oldest action with that tag.
    void RemoveActionByTag(int tag, const Ref<CCNode>& target);
    void RemoveAllActionsFromTarget(const Ref<CCNode>& target) { m_pTargets.RemoveAll(target.Get()); }
    void RemoveAllActions();

    std::shared_ptr<CCAction> GetActionByTag(int tag, const Ref<CCNode>& target) const;
    int NumberOfRunningActionsInTarget(const Ref<CCNode>& target) const { return m_pTargets.Count(target.Get()); }
    /// The running actions of every node.
    int ActionCount() const { return m_pTargets.ItemCount(); }

    /// A node stays paused only for as long as it has actions.
    void PauseTarget(const Ref<CCNode>& target) { m_pTargets.SetPaused(target.Get(), true); }
    void ResumeTarget(const Ref<CCNode>& target) { m_pTargets.SetPaused(target.Get(), false); }
    /// Returns the nodes that were not paused before.
    std::vector<Ref<CCNode>> PauseAllRunningActions();
    void ResumeTargets(const std::vector<Ref<CCNode>>& targets);

    /// An action that throws is removed, and the exception ends this frame's pass.
    void Update(float dt) override;

private:
    /// The actions of one node.
    struct HashElement {
        using TargetType = CCNode;
        using ItemType = CCAction;

        /// In the order in which they were added.
        std::vector<std::shared_ptr<CCAction>> Actions;
        int ActionIndex = 0;
        CCAction* CurrentAction = nullptr;
        /// The action being stepped was removed during its own step.
        bool CurrentActionSalvaged = false;
        bool Paused = false;
        std::shared_ptr<CCNode> Target;
        bool isDeleted = false;

        static constexpr auto kItems = &HashElement::Actions;
        static constexpr auto kIndex = &HashElement::ActionIndex;
        static constexpr auto kCurrent = &HashElement::CurrentAction;
        static constexpr auto kSalvaged = &HashElement::CurrentActionSalvaged;
    };

    TargetTable<HashElement> m_pTargets;
    /// Snapshots of the nodes, for Update and for RemoveAllActions. They keep their room from frame to frame.
    TargetTable<HashElement>::Snapshot m_pTmpKeysArray1;
    std::vector<std::shared_ptr<CCNode>> m_pTmpKeysArray2;
};

}  // namespace qz
