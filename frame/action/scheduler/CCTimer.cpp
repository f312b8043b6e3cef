/*
 * Turns frame times into runs of the selector. Begin makes the first run, or leaves it to Update
 * when there is a delay or when the scheduler's timer is a one-shot. Update then adds up dt until
 * the delay or Interval is reached, and CountRun ends a counted timer by way of End.
 */
#include "frame/action/scheduler/CCTimer.h"

#include "frame/action/scheduler/CCScheduler.h"
#include "frame/core/log/Log.h"

namespace qz {

CCTimer::CCTimer(Ref<CCScheduler> scheduler, Ref<ICCSelectorProtocol> target, CCSelector selector, float seconds,
                 std::uint32_t repeat, float delay)
    : Selector(std::move(selector)),
      OriginalInterval(seconds),
      Interval(seconds),
      m_fDelay(delay),
      m_bUseDelay(delay > 0),
      m_bRunForever(repeat == CCScheduler::kCCRepeatForever),
      m_uRepeat(repeat),
      _scheduler(std::move(scheduler)),
      m_pTarget(std::move(target)) {}

std::shared_ptr<CCTimer> CCTimer::ForScheduler(const CCTimer& settings) {
    auto* timer = new CCTimer(settings);
    timer->isScheduled_ = true;
    return {Adopt(timer), timer};
}

void CCTimer::OnConstructed() {
    if (!isScheduled_ && Selector) Begin();
}

void CCTimer::Begin() {
    if (m_bUseDelay) return;
    if (isScheduled_ && m_uRepeat == 0) {
        // UpdateUnstarted holds the run back until the scheduler's count reaches this number, so a
        // one-shot never runs inside the scheduling call.
        duePass_ = _scheduler->passCount_ + 1;
        return;
    }
    Execute();
    CountRun();
}

void CCTimer::Update(float dt) {
    if (ended_) return;
    if (m_fElapsed == kNotStarted) return UpdateUnstarted();
    m_fElapsed += dt;
    if (!(m_fElapsed >= (m_bUseDelay ? m_fDelay : Interval))) return;

    // The selector may drop the last reference to this timer, whose fields are still used below.
    const auto self = Pin(this);
    Execute();
    if (std::exchange(m_bUseDelay, false)) {
        m_fElapsed -= m_fDelay;
    } else {
        // With an original interval of 1 reached at 1.25, the next one is 0.75, so lateness does
        // not add up. Reached at 2.5, it becomes -0.5.
        Interval = OriginalInterval - (m_fElapsed - Interval);
        m_fElapsed = 0;
        // A counted timer catches up on the runs that a long frame cost it; an endless one lets them go.
        if (m_bRunForever && Interval < 0) Interval = OriginalInterval;
    }
    CountRun();
}

void CCTimer::UpdateUnstarted() {
    if (duePass_ && _scheduler->passCount_ < *duePass_) return;
    m_fElapsed = 0;
    if (!duePass_) return;
    Execute();
    End();
}

void CCTimer::Execute() {
    try {
        if (Selector) Selector(m_fElapsed);
    } catch (const std::exception& error) {
        End();
        Log::Error("ExecuteSelector error:" + ExceptionText(error) + " stack:" + ExceptionTrace(error));
    }
}

void CCTimer::CountRun() {
    // With a repeat of 2 the count goes 1, 2, 3, and the third run ends the timer.
    if (!m_bRunForever && ++m_uTimesExecuted > m_uRepeat) End();
}

void CCTimer::End() {
    ended_ = true;
    // A timer made by hand may have no scheduler.
    if (_scheduler) _scheduler->m_pHashForTimers.Remove(m_pTarget.Get(), *this);
}

std::string CCTimer::ToString() const {
    if (stringDesc.empty()) stringDesc = Format("Timer[{0}]", m_pTarget);
    return stringDesc;
}

}  // namespace qz
