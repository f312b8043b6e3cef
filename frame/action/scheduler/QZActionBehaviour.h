#pragma once

#include "engine/scene/Script.h"

namespace qz {

class CCActionManager;
class CCScheduler;

/// Drives the action system. Each frame it runs actions, updates, timers and next-frame calls, in that order, and
/// after the frame the late calls. Main thread only.
class QZActionBehaviour : public engine::Script {
    QZ_TYPE(QZActionBehaviour, engine::Script, "QZAction.QZActionBehaviour")

public:
    /// The shared instances, made on first use.
    static const std::shared_ptr<CCActionManager>& GetActionManagerInstance();
    static const std::shared_ptr<CCScheduler>& GetSchedulerInstance();

    /// Runs the action once, in the next pass of its kind, unless `target` has been destroyed by then. The target may
    /// be none. An action that throws is logged.
    static void AddNextCall(Ref<engine::EngineObject> target, Action action);
    static void AddLateCall(Ref<engine::EngineObject> target, Action action);

    /// Ends every action, timer and update. Queued calls stay.
    static void Clear();

protected:
    void Update() override;
    void LateUpdate() override;
};

}  // namespace qz
