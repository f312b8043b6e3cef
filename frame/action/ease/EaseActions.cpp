/*
 * Maps an EaseCurve to its function and to the way its reverse is built, through one constant
 * table. Ease and ReverseEase look the curve up there on behalf of CCCurveEase, which hands the
 * eased time to its inner action. The rest sets up, starts and stops the ease classes, whose inner
 * action starts after the ease itself and stops before it.
 */
#include "frame/action/ease/EaseActions.h"

#include "frame/action/composite/Wrappers.h"
#include "frame/action/ease/CCEaseMath.h"
#include "frame/core/util/MathUtil.h"

namespace qz {
namespace {

// A negative base with a fractional exponent gives NaN, so the progress has to be 0 or more.
float Power(float base, float exponent) {
    return static_cast<float>(std::pow(double{base}, double{exponent}));
}

// Both members are plain function pointers with one signature for all curves, so that the table
// can be constexpr. A curve without a parameter ignores it.
struct Curve {
    float (*ease)(float t, float parameter);
    FiniteAction (*reverse)(IntervalAction reversedInner, float parameter);
};

// The reverse needs the opposite curve because 1 - BackOut(t) equals BackIn(1 - t): the reversed
// inner action under BackOut passes the same states as the original under BackIn, from last to
// first.
template <float (*function)(float), class Opposite>
constexpr Curve kPlain{[](float t, float) { return function(t); },
                       [](IntervalAction inner, float) -> FiniteAction { return New<Opposite>(inner); }};

template <class Opposite>
FiniteAction WithSameParameter(IntervalAction inner, float parameter) {
    return New<Opposite>(inner, parameter);
}

// Stays in the same class and takes the reciprocal: a rate of 2 becomes 0.5.
template <class Same>
FiniteAction WithInverseRate(IntervalAction inner, float rate) {
    return New<Same>(inner, 1 / rate);
}

/// In the order of EaseCurve.
constexpr Curve kCurves[] = {
    kPlain<CCEaseMath::BackIn, CCEaseBackOut>,
    kPlain<CCEaseMath::BackOut, CCEaseBackIn>,
    kPlain<CCEaseMath::BackInOut, CCEaseBackInOut>,
    kPlain<CCEaseMath::BounceIn, CCEaseBounceOut>,
    kPlain<CCEaseMath::BounceOut, CCEaseBounceIn>,
    kPlain<CCEaseMath::BounceInOut, CCEaseBounceInOut>,
    kPlain<CCEaseMath::SineIn, CCEaseSineOut>,
    kPlain<CCEaseMath::SineOut, CCEaseSineIn>,
    kPlain<CCEaseMath::SineInOut, CCEaseSineInOut>,
    kPlain<CCEaseMath::ExponentialIn, CCEaseExponentialOut>,
    kPlain<CCEaseMath::ExponentialOut, CCEaseExponentialIn>,
    kPlain<CCEaseMath::ExponentialInOut, CCEaseExponentialInOut>,
    kPlain<MathUtil::EaseInCubic, CCEaseCubicOut>,
    kPlain<MathUtil::EaseOutCubic, CCEaseCubicIn>,
    kPlain<CCEaseMath::CubicHermite, CCEaseCubicOut>,
    {CCEaseMath::ElasticIn, WithSameParameter<CCEaseElasticOut>},
    {CCEaseMath::ElasticOut, WithSameParameter<CCEaseElasticIn>},
    {CCEaseMath::ElasticInOut, WithSameParameter<CCEaseElasticInOut>},
    {Power, WithInverseRate<CCEaseIn>},
    {[](float t, float rate) { return Power(t, 1 / rate); }, WithInverseRate<CCEaseOut>},
    {[](float t, float rate) { return t < 0.5f ? 0.5f * Power(2 * t, rate) : 1 - 0.5f * Power(2 - 2 * t, rate); },
     WithSameParameter<CCEaseInOut>},
};
// Catches a missing or surplus entry as long as InOut is the last enumerator. It cannot notice two
// entries in the wrong order.
static_assert(std::size(kCurves) == static_cast<std::size_t>(EaseCurve::InOut) + 1);

}  // namespace

float Ease(EaseCurve curve, float t, float parameter) {
    return At(kCurves, static_cast<int>(curve)).ease(t, parameter);
}

FiniteAction ReverseEase(EaseCurve curve, CCActionInterval& inner, float parameter) {
    return At(kCurves, static_cast<int>(curve)).reverse(ReverseInterval(inner), parameter);
}

bool CCActionEase::InitWithAction(IntervalAction pAction) {
    m_pInner = std::move(pAction);
    // An ease lasts as long as its inner action, so m_pInner has to be set before this line.
    return InitWithDuration(m_pInner->Duration());
}

void CCActionEase::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInterval::StartWithTarget(target);
    m_pInner->StartWithTarget(target);
}

void CCActionEase::Stop() {
    m_pInner->Stop();
    CCActionInterval::Stop();
}

bool CCEaseRateAction::InitWithAction(IntervalAction pAction, float fRate) {
    m_fRate = fRate;
    return CCActionEase::InitWithAction(std::move(pAction));
}

bool CCEaseElastic::InitWithAction(IntervalAction pAction, float fPeriod) {
    m_fPeriod = fPeriod;
    return CCActionEase::InitWithAction(std::move(pAction));
}

bool CCEaseCustom::InitWithAction(IntervalAction pAction, Delegate<float(float)> easeFunc) {
    m_EaseFunc = std::move(easeFunc);
    return CCActionEase::InitWithAction(std::move(pAction));
}

FiniteAction CCEaseCustom::Reverse() {
    // An arbitrary function has no opposite class to look up, so time is turned round instead: at
    // 0.25 the copy is driven to 0.75.
    return New<CCReverseTime>(CopyOf(Shared(this)));
}

}  // namespace qz
