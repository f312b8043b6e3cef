#pragma once

#include "runtime/Delegate.h"
#include "runtime/OrderedMap.h"

namespace qz {

/// The numbered debug actions, which the shortcut buttons of the debug menu run.
enum class ACTION_TYPE {
    ACTION_RECONNECTION,
    ACTION_SHOW_TEST_SETTING_DAILOG,
    ACTION_CheckObject,
    ACTION_CheckCache,
    ACTION_T1,
    ACTION_T2,
    ACTION_T3,
    ACTION_T4,
    ACTION_T5
};

/// One per process. Main thread only.
class DebugActionMgr {
public:
    static DebugActionMgr& getInstance();

    /// Replaces an action of the same number.
    void addAction(ACTION_TYPE type, Action action) { _actions.Set(type, std::move(action)); }
    /// None when there is none.
    Action getAction(ACTION_TYPE type) const { return _actions.GetOr(type); }
    void ClearAction() { _actions.Clear(); }

private:
    OrderedMap<ACTION_TYPE, Action> _actions;
};

}  // namespace qz
