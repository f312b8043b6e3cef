#pragma once

// Actions that leave their node alone: they wait, report a number, or stand in for effects that are not drawn.

#include "frame/action/composite/InnerAction.h"
#include "frame/action/values/CCTypes.h"

namespace qz {

class CCDelayTime : public CCActionInterval {
    QZ_ACTION(CCDelayTime, CCActionInterval)

public:
    explicit CCDelayTime(float duration) : CCActionInterval(duration) {}
    void Update(float /*t*/) override {}
    FiniteAction Reverse() override { return New<CCDelayTime>(m_fDuration); }
};

/// A node that receives the values of a CCActionTween without a callback.
class ICCActionTweenDelegate {
    QZ_INTERFACE(ICCActionTweenDelegate, "QZAction.ICCActionTweenDelegate")

    virtual void UpdateTweenAction(float value, const std::string& key) = 0;
};

/// Reports a named value on its way from one number to another.
class CCActionTween : public CCActionInterval {
    QZ_ACTION(CCActionTween, CCActionInterval)

public:
    using Callback = Delegate<void(float value, const std::string& key)>;

    CCActionTween(float duration, std::string key, float from, float to, Callback tweenAction = nullptr)
        : CCActionInterval(duration),
          m_fFrom(from),
          m_fTo(to),
          m_fDelta(to - from),
          m_strKey(std::move(key)),
          _tweenAction(std::move(tweenAction)) {}
    void StartWithTarget(const Ref<CCNode>& target) override;
    void Update(float t) override;
    FiniteAction Reverse() override { return New<CCActionTween>(m_fDuration, m_strKey, m_fTo, m_fFrom, _tweenAction); }

private:
    float m_fFrom, m_fTo, m_fDelta;
    std::string m_strKey;
    Callback _tweenAction;
};

/// The same without a name, and never beyond its two numbers.
class CCActionFloat : public CCActionInterval {
    QZ_ACTION(CCActionFloat, CCActionInterval)

public:
    CCActionFloat(float duration, float from, float to, Delegate<void(float)> action) {
        CCActionFloat::InitWithDuration(duration, from, to, std::move(action));
    }
    virtual bool InitWithDuration(float duration, float from, float to, Delegate<void(float)> action);
    void Update(float t) override;

private:
    float mFrom = 0;
    float mTo = 0;
    Delegate<void(float)> mAction;
};

/// Only takes its time.
class CCProgressTo : public CCActionInterval {
    QZ_ACTION(CCProgressTo, CCActionInterval)

public:
    CCProgressTo(float duration, float fPercent) : CCActionInterval(duration), m_fTo(fPercent) {}
    virtual bool InitWithDuration(float duration, float fPercent);
    void Update(float /*t*/) override {}

protected:
    float m_fFrom = 0;
    float m_fTo;
};

/// Only takes its time.
class CCProgressFromTo : public CCActionInterval {
    QZ_ACTION(CCProgressFromTo, CCActionInterval)

public:
    CCProgressFromTo(float duration, float fFromPercentage, float fToPercentage)
        : CCActionInterval(duration), m_fFrom(fFromPercentage), m_fTo(fToPercentage) {}
    virtual bool InitWithDuration(float duration, float fFromPercentage, float fToPercentage);
    void Update(float /*t*/) override {}
    FiniteAction Reverse() override { return New<CCProgressFromTo>(m_fDuration, m_fTo, m_fFrom); }

private:
    float m_fFrom, m_fTo;
};

enum class AmplitudeRamp { Accel, Deccel, AccelDeccel };
QZ_ENUM(AmplitudeRamp, "QZAction.AmplitudeRamp", Accel, Deccel, AccelDeccel)

/// Ramps the AmplitudeRate of an action. The one that goes up and down does not update that action.
template <AmplitudeRamp ramp>
class CCAmplitudeAction : public CCActionInterval {
    QZ_NAMED_ACTION(CCAmplitudeAction, CCActionInterval, "QZAction.CC" + Value(ramp).ToString() + "Amplitude")

public:
    CCAmplitudeAction(IntervalAction action, float duration) {
        CCAmplitudeAction::InitWithAction(std::move(action), duration);
    }
    virtual bool InitWithAction(IntervalAction action, float duration);
    void StartWithTarget(const Ref<CCNode>& target) override;
    void Update(float t) override;
    FiniteAction Reverse() override;

    float m_fRate = 1;

private:
    OwnedAction<CCActionInterval> m_pOther;
};

using CCAccelAmplitude = CCAmplitudeAction<AmplitudeRamp::Accel>;
using CCDeccelAmplitude = CCAmplitudeAction<AmplitudeRamp::Deccel>;
using CCAccelDeccelAmplitude = CCAmplitudeAction<AmplitudeRamp::AccelDeccel>;

/// One tile of a grid effect.
struct CCTile {
    CCGridSize Delta;
    CCPoint Position;
    CCPoint StartPosition;
};

}  // namespace qz
