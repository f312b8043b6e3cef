/*
 * Turns frame times into a progress and hands it to the subclass's Update. StartWithTarget rewinds
 * the clock, Step advances it, and IsDone compares it with the duration.
 */
#include "frame/action/actions/CCActionInterval.h"

#include "frame/action/math/CCMacros.h"
#include "frame/action/node/CCLog.h"

namespace qz {

CCActionInterval& CCActionInterval::operator=(const CCActionInterval& copy) {
    CCFiniteTimeAction::operator=(copy);
    InitWithDuration(copy.m_fDuration);
    return *this;
}

bool CCActionInterval::InitWithDuration(float d) {
    // With 0 the first step would already count as done, and progress 1 would not be shown.
    m_fDuration = d == 0 ? CCMacros::kFltEpsilon : d;
    m_elapsed = 0;
    m_bFirstTick = true;
    return true;
}

void CCActionInterval::StartWithTarget(const Ref<CCNode>& target) {
    CCFiniteTimeAction::StartWithTarget(target);
    m_elapsed = 0;
    m_bFirstTick = true;
}

void CCActionInterval::Step(float dt) {
    m_elapsed = std::exchange(m_bFirstTick, false) ? 0 : m_elapsed + dt;
    // SetDuration can store a 0, hence this second guard. With 2 seconds and frames of 0.5, the
    // steps show 0, 0.25, 0.5, 0.75 and 1.
    Update(std::clamp(m_elapsed / std::max(m_fDuration, CCMacros::kFltEpsilon), 0.f, 1.f));
}

std::shared_ptr<CCFiniteTimeAction> CCActionInterval::Reverse() {
    throw NotImplementedException(GetType().Name() + " has no reverse");
}

float CCActionInterval::AmplitudeRate() const {
    CCLog::Assert(false, "this action has no amplitude");
    return 0;
}

void CCActionInterval::SetAmplitudeRate(float /*rate*/) {
    CCLog::Assert(false, "this action has no amplitude");
}

}  // namespace qz
