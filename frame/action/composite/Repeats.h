#pragma once

#include "frame/action/composite/InnerAction.h"

namespace qz {

/// An action exactly that many times, however long the frames are.
class CCRepeat : public CCActionInterval {
    QZ_ACTION(CCRepeat, CCActionInterval)

public:
    CCRepeat(FiniteAction action, unsigned times) { InitWithAction(std::move(action), times); }
    bool InitWithAction(FiniteAction action, unsigned times);
    const FiniteAction& InnerAction() const { return m_pInnerAction.Get(); }
    void SetInnerAction(FiniteAction action) {
        m_pInnerAction = std::move(action);
        m_bActionInstant = Cast<CCActionInstant>(m_pInnerAction.Get()) != nullptr;
    }

    bool IsDone() const override { return m_uTimes == 0 || reachedEnd_; }
    void StartWithTarget(const Ref<CCNode>& target) override;
    void Update(float t) override;
    void Stop() override;
    FiniteAction Reverse() override { return New<CCRepeat>(m_pInnerAction->Reverse(), m_uTimes); }

private:
    bool ToleratesWrongZone() const override { return true; }

    DrivenAction m_pInnerAction;
    unsigned m_uTimes = 0;
    /// The cycles before the current one.
    unsigned m_uTotal = 0;
    /// The count of cycles at which the inner action restarts next. Whole cycles, where summed progress would drift,
    /// let the last frame end exactly `m_uTimes` of them; a double holds every count exactly.
    double m_fNextDt = 1;
    /// An instant action is shown at its end in every cycle.
    bool m_bActionInstant = false;
    bool reachedEnd_ = false;
};

/// An action again and again. Its own duration is 0.
class CCRepeatForever : public CCActionInterval {
    QZ_ACTION(CCRepeatForever, CCActionInterval)

public:
    explicit CCRepeatForever(IntervalAction action) { InitWithAction(std::move(action)); }
    bool InitWithAction(IntervalAction action);
    const IntervalAction& InnerAction() const { return m_pInnerAction.Get(); }
    void SetInnerAction(IntervalAction action) { m_pInnerAction = std::move(action); }

    bool IsDone() const override { return false; }
    void StartWithTarget(const Ref<CCNode>& target) override;
    /// What a frame reaches past the end of a cycle is carried into the next.
    void Step(float dt) override;
    FiniteAction Reverse() override { return New<CCRepeatForever>(ReverseInterval(*m_pInnerAction)); }

private:
    bool ToleratesWrongZone() const override { return true; }

    OwnedAction<CCActionInterval> m_pInnerAction;
};

}  // namespace qz
