#pragma once

#include "engine/scene/GameObject.h"

namespace qz {

/// Objects picked in a template, so that a view finds them by name without a search.
class GameObjectList : public engine::Script {
    QZ_TYPE(GameObjectList, engine::Script, "QZFrame.GameObjectList")

public:
    static void Describe(TypeBuilder<GameObjectList>& type);

    std::vector<Ref<engine::GameObject>> GameObjectLst;

    /// The first listed object of that name that still exists.
    Ref<engine::GameObject> Find(std::string_view name) const { return FindIn(GameObjectLst, name); }
    template <class T>
    Ref<T> Find(std::string_view name) const {
        const Ref<engine::GameObject> object = Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    ValueList toArrayList() const { return {GameObjectLst.begin(), GameObjectLst.end()}; }

    static Ref<engine::GameObject> FindIn(std::span<const Ref<engine::GameObject>> objects, std::string_view name);
};

}  // namespace qz
