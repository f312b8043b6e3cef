/*
 * Turns the progress of an action into numbers for a callback, a delegate or another action. The
 * tween and float actions report a value between two ends, the progress actions only store their
 * numbers, and the amplitude action drives an inner action, whose amplitude rate it sets from t.
 */
#include "frame/action/interval/ValueActions.h"

#include "frame/action/node/CCLog.h"

namespace qz {

// A tween needs someone to report to: either the callback or a target that implements the delegate
// interface.
void CCActionTween::StartWithTarget(const Ref<CCNode>& target) {
    CCLog::Assert(_tweenAction || Cast<ICCActionTweenDelegate>(target), "target must implement CCActionTweenDelegate");
    CCActionInterval::StartWithTarget(target);
}

void CCActionTween::Update(float t) {
    // Counting back from the end makes the last value exactly m_fTo. From 10 to 30, t = 0.25 gives
    // 30 - 0.75 * 20 = 15.
    const float value = m_fTo - (1 - t) * m_fDelta;
    // The callback takes precedence, so a target that is also a delegate hears nothing when there
    // is one.
    if (_tweenAction) {
        _tweenAction(value, m_strKey);
    } else if (const auto receiver = Cast<ICCActionTweenDelegate>(m_pTarget)) {
        receiver->UpdateTweenAction(value, m_strKey);
    }
}

bool CCActionFloat::InitWithDuration(float duration, float from, float to, Delegate<void(float)> action) {
    mFrom = from;
    mTo = to;
    mAction = std::move(action);
    return CCActionInterval::InitWithDuration(duration);
}

void CCActionFloat::Update(float t) {
    if (m_pTarget && mAction) mAction(engine::Lerp(mFrom, mTo, t));
}

bool CCProgressTo::InitWithDuration(float duration, float fPercent) {
    m_fTo = fPercent;
    return CCActionInterval::InitWithDuration(duration);
}

bool CCProgressFromTo::InitWithDuration(float duration, float fFromPercentage, float fToPercentage) {
    m_fFrom = fFromPercentage;
    m_fTo = fToPercentage;
    return CCActionInterval::InitWithDuration(duration);
}

template <AmplitudeRamp ramp>
bool CCAmplitudeAction<ramp>::InitWithAction(IntervalAction action, float duration) {
    m_pOther = std::move(action);
    // Resets the rate, so a different m_fRate has to be set after this call.
    m_fRate = 1;
    return InitWithDuration(duration);
}

template <AmplitudeRamp ramp>
void CCAmplitudeAction<ramp>::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInterval::StartWithTarget(target);
    // The inner action is started here because Update passes t straight to it.
    m_pOther->StartWithTarget(target);
}

template <AmplitudeRamp ramp>
void CCAmplitudeAction<ramp>::Update(float t) {
    using enum AmplitudeRamp;
    // The third form climbs to 1 at t = 0.5 and falls again: t = 0.25 and t = 0.75 both give 0.5.
    const float level = ramp == Accel ? t : ramp == Deccel ? 1 - t : std::min(2 * t, 2 - 2 * t);
    // The exponent bends the ramp: at level 0.5 a rate of 2 gives 0.25. The amplitude is set
    // before the inner Update, so that step already uses it.
    m_pOther->SetAmplitudeRate(std::pow(level, m_fRate));
    if (ramp != AccelDeccel) m_pOther->Update(t);
}

template <AmplitudeRamp ramp>
FiniteAction CCAmplitudeAction<ramp>::Reverse() {
    // Only the inner action is reversed. The ramp keeps its direction, and the new action begins
    // with a rate of 1.
    return New<CCAmplitudeAction>(ReverseInterval(*m_pOther), m_fDuration);
}

// The member templates are defined in this source file, so each ramp that others use must be
// instantiated here, or linking fails.
template class CCAmplitudeAction<AmplitudeRamp::Accel>;
template class CCAmplitudeAction<AmplitudeRamp::Deccel>;
template class CCAmplitudeAction<AmplitudeRamp::AccelDeccel>;

}  // namespace qz
