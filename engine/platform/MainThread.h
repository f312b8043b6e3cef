#pragma once

#include "runtime/Delegate.h"

namespace qz::engine {

/// The thread that started the program, runs the frames and owns the scene.
class MainThread {
public:
    static bool IsCurrent();
    /// From any thread: runs `action` at the start of the next frame, in posting order.
    static void Post(Action action);

private:
    friend class FrameLoop;
    static void RunPosted();
};

}  // namespace qz::engine
