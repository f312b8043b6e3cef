#pragma once

#include "frame/action/scheduler/ICCSelectorProtocol.h"

namespace qz {

class CCScheduler;

/// Runs a selector after a delay and then every interval, `repeat` more times. Its first Update only starts its
/// clock. A selector that throws is logged and ends the timer.
///
/// Timers are normally made by CCScheduler::ScheduleSelector. One made by hand is in no scheduler's list and is
/// updated by its maker; without a delay it has its first run as it is made.
class CCTimer : public Object, public ICCSelectorProtocol {
    QZ_TYPE(CCTimer, Object, "QZAction.CCTimer", ICCSelectorProtocol)

public:
    CCTimer() = default;
    CCTimer(Ref<CCScheduler> scheduler, Ref<ICCSelectorProtocol> target, CCSelector selector, float seconds = 0,
            std::uint32_t repeat = 0, float delay = 0);

    void Update(float dt) override;
    std::string ToString() const override;

    CCSelector Selector;
    float OriginalInterval = 0;
    /// Until the next run: the original interval less what the last run was late.
    float Interval = 0;

protected:
    void OnConstructed() override;

private:
    friend class CCScheduler;

    /// A timer that the scheduler will list and then Begin.
    static std::shared_ptr<CCTimer> ForScheduler(const CCTimer& settings);
    void Begin();
    void UpdateUnstarted();
    void Execute();
    /// Counts a run, and ends the timer after its last.
    void CountRun();
    void End();

    static constexpr float kNotStarted = -1;

    float m_fElapsed = kNotStarted;
    float m_fDelay = 0;
    bool m_bUseDelay = false;
    bool m_bRunForever = false;
    bool ended_ = false;
    bool isScheduled_ = false;
    std::uint32_t m_uRepeat = 0;
    std::uint32_t m_uTimesExecuted = 0;
    /// For a one-shot without delay: the number of the scheduler's pass that runs it.
    std::optional<std::uint64_t> duePass_;
    Ref<CCScheduler> _scheduler;
    Ref<ICCSelectorProtocol> m_pTarget;
    mutable std::string stringDesc;
};

}  // namespace qz
