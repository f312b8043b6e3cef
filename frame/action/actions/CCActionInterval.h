#pragma once

#include "frame/action/actions/CCAction.h"

namespace qz {

/// An action that turns elapsed time into a progress for Update. Its first step shows progress 0, however long that
/// frame was. A copy has not begun.
class CCActionInterval : public CCFiniteTimeAction {
    QZ_ACTION(CCActionInterval, CCFiniteTimeAction)

public:
    CCActionInterval() = default;
    explicit CCActionInterval(float d) { InitWithDuration(d); }
    CCActionInterval(const CCActionInterval& copy) : CCFiniteTimeAction(copy) { InitWithDuration(copy.m_fDuration); }
    CCActionInterval& operator=(const CCActionInterval& copy);

    /// A duration of 0 becomes the smallest normal float, so such an action takes two frames.
    bool InitWithDuration(float d);
    float Elapsed() const { return m_elapsed; }

    bool IsDone() const override { return m_elapsed >= m_fDuration; }
    void StartWithTarget(const Ref<CCNode>& target) override;
    void Step(float dt) override;
    /// Throws NotImplementedException unless the class has a reverse.
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;

    /// For actions with an amplitude to override.
    virtual float AmplitudeRate() const;
    virtual void SetAmplitudeRate(float rate);

protected:
    float m_elapsed = 0;
    bool m_bFirstTick = true;
};

}  // namespace qz
