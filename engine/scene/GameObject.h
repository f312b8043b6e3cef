#pragma once

#include <list>

#include "engine/platform/Console.h"
#include "engine/scene/LiveCounter.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Script.h"

namespace qz::engine {

/// A named object of a scene, with a transform and any further components. The scene owns it.
///
/// Activating a subtree runs Awake and then OnEnable component by component, parents before children. Destroying
/// one runs every OnDisable in that order, then every OnDestroy, and only then is any of it dead.
class GameObject final : public SceneElement {
    QZ_TYPE(GameObject, SceneElement, "Engine.GameObject")

public:
    /// An active object: the last child of `parent`, else a root of the active scene.
    static Ref<GameObject> Create(std::string name = "GameObject", const Ref<Transform>& parent = nullptr);
    /// A root of the given scene.
    static Ref<GameObject> CreateIn(const Ref<Scene>& scene, std::string name);

    /// The oldest active object with that name, or at that "a/b" path from any object; "/a/b" starts at a root.
    static Ref<GameObject> Find(std::string_view path);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag);
    /// The objects of every scene but the dormant one, oldest first.
    static std::vector<Ref<GameObject>> All(bool includeInactive = false);
    /// How many are in memory, live or destroyed and not yet freed, in every scene.
    static int LiveCount() { return LiveCounter<GameObject>::Count(); }
    template <class T>
    static std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
        std::vector<Ref<T>> found;
        for (const Ref<GameObject>& object : All(includeInactive)) {
            for (const Ref<T>& component : object->GetComponents<T>()) found.push_back(component);
        }
        return found;
    }

    std::string tag = "Untagged";
    /// 0 to 31; cameras and raycasters choose by a mask of these.
    int layer = 0;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    Ref<Scene> GetScene() const;

    /// On an active object, Awake and OnEnable run inside the call. Adding a RectTransform replaces the plain
    /// transform, whose handles are destroyed from then on.
    template <std::derived_from<Component> T>
    Ref<T> AddComponent() {
        const auto component = New<T>();
        const Ref<Component> added = Attach(component);
        return added.IsNone() ? GetComponent<T>() : component;
    }
    /// Throws ArgumentException for a type that is no component.
    Ref<Component> AddComponent(const Type& type);
    template <std::derived_from<Component> T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// Calls the described method of that name on each component of an active object, with `argument` when it takes
    /// one, and starts it when it is a routine. Tells whether any component has it.
    bool SendMessage(std::string_view method, const Value& argument = {});
    /// From any thread: sends the message to Find(objectName) at the start of the next frame.
    static void PostMessage(std::string objectName, std::string method, std::string argument);

    /// Delivers a notification to the created components, if the object is active. A failure is logged.
    void Notify(auto&& deliver) {
        for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
            Component& component = *components_[i].component;
            if (component.IsAwake()) Guarded([&] { deliver(component); });
        }
    }
    /// The same for this object and its descendants, and for every object.
    void NotifySubtree(const Delegate<void(Component&)>& deliver);
    static void NotifyAll(const Delegate<void(Component&)>& deliver);

private:
    friend class Scene;
    friend class SceneElement;
    friend class Transform;
    friend class World;

    using Changes = std::vector<GameObject*>;

    /// A component with its class beside it, so that a search by type passes over the others without reading them.
    struct ComponentSlot {
        explicit ComponentSlot(std::shared_ptr<Component> added);

        std::shared_ptr<Component> component;
        /// Of its SceneElement part.
        CastSource source;
    };

    GameObject() = default;
    static Ref<GameObject> Make(std::string name, const Ref<Scene>& scene);
    /// None when the object already has that kind of transform.
    Ref<Component> Attach(const std::shared_ptr<Component>& component);
    void ReplaceTransform(const std::shared_ptr<RectTransform>& rectangle);

    /// Flags are set for the whole subtree before any callback sees one of them.
    void RefreshActive(Changes& changes);
    static void RunActivationCallbacks(const Changes& changes);
    void SynchronizeActive();

    void DestroyNow() override;
    bool EndSubtree();
    void Bury();

    // What searches and activity checks read comes first, so that they touch little memory.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool ending_ = false;
    std::vector<ComponentSlot> components_;
    Ref<Transform> transform_;
    /// Counts only for a root.
    Ref<Scene> scene_;
    std::list<std::shared_ptr<GameObject>>::iterator place_;
    [[no_unique_address]] LiveCounter<GameObject> counted_;
};

/// A copy of the object, its descendants and their authored fields, named "<name>(Clone)". References into the
/// original point into the copy. Everything exists, under `parent` and with its fields set, before the first Awake.
Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent = nullptr,
                            bool keepWorldPlacement = false);

}  // namespace qz::engine
