#include "frame/core/routine/VesselCoroutine.h"

namespace qz {

std::shared_ptr<VesselCoroutine> VesselCoroutine::StartCoroutine(const Host& behaviour, Routine enumerator,
                                                                 ExceptionHandler exceptionHandler) {
    if (!behaviour) return nullptr;
    const auto routine = New<VesselCoroutine>(std::move(enumerator), std::move(exceptionHandler));
    routine->Coroutine = behaviour->StartCoroutine(routine->EnumerableRun());
    return routine;
}

void VesselCoroutine::ProcessNextFrame(const Host& behaviour, Action task, int frameDelay) {
    StartCoroutine(behaviour, NextFrameTaskImp(std::move(task), frameDelay));
}

void VesselCoroutine::ProcessDelay(const Host& behaviour, float delay_time, Action task) {
    if (task) StartCoroutine(behaviour, DelayTimeTaskImp(std::move(task), delay_time));
}

engine::RoutineHandle VesselCoroutine::ProcessTimerTask(const Host& behaviour, float delay_time, Action task,
                                                        int timers) {
    return ProcessTimerTaskWithDelay(behaviour, delay_time, std::move(task), timers);
}

engine::RoutineHandle VesselCoroutine::ProcessTimerTaskWithDelay(const Host& behaviour, float delay_time, Action task,
                                                                 int timers, float DelayStart) {
    if (!task || !behaviour) return nullptr;
    return StartCoroutine(behaviour, TimerTaskImp(std::move(task), delay_time, timers, DelayStart))->Coroutine;
}

void VesselCoroutine::ProcessUntil(const Host& behaviour, Delegate<bool()> task) {
    if (task) StartCoroutine(behaviour, DoUntilImp(std::move(task)));
}

Routine VesselCoroutine::NextFrameTaskImp(Action task, int frameDelay) {
    for (; frameDelay > 0; --frameDelay) co_yield NextFrame();
    if (task) task();
}

Routine VesselCoroutine::DelayTimeTaskImp(Action task, float delay_time) {
    if (delay_time > 0) co_yield qz::WaitForSeconds(delay_time);
    if (task) task();
}

Routine VesselCoroutine::TimerTaskImp(Action task, float delay_time, int timers, float delayStart) {
    if (delayStart > 0) co_yield qz::WaitForSeconds(delayStart);
    while (timers > 0 || timers == -1) {
        if (task) task();
        if (timers > 0 && --timers == 0) break;
        co_yield qz::WaitForSeconds(delay_time);
    }
}

Routine VesselCoroutine::DoUntilImp(Delegate<bool()> task) {
    while (!task()) co_yield NextFrame();
}

}  // namespace qz
