#pragma once

// Actions that run one other action at another speed, backwards or on another node.

#include "frame/action/composite/InnerAction.h"

namespace qz {

/// Scales the time of an action. It has no duration, so it cannot be part of a sequence.
class CCSpeed : public CCAction {
    QZ_ACTION(CCSpeed, CCAction)

public:
    CCSpeed(IntervalAction action, float speed) { InitWithAction(std::move(action), speed); }
    bool InitWithAction(IntervalAction action, float speed);

    bool IsDone() const override { return m_pInnerAction->IsDone(); }
    void StartWithTarget(const Ref<CCNode>& target) override;
    void Step(float dt) override { m_pInnerAction->Step(dt * m_fSpeed); }
    void Stop() override;
    std::shared_ptr<CCSpeed> Reverse() { return New<CCSpeed>(ReverseInterval(*m_pInnerAction), m_fSpeed); }

    float Speed() const { return m_fSpeed; }
    void SetSpeed(float speed) { m_fSpeed = speed; }

private:
    OwnedAction<CCActionInterval> m_pInnerAction;
    float m_fSpeed = 1;
};

/// Plays an action from its end state to its start state.
class CCReverseTime : public CCActionInterval {
    QZ_ACTION(CCReverseTime, CCActionInterval)

public:
    explicit CCReverseTime(FiniteAction action) : m_pOther(std::move(action)) {
        InitWithDuration(m_pOther->Duration());
    }

    void StartWithTarget(const Ref<CCNode>& target) override;
    void Update(float t) override { m_pOther.Update(1 - t); }
    void Stop() override;
    FiniteAction Reverse() override { return CopyOf(m_pOther.Get()); }

private:
    DrivenAction m_pOther;
};

/// Runs an action on a node of its own, whichever node it is itself run on.
class CCTargetedAction : public CCActionInterval {
    QZ_ACTION(CCTargetedAction, CCActionInterval)

public:
    CCTargetedAction(std::shared_ptr<CCNode> target, FiniteAction action) {
        InitWithTarget(std::move(target), std::move(action));
    }
    bool InitWithTarget(std::shared_ptr<CCNode> target, FiniteAction action);

    void StartWithTarget(const Ref<CCNode>& target) override;
    void Update(float t) override { m_pAction.Update(t); }
    void Stop() override { m_pAction->Stop(); }
    FiniteAction Reverse() override { return New<CCTargetedAction>(m_pForcedTarget, m_pAction->Reverse()); }

    const std::shared_ptr<CCNode>& ForcedTarget() const { return m_pForcedTarget; }
    void SetForcedTarget(std::shared_ptr<CCNode> target) { m_pForcedTarget = std::move(target); }

private:
    DrivenAction m_pAction;
    std::shared_ptr<CCNode> m_pForcedTarget;
};

}  // namespace qz
