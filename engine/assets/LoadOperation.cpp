/*
 * Lists each load operation on construction and steps it every frame until it ends, or inside Wait
 * until it is done.
 */
#include "engine/assets/LoadOperation.h"

#include "engine/platform/Console.h"
#include "engine/scene/FrameLoop.h"
#include "runtime/Immortal.h"

namespace qz::engine {
namespace {

std::vector<std::shared_ptr<LoadOperation>>& Running() {
    static Immortal<std::vector<std::shared_ptr<LoadOperation>>> running;
    return *running;
}

}  // namespace

void LoadOperation::OnConstructed() {
    [[maybe_unused]] static const bool hooked = (FrameLoop::On(Phase::Completions).Add(AdvanceAll), true);
    Running().push_back(Shared(this));
}

void LoadOperation::Wait() {
    while (!IsDone() && !advancing_) Step(true);
}

void LoadOperation::AdvanceAll() {
    // Those that callbacks start meanwhile have their turn in the next frame.
    for (std::size_t i = 0, count = Running().size(); i < count; ++i) Running()[i]->Step(false);
    std::erase_if(Running(), std::mem_fn(&LoadOperation::IsDone));
}

void LoadOperation::Step(bool wait) {
    if (IsDone()) return;
    // Stays true when Advance throws, so a failed operation ends instead of being tried again each
    // frame.
    bool ended = true;
    // Makes a Wait called from within Advance return at once; otherwise it would step the same
    // operation again from inside itself.
    advancing_ = true;
    Guarded([&] { ended = Advance(wait); });
    advancing_ = false;
    if (ended) Complete();
}

}  // namespace qz::engine
