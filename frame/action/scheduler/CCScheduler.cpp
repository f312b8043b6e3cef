/*
 * Runs scheduled work in passes: updates first, from three lists sorted by priority, then timers,
 * grouped by target. A hash leads from a target to its list entry, so finding or removing one
 * needs no walk through the lists. During a pass, unscheduling an update only marks its entry, and
 * the purge at the end takes it out; at other times it goes at once.
 */
#include "frame/action/scheduler/CCScheduler.h"

#include "frame/action/node/CCLog.h"
#include "frame/action/node/TargetObject.h"

namespace qz {
namespace {

// The result refers to the selector and must not outlive it.
auto Runs(const CCSelector& selector) {
    return [&selector](const CCTimer& timer) { return timer.Selector == selector; };
}

}  // namespace

CCSelector CCScheduler::ScheduleSelector(CCSelector selector, const Target& target, float interval,
                                         std::uint32_t repeat, float delay, bool paused) {
    CCLog::Assert(static_cast<bool>(selector), "selector must be non nil");
    if (const auto existing = m_pHashForTimers.FindFirst(&*target, Runs(selector))) {
        CCLog::Log("CCSheduler#scheduleSelector. Selector already scheduled. Updating interval from: {0} to {1}",
                   existing->Interval, interval);
        existing->Interval = interval;
        // The repeat count, delay and pause of this call are dropped.
        return nullptr;
    }
    // Listed before its first run, so that the run can cancel it.
    const auto timer = CCTimer::ForScheduler({this, target, selector, interval, repeat, delay});
    // Begin may run the selector, which may unschedule its own target; this reference keeps the
    // target alive until the call ends.
    const auto keptAlive = target.Lock();
    m_pHashForTimers.Add(*target, timer, paused);
    timer->Begin();
    return selector;
}

void CCScheduler::UnscheduleSelector(const CCSelector& selector, const Target& target) {
    if (selector) m_pHashForTimers.RemoveFirst(target.Get(), Runs(selector));
}

void CCScheduler::ScheduleUpdateForTarget(const Target& target, int priority, bool paused) {
    if (ListEntry* existing = FindUpdate(target)) {
        // An entry unscheduled earlier in this pass is still listed, so clearing the mark revives
        // it in its old place.
        existing->MarkedForDeletion = false;
        return;
    }
    UpdateList& list = ListFor(priority);
    // Searching from the back puts a new entry behind its equals, so equal priorities run in the
    // order of scheduling. In 1, 3, 3, 5 a new 3 goes just before the 5.
    const auto before =
        std::find_if(list.rbegin(), list.rend(), [&](const ListEntry& entry) { return entry.Priority <= priority; });
    const auto added = list.insert(before.base(), {Shared(&*target), priority, paused});
    m_pHashForUpdates.emplace(target.Get(), HashUpdateEntry{added, &list});
}

void CCScheduler::UnscheduleUpdateForTarget(const Target& target) {
    const auto found = m_pHashForUpdates.find(target.Get());
    if (found == m_pHashForUpdates.end()) return;
    const auto [entry, list] = found->second;
    entry->MarkedForDeletion = true;
    // The running pass may hold an iterator to this entry, so the mark has to do until the purge.
    if (m_bUpdateHashLocked) return;
    // Released only after both erasures, so a destructor that calls back finds the hash and the
    // list in agreement.
    const auto keptAlive = entry->Target;
    m_pHashForUpdates.erase(found);
    list->erase(entry);
}

void CCScheduler::UnscheduleAllForTarget(const Target& target) {
    // Removing the timers may drop the last other reference, and the target is still needed for
    // its update.
    const auto keptAlive = target.Lock();
    m_pHashForTimers.RemoveAll(keptAlive.get());
    UnscheduleUpdateForTarget(keptAlive);
}

void CCScheduler::UnscheduleAllWithMinPriority(int minPriority) {
    std::vector<std::shared_ptr<ICCSelectorProtocol>> targets = std::move(s_pTmpHashSelectorArray);
    m_pHashForTimers.CopyTargets(targets);
    for (const ListEntry* entry : UpdatesFrom(minPriority)) targets.push_back(entry->Target);
    // This takes all that a target has, whatever its priority. With a minimum of 0, a target with
    // a timer and an update at -5 loses both.
    for (const auto& target : targets) UnscheduleAllForTarget(target);
    targets.clear();
    s_pTmpHashSelectorArray = std::move(targets);
}

bool CCScheduler::IsTargetPaused(const Target& target) const {
    CCLog::Assert(!target.IsNone(), "target must be non nil");
    // The pause of the timers decides when there are any; the update entry is asked only without
    // them.
    if (m_pHashForTimers.Contains(target.Get())) return m_pHashForTimers.IsPaused(target.Get());
    const ListEntry* entry = FindUpdate(target);
    return entry && entry->Paused;
}

std::vector<CCScheduler::Target> CCScheduler::PauseAllTargetsWithMinPriority(int minPriority) {
    std::vector<std::shared_ptr<ICCSelectorProtocol>> timed;
    m_pHashForTimers.CopyTargets(timed);
    std::vector<Target> paused;
    for (const auto& target : timed) {
        m_pHashForTimers.SetPaused(target.get(), true);
        paused.emplace_back(target);
    }
    for (ListEntry* entry : UpdatesFrom(minPriority)) {
        entry->Paused = true;
        paused.emplace_back(entry->Target);
    }
    return paused;
}

void CCScheduler::ResumeTargets(const std::vector<Target>& targets) {
    for (const Target& target : targets) ResumeTarget(target);
}

void CCScheduler::update(float dt) {
    // A nested call throws before the guard below exists, so the outer pass keeps its lock.
    if (std::exchange(m_bUpdateHashLocked, true)) throw InvalidOperationException("The scheduler is already running");
    const ScopeExit unlock([this] {
        // Unlocked before the purge, so that a destructor run by it can unschedule at once instead
        // of leaving a mark until the next pass.
        m_bUpdateHashLocked = false;
        PurgeUpdates();
    });
    ++passCount_;
    // Read once, so a change made during the pass counts from the next. At 0.5, a dt of 0.02
    // becomes 0.01.
    dt *= TimeScale;
    for (UpdateList* list : UpdateLists()) RunUpdates(*list, dt);
    m_pHashForTimers.Pass(s_pTmpSelectorArray, [&](CCTimer& timer) { RunGuarded(timer, dt); });
}

Ref<engine::GameObject> CCScheduler::GetTargetProfilerGameobject(const Target& target) {
    const Ref<TargetObject> bound = Cast<TargetObject>(target);
    return bound ? bound->gameObject() : nullptr;
}

CCScheduler::ListEntry* CCScheduler::FindUpdate(const Target& target) const {
    // Entries marked for deletion are found too, until the purge.
    const auto found = m_pHashForUpdates.find(target.Get());
    return found == m_pHashForUpdates.end() ? nullptr : &*found->second.Entry;
}

std::vector<CCScheduler::ListEntry*> CCScheduler::UpdatesFrom(int minPriority) {
    std::vector<ListEntry*> entries;
    for (UpdateList* list : UpdateLists()) {
        for (ListEntry& entry : *list) {
            if (entry.Priority >= minPriority) entries.push_back(&entry);
        }
    }
    return entries;
}

void CCScheduler::SetPaused(const Target& target, bool paused) {
    m_pHashForTimers.SetPaused(target.Get(), paused);
    if (ListEntry* entry = FindUpdate(target)) entry->Paused = paused;
}

void CCScheduler::RunUpdates(UpdateList& list, float dt) {
    for (auto next = list.begin(); next != list.end();) {
        // Advanced before the run, so an entry inserted right behind the current one waits for the
        // next pass, while one further on still runs in this one.
        const ListEntry& entry = *next++;
        if (!entry.Paused && !entry.MarkedForDeletion) RunGuarded(*entry.Target, dt);
    }
}

void CCScheduler::RunGuarded(ICCSelectorProtocol& work, float dt) {
    // An exception that no listener takes leaves update and ends the pass; the guard there still
    // unlocks and purges.
    try {
        work.Update(dt);
    } catch (const std::exception& error) {
        // One look at the listeners, which another thread may be changing.
        if (!OnUnhandledException(error)) throw;
    } catch (...) {
        // The listeners take a standard exception, so anything else reaches them under a name of its own.
        if (!OnUnhandledException(Exception("Unknown exception"))) throw;
    }
}

void CCScheduler::PurgeUpdates() {
    // The targets go only once the lists are consistent, since their destructors may come back here.
    UpdateList purged;
    for (UpdateList* list : UpdateLists()) {
        for (auto next = list->begin(); next != list->end();) {
            const auto entry = next++;
            if (!entry->MarkedForDeletion) continue;
            m_pHashForUpdates.erase(entry->Target.get());
            // Splicing moves the list node without destroying it, so the target lives until purged
            // goes out of scope.
            purged.splice(purged.end(), *list, entry);
        }
    }
}

}  // namespace qz
