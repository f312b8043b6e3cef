/*
 * Looks objects up by name with a linear scan, so the order of the list decides between equal
 * names.
 */
#include "frame/core/scene/GameObjectList.h"

#include <algorithm>

namespace qz {

void GameObjectList::Describe(TypeBuilder<GameObjectList>& type) {
    type.Field("GameObjectLst", &GameObjectList::GameObjectLst);
}

Ref<engine::GameObject> GameObjectList::FindIn(std::span<const Ref<engine::GameObject>> objects,
                                               std::string_view name) {
    // Empty entries are skipped before Name() is called on them.
    const auto found =
        std::ranges::find_if(objects, [&](const auto& object) { return object && object->Name() == name; });
    return found == objects.end() ? nullptr : *found;
}

}  // namespace qz
