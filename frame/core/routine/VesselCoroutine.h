#pragma once

#include "engine/scene/Script.h"
#include "frame/core/routine/Coroutine.h"

namespace qz {

/// A Coroutine that the engine drives on a component, and the delayed and repeated calls built on it.
/// With a component that is missing, each starter starts nothing. Times are scaled seconds.
class VesselCoroutine : public Coroutine {
    QZ_TYPE(VesselCoroutine, qz::Coroutine, "QZFrame.VesselCoroutine")

public:
    using Host = Ref<engine::Script>;

    explicit VesselCoroutine(Routine enumerator, ExceptionHandler exceptionHandler = nullptr)
        : qz::Coroutine(std::move(enumerator), std::move(exceptionHandler)) {}

    /// The engine's handle of the routine that drives this one.
    engine::RoutineHandle Coroutine;

    /// The first step runs inside the call.
    static std::shared_ptr<VesselCoroutine> StartCoroutine(const Host& behaviour, Routine enumerator,
                                                           ExceptionHandler exceptionHandler = nullptr);

    static void ProcessNextFrame(const Host& behaviour, Action task, int frameDelay = 1);
    static void ProcessDelay(const Host& behaviour, float delay_time, Action task);
    /// Runs the task at once and then every `delay_time`, `timers` times in all; -1 has no end.
    static engine::RoutineHandle ProcessTimerTask(const Host& behaviour, float delay_time, Action task,
                                                  int timers = -1);
    static engine::RoutineHandle ProcessTimerTaskWithDelay(const Host& behaviour, float delay_time, Action task,
                                                           int timers = -1, float DelayStart = 0);
    /// Calls the task now and in every frame until it returns true.
    static void ProcessUntil(const Host& behaviour, Delegate<bool()> task);

    static Routine NextFrameTaskImp(Action task, int frameDelay = 1);
    static Routine DelayTimeTaskImp(Action task, float delay_time);
    static Routine TimerTaskImp(Action task, float delay_time, int timers = -1, float DelayStart = 0);
    static Routine DoUntilImp(Delegate<bool()> task);
};

}  // namespace qz
