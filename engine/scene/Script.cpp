/*
 * Starts and stops the routines of a script, listing each in routines_ before RoutineRunner runs
 * its first step, so that the stop calls find it even from inside that step.
 */
#include "engine/scene/Script.h"

#include <algorithm>

#include "engine/platform/Console.h"
#include "engine/scene/GameObject.h"

namespace qz::engine {

RoutineHandle Script::StartCoroutine(Routine routine) {
    if (!routine) throw ArgumentNullException("routine");
    if (IsDestroyed() || !GetGameObject() || !GetGameObject()->ActiveInHierarchy()) {
        Console::Error("A routine cannot start on the inactive object '" + Name() + "'");
        return nullptr;
    }
    // A copy of the handle, since the first step may start or stop routines and so change the
    // vector.
    const RoutineHandle handle = routines_.emplace_back(std::make_shared<RunningRoutine>(*this, std::move(routine)));
    RoutineRunner::Start(handle);
    return handle;
}

void Script::StopCoroutine(const RoutineHandle& handle) {
    if (handle) handle->Stop();
}

void Script::StopCoroutine(const Routine& routine) {
    const auto found = std::ranges::find_if(routines_, [&](const RoutineHandle& run) { return run->Runs(routine); });
    if (found != routines_.end()) (*found)->Stop();
}

void Script::StopAllCoroutines() {
    // The list is emptied first, so that nothing done during a Stop can change the one being
    // walked.
    for (const RoutineHandle& handle : std::exchange(routines_, {})) handle->Stop();
}

}  // namespace qz::engine
