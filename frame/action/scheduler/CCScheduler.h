#pragma once

#include <list>

#include "engine/scene/GameObject.h"
#include "frame/action/scheduler/CCTimer.h"
#include "frame/action/scheduler/TargetTable.h"
#include "runtime/AtomicEvent.h"

namespace qz {

/// Runs, once a frame, the Update of its targets in the order of their priorities and then their timers. It keeps
/// a target alive while that has either. Whatever it runs may schedule and unschedule freely.
class CCScheduler : public Object {
    QZ_TYPE(CCScheduler, Object, "QZAction.CCScheduler")

public:
    using Target = Ref<ICCSelectorProtocol>;

    static constexpr std::uint32_t kCCRepeatForever = std::numeric_limits<std::uint32_t>::max();
    static constexpr int kCCPrioritySystem = std::numeric_limits<int>::min();
    static constexpr int kCCPriorityNonSystemMin = kCCPrioritySystem + 1;

    /// Multiplies the time of everything that it runs.
    float TimeScale = 1;
    /// With a listener, an exception from a target's Update is reported here and the pass goes on. Listeners may be
    /// added and removed on any thread.
    AtomicEvent<const std::exception&> OnUnhandledException;

    /// Runs the selector `repeat` + 1 times. Without a delay the first run is inside the call, except that a one-shot
    /// waits for the first pass that begins after it. `paused` counts only for a target without timers.
    /// Returns the selector. When the target has it already, only its pending interval changes and none is returned.
    CCSelector ScheduleSelector(CCSelector selector, const Target& target, float interval, std::uint32_t repeat,
                                float delay, bool paused);
    void UnscheduleSelector(const CCSelector& selector, const Target& target);

    /// Lower priorities run first. A target that is already scheduled keeps its priority and its pause.
    void ScheduleUpdateForTarget(const Target& target, int priority, bool paused);
    void UnscheduleUpdateForTarget(const Target& target);

    void UnscheduleAllForTarget(const Target& target);
    void UnscheduleAll() { UnscheduleAllWithMinPriority(kCCPrioritySystem); }
    /// Spares only the targets that have no timers and an update below that priority.
    void UnscheduleAllWithMinPriority(int minPriority);

    void PauseTarget(const Target& target) { SetPaused(target, true); }
    void ResumeTarget(const Target& target) { SetPaused(target, false); }
    bool IsTargetPaused(const Target& target) const;
    /// The timers of every target, and the targets whose Update is scheduled.
    int TimerCount() const { return m_pHashForTimers.ItemCount(); }
    int UpdateCount() const { return static_cast<int>(m_pHashForUpdates.size()); }
    std::vector<Target> PauseAllTargets() { return PauseAllTargetsWithMinPriority(kCCPrioritySystem); }
    /// Pauses all timers, and the updates from that priority on. A target with both is returned twice.
    std::vector<Target> PauseAllTargetsWithMinPriority(int minPriority);
    void ResumeTargets(const std::vector<Target>& targets);

    void update(float dt);

    /// The scene object of a target that is bound to one.
    static Ref<engine::GameObject> GetTargetProfilerGameobject(const Target& target);

private:
    friend class CCTimer;

    /// The timers of one target.
    struct HashTimeEntry {
        using TargetType = ICCSelectorProtocol;
        using ItemType = CCTimer;

        std::vector<std::shared_ptr<CCTimer>> Timers;
        int TimerIndex = 0;
        CCTimer* CurrentTimer = nullptr;
        /// The timer being run was removed while it ran.
        bool CurrentTimerSalvaged = false;
        bool Paused = false;
        std::shared_ptr<ICCSelectorProtocol> Target;
        bool isDeleted = false;

        static constexpr auto kItems = &HashTimeEntry::Timers;
        static constexpr auto kIndex = &HashTimeEntry::TimerIndex;
        static constexpr auto kCurrent = &HashTimeEntry::CurrentTimer;
        static constexpr auto kSalvaged = &HashTimeEntry::CurrentTimerSalvaged;
    };

    struct ListEntry {
        std::shared_ptr<ICCSelectorProtocol> Target;
        int Priority;
        bool Paused;
        bool MarkedForDeletion = false;
    };
    using UpdateList = std::list<ListEntry>;
    struct HashUpdateEntry {
        UpdateList::iterator Entry;
        UpdateList* List;
    };

    UpdateList& ListFor(int priority) {
        return priority < 0 ? m_pUpdatesNegList : priority == 0 ? m_pUpdates0List : m_pUpdatesPosList;
    }
    /// In the order in which they run.
    std::array<UpdateList*, 3> UpdateLists() { return {&m_pUpdatesNegList, &m_pUpdates0List, &m_pUpdatesPosList}; }
    ListEntry* FindUpdate(const Target& target) const;
    std::vector<ListEntry*> UpdatesFrom(int minPriority);
    void SetPaused(const Target& target, bool paused);
    void RunUpdates(UpdateList& list, float dt);
    void RunGuarded(ICCSelectorProtocol& work, float dt);
    void PurgeUpdates();

    TargetTable<HashTimeEntry> m_pHashForTimers;
    // Snapshots of the timer targets, for update and for the unscheduling of everything. They keep their room from
    // frame to frame, and belong to one scheduler, since two may run inside each other.
    TargetTable<HashTimeEntry>::Snapshot s_pTmpSelectorArray;
    std::vector<std::shared_ptr<ICCSelectorProtocol>> s_pTmpHashSelectorArray;
    /// The negative, zero and positive priorities, each list sorted.
    UpdateList m_pUpdatesNegList, m_pUpdates0List, m_pUpdatesPosList;
    std::unordered_map<const ICCSelectorProtocol*, HashUpdateEntry> m_pHashForUpdates;
    /// During a pass, update entries are only marked for deletion.
    bool m_bUpdateHashLocked = false;
    /// How many passes have begun.
    std::uint64_t passCount_ = 0;
};

}  // namespace qz
