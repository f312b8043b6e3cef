#pragma once

#include "runtime/Delegate.h"

namespace qz::engine {

/// The points of a frame at which the other parts of the engine do their work.
enum class Phase {
    /// Window events are read, before anything else.
    Window,
    /// Finished loads and transfers are delivered.
    Completions,
    /// Pointer events are sent.
    Input,
    Animation,
    Layout,
    Draw,
    /// Not part of a frame: once, at shutdown, after every scene object has been destroyed.
    Shutdown,
};

/// A frame: posted actions and input, starts, fixed steps, Update, routines, animation, LateUpdate, layout, drawing,
/// end-of-frame waits, destruction. What is enabled in mid-frame starts before LateUpdate, so before it is drawn.
class FrameLoop {
public:
    /// A listener that throws is logged and the others still run.
    static Event<>& On(Phase phase);

    /// Asked now and then while the loop waits for the next frame's time: true starts that frame at once. The window
    /// says so when it has been resized, so that a picture of the new size follows without waiting.
    static Delegate<bool()>& WakesEarly();
    /// How the loop waits between two looks of WakesEarly: for at most the given seconds, and no longer than until
    /// something arrives that may end the wait. The window waits on its display's connection; without one the loop
    /// looks every 2 ms.
    static Delegate<void(double seconds)>& WaitsForWake();

    static void RunFrame();
    /// Runs frames at the target rate until a quit is requested, shuts down, and returns the exit code.
    static int Run();
    /// Tells the components, destroys every object and saves the preferences.
    static void Shutdown();
};

}  // namespace qz::engine
