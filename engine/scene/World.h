#pragma once

#include <list>

#include "engine/scene/Behaviour.h"

namespace qz::engine {

/// The bookkeeping that the classes of this folder share. Nothing outside the folder includes it.
class World {
public:
    /// The behaviours that get one callback, in the order in which they joined. One that leaves is nulled, so a
    /// walk can go on, and the gaps are closed after it.
    struct Pass {
        std::vector<Behaviour*> members;
        bool hasGaps = false;
    };

    struct Doomed {
        Ref<EngineObject> object;
        double time;
    };

    static World& Get();

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    /// Destroys what is due, then frees what has been destroyed.
    void EndFrame();

    /// Owns every live scene object. The order of the roots among themselves is their sibling order.
    std::list<std::shared_ptr<GameObject>> objects;
    std::array<Pass, Behaviour::kPassCount> passes;
    std::vector<Doomed> doomed;
    /// Destroyed, and kept in memory to the end of the frame.
    std::vector<std::shared_ptr<Object>> remains;
    /// Objects that still list a destroyed component.
    std::vector<Ref<GameObject>> untidy;

private:
    template <Behaviour::Pass pass, void (Behaviour::*callback)()>
    void Run();
    void DestroyDue();
};

}  // namespace qz::engine
