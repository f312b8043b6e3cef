/*
 * Plays two children in turn by mapping its own progress onto the current one. StartWithTarget
 * finds the first child's share of the time, Update picks the child, and Enter finishes one before
 * starting the other. Once an endless child is current, Step passes it the frame time directly.
 */
#include "frame/action/composite/CCSequence.h"

#include "frame/action/composite/Repeats.h"

namespace qz {

CCSequence::CCSequence(std::vector<FiniteAction> actions) {
    const auto [one, two] = PairUp<CCSequence>(actions);
    InitOneTwo(one, two);
}

bool CCSequence::InitOneTwo(FiniteAction one, FiniteAction two) {
    // Must come before the moves below, which empty both pointers.
    HasInfiniteAction_ = Cast<CCRepeatForever>(one) || Cast<CCRepeatForever>(two);
    m_pActions = {std::move(one), std::move(two)};
    return InitWithDuration(m_pActions[0]->Duration() + m_pActions[1]->Duration());
}

bool CCSequence::IsInEndlessAction() const {
    return HasInfiniteAction_ && m_last >= 0 && Cast<CCRepeatForever>(m_pActions[m_last].Get());
}

void CCSequence::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInterval::StartWithTarget(target);
    // For 1 and 3 seconds this is 0.25, so t = 0.5 shows the second child at 0.25 / 0.75, a third.
    m_split = m_pActions[0]->Duration() / m_fDuration;
    m_last = -1;
}

void CCSequence::Step(float dt) {
    IsInEndlessAction() ? m_pActions[m_last]->Step(dt) : CCActionInterval::Step(dt);
}

void CCSequence::Update(float t) {
    const int found = t < m_split ? 0 : 1;
    if (found != m_last) {
        Enter(found);
    } else if (m_pActions[found]->IsDone()) {
        // An instant action reports done from the start, so it gets just the one Update on entry.
        return;
    }
    const float start = found == 0 ? 0 : m_split;
    const float length = found == 0 ? m_split : 1 - m_split;
    m_pActions[found]->Update(length == 0 ? 1 : (t - start) / length);
}

void CCSequence::Enter(int index) {
    const bool skipsFirst = index == 1 && m_last == -1;
    // A frame can jump past the first child, which is still started, shown at its end and stopped,
    // so its effect is not lost.
    if (skipsFirst) m_pActions[0]->StartWithTarget(m_pTarget);
    if (skipsFirst || m_last != -1) {
        // The index doubles as the progress to leave at: 1 for the first child, 0 for the second
        // when progress runs backwards.
        m_pActions[1 - index]->Update(static_cast<float>(index));
        m_pActions[1 - index]->Stop();
    }
    m_pActions[index]->StartWithTarget(m_pTarget);
    m_last = index;
}

void CCSequence::Stop() {
    if (m_last != -1) m_pActions[m_last]->Stop();
    CCActionInterval::Stop();
}

FiniteAction CCSequence::Reverse() {
    return New<CCSequence>(m_pActions[1]->Reverse(), m_pActions[0]->Reverse());
}

}  // namespace qz
