/*
 * Runs actions side by side by giving all of them the same progress. That works only if they last
 * equally long, so both classes pad the shorter ones with a delay before they set their own
 * duration. Starts, updates and stops then go straight to the children.
 */
#include "frame/action/composite/CCParallel.h"

#include "frame/action/composite/CCSequence.h"
#include "frame/action/interval/ValueActions.h"

namespace qz {

bool CCParallel::InitWithActions(const std::vector<FiniteAction>& actions) {
    m_pActions.assign(actions.begin(), actions.end());
    float longest = 0;
    for (const DrivenAction& action : m_pActions) longest = std::max(longest, action->Duration());
    for (DrivenAction& action : m_pActions) {
        const float wait = longest - action->Duration();
        // For 1 and 3 seconds, the first gets a wait of 2 and so ends at progress 1/3.
        if (wait > 0) action = New<CCSequence>(action.Get(), New<CCDelayTime>(wait));
    }
    return InitWithDuration(longest);
}

std::vector<FiniteAction> CCParallel::ReversedActions() const {
    std::vector<FiniteAction> reversed;
    // The padding is reversed with its action, so the wait comes first and the action ends
    // together with the longest.
    for (const DrivenAction& action : m_pActions) reversed.push_back(action->Reverse());
    return reversed;
}

void CCParallel::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInterval::StartWithTarget(target);
    for (DrivenAction& action : m_pActions) action.Start(target);
}

void CCParallel::Update(float t) {
    for (DrivenAction& action : m_pActions) action.Update(t);
}

void CCParallel::Stop() {
    for (DrivenAction& action : m_pActions) action->Stop();
    CCActionInterval::Stop();
}

CCSpawn::CCSpawn(const std::vector<FiniteAction>& actions) {
    // Actions a, b and c become a spawn of a and b beside c; a lone one is paired with a
    // CCExtraAction.
    const auto [one, two] = PairUp<CCSpawn>(actions);
    InitOneTwo(one, two);
}

bool CCSpawn::InitOneTwo(FiniteAction one, FiniteAction two) {
    m_pOne = std::move(one);
    m_pTwo = std::move(two);
    // Both durations are read before padding replaces a member, so at most one side is padded.
    const float d1 = m_pOne->Duration();
    const float d2 = m_pTwo->Duration();
    if (d1 > d2) m_pTwo = New<CCSequence>(m_pTwo.Get(), New<CCDelayTime>(d1 - d2));
    if (d1 < d2) m_pOne = New<CCSequence>(m_pOne.Get(), New<CCDelayTime>(d2 - d1));
    return InitWithDuration(std::max(d1, d2));
}

void CCSpawn::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInterval::StartWithTarget(target);
    m_pOne.Start(target);
    m_pTwo.Start(target);
}

void CCSpawn::Update(float t) {
    if (m_pOne) m_pOne.Update(t);
    if (m_pTwo) m_pTwo.Update(t);
}

void CCSpawn::Stop() {
    m_pOne->Stop();
    m_pTwo->Stop();
    CCActionInterval::Stop();
}

}  // namespace qz
