#pragma once

#include "engine/scene/GameObject.h"
#include "runtime/OrderedMap.h"

namespace qz {

/// Finds objects by name. A name may be an "a/b" path, which is tried at every level of a depth-first search.
class GameObjectExtension {
public:
    using Objects = std::span<const Ref<engine::GameObject>>;
    using Results = OrderedMap<std::string, Ref<engine::GameObject>>;

    static Ref<engine::Transform> FindTransform(const Ref<engine::Transform>& root, std::string_view name);
    /// Looks in `goList` first, then below the object.
    static Ref<engine::GameObject> FindChildByName(const Ref<engine::GameObject>& gameObject,
                                                   std::string_view childName, Objects goList = {});

    /// Many names in one walk. Each name that is found moves from the caller's list into `results`.
    static void FindChildByNames(const Ref<engine::GameObject>& gameObject, std::vector<std::string>& childNames,
                                 Results& results, Objects goList = {});
    static void FindTransforms(const Ref<engine::Transform>& root, std::vector<std::string>& names, Results& results);
};

/// Shortcuts that add components.
class GameObjectExtensions {
public:
    static Ref<engine::Component> GetOrAddComponent(const Ref<engine::GameObject>& object, const Type& type);
    template <class T>
    static Ref<T> GetOrAddComponent(const Ref<engine::GameObject>& object) {
        return object->GetOrAddComponent<T>();
    }
    /// A new T on a new child.
    template <class T>
    static Ref<T> AddNewComponent(const Ref<engine::GameObject>& object, std::string childName) {
        return engine::GameObject::Create(std::move(childName), object->GetTransform())->template AddComponent<T>();
    }
};

}  // namespace qz
