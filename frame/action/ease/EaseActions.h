/*
 * Wraps an interval action so that it receives a changed progress while the duration stays the
 * same. CCActionEase owns the inner action and forwards start, update and stop; CCEaseRateAction
 * and CCEaseElastic add a parameter, and CCEaseCustom a function. The named eases are aliases of
 * CCCurveEase, which passes the time and its base's parameter to Ease and gives the result to
 * m_pInner. Their reverses come from ReverseEase, which also reverses the inner action.
 */
#pragma once

#include "frame/action/composite/InnerAction.h"

namespace qz {

/// Runs an interval action at another pace. This base class leaves the pace as it is.
class CCActionEase : public CCActionInterval {
    QZ_ACTION(CCActionEase, CCActionInterval)

public:
    // Needs an action, since InitWithAction reads its duration at once.
    explicit CCActionEase(IntervalAction pAction) { InitWithAction(std::move(pAction)); }
    bool InitWithAction(IntervalAction pAction);
    const IntervalAction& InnerAction() const { return m_pInner.Get(); }

    void StartWithTarget(const Ref<CCNode>& target) override;
    void Update(float t) override { m_pInner->Update(t); }
    void Stop() override;
    FiniteAction Reverse() override { return New<CCActionEase>(ReverseInterval(*m_pInner)); }

protected:
    // May be updated outside 0 to 1, because some curves overshoot: BackIn turns 0.5 into about
    // -0.088.
    OwnedAction<CCActionInterval> m_pInner;
};

/// Base of the eases by a power.
class CCEaseRateAction : public CCActionEase {
    QZ_ACTION(CCEaseRateAction, CCActionEase)

public:
    CCEaseRateAction(IntervalAction pAction, float fRate) : CCActionEase(std::move(pAction)), m_fRate(fRate) {}
    bool InitWithAction(IntervalAction pAction, float fRate);
    // The rate has no effect in this class itself, which inherits the plain Update; CCCurveEase
    // applies it.
    FiniteAction Reverse() override { return New<CCEaseRateAction>(ReverseInterval(*m_pInner), 1 / m_fRate); }

    float Rate() const { return m_fRate; }
    void SetRate(float rate) { m_fRate = rate; }

protected:
    float m_fRate;
};

/// Base of the eases that swing. It has no reverse of its own.
class CCEaseElastic : public CCActionEase {
    QZ_ACTION(CCEaseElastic, CCActionEase)

public:
    // An omitted period is therefore 0.3 for ElasticInOut too. Its replacement of 0 by 0.45 takes
    // effect when 0 is passed explicitly.
    static constexpr float kDefaultPeriod = 0.3f;

    explicit CCEaseElastic(IntervalAction pAction, float fPeriod = kDefaultPeriod)
        : CCActionEase(std::move(pAction)), m_fPeriod(fPeriod) {}
    bool InitWithAction(IntervalAction pAction, float fPeriod = kDefaultPeriod);
    // Callers have to be ready for null. The named elastic eases override this through CCCurveEase
    // and do return an action.
    FiniteAction Reverse() override { return nullptr; }

    float Period() const { return m_fPeriod; }
    void SetPeriod(float period) { m_fPeriod = period; }

protected:
    float m_fPeriod;
};

/// An ease by any function.
class CCEaseCustom : public CCActionEase {
    QZ_ACTION(CCEaseCustom, CCActionEase)

public:
    CCEaseCustom(IntervalAction pAction, Delegate<float(float)> easeFunc)
        : CCActionEase(std::move(pAction)), m_EaseFunc(std::move(easeFunc)) {}
    bool InitWithAction(IntervalAction pAction, Delegate<float(float)> easeFunc);
    /// Throws when there is no function.
    void Update(float t) override { m_pInner->Update(m_EaseFunc(t)); }
    /// A copy played backwards in time.
    FiniteAction Reverse() override;

    const Delegate<float(float)>& EaseFunc() const { return m_EaseFunc; }
    void SetEaseFunc(Delegate<float(float)> easeFunc) { m_EaseFunc = std::move(easeFunc); }

protected:
    // Takes the linear progress; what it returns goes to the inner action without clamping.
    Delegate<float(float)> m_EaseFunc;
};

// The values index kCurves, so a new curve needs its entry at the same place there, as well as its
// name in the QZ_ENUM list. InOut has to stay last for the size check on that table.
enum class EaseCurve {
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    CubicIn,
    CubicOut,
    CubicHermite,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    In,
    Out,
    InOut
};
QZ_ENUM(EaseCurve, "QZAction.EaseCurve", BackIn, BackOut, BackInOut, BounceIn, BounceOut, BounceInOut, SineIn, SineOut,
        SineInOut, ExponentialIn, ExponentialOut, ExponentialInOut, CubicIn, CubicOut, CubicHermite, ElasticIn,
        ElasticOut, ElasticInOut, In, Out, InOut)

/// `parameter` is the period of an elastic curve and the rate of a power.
float Ease(EaseCurve curve, float t, float parameter);
/// The ease that undoes one of that curve, around the reverse of `inner`.
FiniteAction ReverseEase(EaseCurve curve, CCActionInterval& inner, float parameter);

/// The ease by one of the fixed curves, under the names below.
template <EaseCurve curve, class Base = CCActionEase>
class CCCurveEase : public Base {
    // Builds a separate action name for each curve from the text of its value, so renaming an
    // enumerator renames the action as well.
    QZ_NAMED_ACTION(CCCurveEase, Base, "QZAction.CCEase" + Value(curve).ToString())

public:
    using Base::Base;
    // The base is a template parameter, so inherited members are found only through `this->`.
    void Update(float t) override { this->m_pInner->Update(Ease(curve, t, Parameter())); }
    FiniteAction Reverse() override { return ReverseEase(curve, *this->m_pInner, Parameter()); }

private:
    // Picks the value by the exact base type. The branches are `if constexpr` because m_fPeriod
    // and m_fRate do not exist in every base, and a discarded branch is not instantiated. A new
    // base with a parameter needs a branch of its own, or its curve receives 0.
    float Parameter() const {
        if constexpr (std::is_same_v<Base, CCEaseElastic>) return this->m_fPeriod;
        if constexpr (std::is_same_v<Base, CCEaseRateAction>) return this->m_fRate;
        // The plain curves end up here; their table entries ignore the value.
        return 0;
    }
};

using CCEaseBackIn = CCCurveEase<EaseCurve::BackIn>;
using CCEaseBackOut = CCCurveEase<EaseCurve::BackOut>;
using CCEaseBackInOut = CCCurveEase<EaseCurve::BackInOut>;
using CCEaseBounceIn = CCCurveEase<EaseCurve::BounceIn>;
using CCEaseBounceOut = CCCurveEase<EaseCurve::BounceOut>;
using CCEaseBounceInOut = CCCurveEase<EaseCurve::BounceInOut>;
using CCEaseSineIn = CCCurveEase<EaseCurve::SineIn>;
using CCEaseSineOut = CCCurveEase<EaseCurve::SineOut>;
using CCEaseSineInOut = CCCurveEase<EaseCurve::SineInOut>;
using CCEaseExponentialIn = CCCurveEase<EaseCurve::ExponentialIn>;
using CCEaseExponentialOut = CCCurveEase<EaseCurve::ExponentialOut>;
using CCEaseExponentialInOut = CCCurveEase<EaseCurve::ExponentialInOut>;
using CCEaseCubicIn = CCCurveEase<EaseCurve::CubicIn>;
using CCEaseCubicOut = CCCurveEase<EaseCurve::CubicOut>;
using CCEaseCubicHermite = CCCurveEase<EaseCurve::CubicHermite>;
using CCEaseElasticIn = CCCurveEase<EaseCurve::ElasticIn, CCEaseElastic>;
using CCEaseElasticOut = CCCurveEase<EaseCurve::ElasticOut, CCEaseElastic>;
using CCEaseElasticInOut = CCCurveEase<EaseCurve::ElasticInOut, CCEaseElastic>;
using CCEaseIn = CCCurveEase<EaseCurve::In, CCEaseRateAction>;
using CCEaseOut = CCCurveEase<EaseCurve::Out, CCEaseRateAction>;
using CCEaseInOut = CCCurveEase<EaseCurve::InOut, CCEaseRateAction>;

}  // namespace qz
