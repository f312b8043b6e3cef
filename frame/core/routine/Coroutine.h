#pragma once

#include "runtime/Reflection.h"
#include "runtime/Routine.h"

namespace qz {

struct CoroutineExceptionEventArgs {
    std::exception_ptr Exception;
};

/// A routine with its nested routines, advanced by hand or driven by the engine. Yielding one runs it nested.
class Coroutine : public Object, public RoutineSource {
    QZ_TYPE(Coroutine, Object, "QZFrame.Coroutine")

public:
    /// Told of a step that throws, before the exception goes on to whoever advanced the routine.
    using ExceptionHandler = Delegate<void(Coroutine& sender, const CoroutineExceptionEventArgs&)>;

    explicit Coroutine(Routine enumerator, ExceptionHandler exceptionHandler = nullptr);
    /// Not yet advanced; none for no routine.
    static std::shared_ptr<Coroutine> StartCoroutine(Routine enumerator, ExceptionHandler exceptionHandler = nullptr);

    bool IsFinished = false;
    /// Pauses stepping by hand, and ends driving by the engine for good.
    bool IsSuspended = false;
    std::exception_ptr LastException;

    /// Advances until the routine waits for a frame. The engine's other waits are skipped.
    virtual void Run();
    /// Also returns when the routine is suspended.
    virtual void RunUntilIsFinished();
    /// The routine through which the engine drives this one.
    virtual Routine EnumerableRun();
    Routine AsRoutine() final { return EnumerableRun(); }

    static Routine WaitForNumberOfFrames(unsigned frames);
    /// Counts scaled frame time itself, so it also works when stepped by hand.
    static Routine WaitForSeconds(float seconds);

private:
    /// Steps to the next wait; none when finished or suspended.
    std::optional<Yield> NextWait();
    bool Step(const Routine& routine);

    std::vector<Routine> enumerators;
    ExceptionHandler exceptionHandler;
};

}  // namespace qz
