#pragma once

#include "engine/scene/SceneElement.h"

namespace qz::engine {

/// A set of root objects that are unloaded together.
class Scene : public EngineObject {
    QZ_TYPE(Scene, EngineObject, "Engine.Scene")

public:
    /// A new, empty scene, listed after the others.
    static Ref<Scene> Create(std::string name);
    /// The loaded scenes in order, without the two special ones.
    static std::vector<Ref<Scene>> All();
    /// By name, ignoring case.
    static Ref<Scene> Find(std::string_view name);
    /// Where new objects go: the one last made active, else the first loaded one, else a new one.
    static Ref<Scene> Active();
    /// Holds what outlives scene loads.
    static const Ref<Scene>& Persistent();
    /// Holds templates and whatever is still being put together. Nothing in it is ever active, so its components
    /// get no callbacks, and searches of the world pass it by.
    static const Ref<Scene>& Dormant();

    bool IsHeldWeakly() const override { return true; }
    void MakeActive();
    std::vector<Ref<GameObject>> Roots() const;
    /// Makes the objects roots of this scene. All of them have arrived before the first callback runs.
    void Take(const std::vector<Ref<GameObject>>& objects);

protected:
    /// Destroying a scene destroys its objects.
    void DestroyNow() override;
};

/// Moves the object's root into the persistent scene.
void KeepAcrossScenes(const Ref<GameObject>& object);

}  // namespace qz::engine
