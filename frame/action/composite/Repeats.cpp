/*
 * Repeats an action a fixed number of times or without end. CCRepeat works from progress, ending
 * and restarting the child at whole cycles, while CCRepeatForever works from frame time and
 * restarts the child when it is done.
 */
#include "frame/action/composite/Repeats.h"

#include "frame/action/node/CCLog.h"

namespace qz {

bool CCRepeat::InitWithAction(FiniteAction action, unsigned times) {
    m_pInnerAction = std::move(action);
    m_uTimes = times;
    m_bActionInstant = Cast<CCActionInstant>(m_pInnerAction.Get()) != nullptr;
    m_uTotal = 0;
    return InitWithDuration(m_pInnerAction->Duration() * static_cast<float>(times));
}

void CCRepeat::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInterval::StartWithTarget(target);
    m_uTotal = 0;
    m_fNextDt = 1;
    reachedEnd_ = false;
    if (m_uTimes > 0) m_pInnerAction.Start(target);
}

void CCRepeat::Update(float t) {
    // With 0 times the child is not started, so it is neither updated nor stopped.
    if (m_uTimes == 0) return;
    const double cycles = double{t} * m_uTimes;
    // The last cycle is ended only by Stop, so that an ease may still swing about the end.
    while (m_uTotal + 1 < m_uTimes && cycles >= m_fNextDt) {
        m_pInnerAction.Update(1);
        m_pInnerAction->Stop();
        ++m_uTotal;
        m_fNextDt += 1;
        m_pInnerAction.Start(m_pTarget);
    }
    m_pInnerAction.Update(m_bActionInstant ? 1 : static_cast<float>(cycles - m_uTotal));
    reachedEnd_ = t == 1;
}

void CCRepeat::Stop() {
    if (m_uTimes > 0) m_pInnerAction->Stop();
    CCActionInterval::Stop();
}

bool CCRepeatForever::InitWithAction(IntervalAction action) {
    CCLog::Assert(action != nullptr, "the action to repeat is missing");
    m_pInnerAction = std::move(action);
    return true;
}

void CCRepeatForever::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInterval::StartWithTarget(target);
    m_pInnerAction->StartWithTarget(target);
}

void CCRepeatForever::Step(float dt) {
    m_pInnerAction->Step(dt);
    if (!m_pInnerAction->IsDone()) return;
    // Must be read before the restart sets the elapsed time to 0.
    const float overshoot = m_pInnerAction->Elapsed() - m_pInnerAction->Duration();
    m_pInnerAction->StartWithTarget(m_pTarget);
    // Uses up the first tick, which ignores its time. If a cycle of 1 second reached 1.2, the next
    // then begins at 0.2.
    m_pInnerAction->Step(0);
    m_pInnerAction->Step(overshoot);
}

}  // namespace qz
