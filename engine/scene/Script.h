#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/RoutineRunner.h"

namespace qz::engine {

/// Base of scripted components: a behaviour that hosts routines. Its routines end for good when it is destroyed or
/// its object is deactivated, but not when it is disabled.
class Script : public Behaviour {
    QZ_TYPE(Script, Behaviour, "Engine.Script")

public:
    /// Runs the first step inside the call. On an inactive object it logs an error, runs nothing and returns none.
    RoutineHandle StartCoroutine(Routine routine);
    /// Either form ignores what is none or has ended.
    void StopCoroutine(const RoutineHandle& handle);
    void StopCoroutine(const Routine& routine);
    void StopAllCoroutines();

private:
    friend class RunningRoutine;

    void StopOwnRoutines() final { StopAllCoroutines(); }

    std::vector<RoutineHandle> routines_;
};

}  // namespace qz::engine
