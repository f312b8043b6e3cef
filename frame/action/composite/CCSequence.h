#pragma once

#include "frame/action/composite/InnerAction.h"

namespace qz {

/// Actions one after another. A CCRepeatForever, which counts as taking no time, makes it endless.
class CCSequence : public CCActionInterval {
    QZ_ACTION(CCSequence, CCActionInterval)

public:
    /// At least one.
    explicit CCSequence(std::vector<FiniteAction> actions);
    template <std::derived_from<CCFiniteTimeAction>... Actions>
        requires(sizeof...(Actions) > 0)
    explicit CCSequence(std::shared_ptr<Actions>... actions)
        : CCSequence(std::vector<FiniteAction>{std::move(actions)...}) {}
    bool InitOneTwo(FiniteAction one, FiniteAction two);

    bool IsDone() const override { return !IsInEndlessAction() && CCActionInterval::IsDone(); }
    void StartWithTarget(const Ref<CCNode>& target) override;
    void Step(float dt) override;
    void Update(float t) override;
    void Stop() override;
    FiniteAction Reverse() override;

private:
    bool ToleratesWrongZone() const override { return true; }
    bool IsInEndlessAction() const;
    /// Leaves the current action at the end that time has passed, and starts the other.
    void Enter(int index);

    std::array<OwnedAction<CCFiniteTimeAction>, 2> m_pActions;
    /// The progress at which the second begins.
    float m_split = 0;
    /// The current one, or -1.
    int m_last = -1;
    bool HasInfiniteAction_ = false;
};

/// Folds any number of actions into a pair, nesting to the left in composites of the given class.
template <class Composite>
std::pair<FiniteAction, FiniteAction> PairUp(const std::vector<FiniteAction>& actions) {
    FiniteAction first = At(actions, 0);
    if (actions.size() == 1) return {first, New<CCExtraAction>()};
    for (std::size_t i = 1; i + 1 < actions.size(); ++i) first = New<Composite>(first, actions[i]);
    return {first, actions.back()};
}

}  // namespace qz
