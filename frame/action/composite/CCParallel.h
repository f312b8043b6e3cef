#pragma once

#include "frame/action/composite/InnerAction.h"

namespace qz {

/// Any number of actions side by side. It lasts as long as the longest; the others wait at their end.
class CCParallel : public CCActionInterval {
    QZ_ACTION(CCParallel, CCActionInterval)

public:
    explicit CCParallel(const std::vector<FiniteAction>& actions) { InitWithActions(actions); }
    template <std::derived_from<CCFiniteTimeAction>... Actions>
    explicit CCParallel(std::shared_ptr<Actions>... actions)
        : CCParallel(std::vector<FiniteAction>{std::move(actions)...}) {}

    void StartWithTarget(const Ref<CCNode>& target) override;
    void Update(float t) override;
    void Stop() override;
    FiniteAction Reverse() override { return New<CCParallel>(ReversedActions()); }

protected:
    bool InitWithActions(const std::vector<FiniteAction>& actions);
    std::vector<FiniteAction> ReversedActions() const;

private:
    std::vector<DrivenAction> m_pActions;
};

/// Two actions side by side, the shorter one waiting at its end. Any number of them nest to the left in pairs.
class CCSpawn : public CCActionInterval {
    QZ_ACTION(CCSpawn, CCActionInterval)

public:
    /// At least one.
    explicit CCSpawn(const std::vector<FiniteAction>& actions);
    template <std::derived_from<CCFiniteTimeAction>... Actions>
        requires(sizeof...(Actions) > 0)
    explicit CCSpawn(std::shared_ptr<Actions>... actions) : CCSpawn(std::vector<FiniteAction>{std::move(actions)...}) {}
    bool InitOneTwo(FiniteAction one, FiniteAction two);

    void StartWithTarget(const Ref<CCNode>& target) override;
    void Update(float t) override;
    void Stop() override;
    FiniteAction Reverse() override { return New<CCSpawn>(m_pOne->Reverse(), m_pTwo->Reverse()); }

private:
    bool ToleratesWrongZone() const override { return true; }

    DrivenAction m_pOne;
    DrivenAction m_pTwo;
};

}  // namespace qz
