#include "frame/core/scene/GameObjectExtension.h"

#include <algorithm>

#include "runtime/text/Format.h"
#include "runtime/text/Text.h"

namespace qz {

using engine::GameObject;
using engine::Transform;

namespace {

/// A path names the object last and its ancestors before it; the first of them must not be a root.
bool Matches(const Ref<GameObject>& object, std::string_view name) {
    if (!Contains(name, "/")) return object->Name() == name;
    const std::vector<std::string> parts = Split(name, "/");
    Ref<Transform> current = object->GetTransform();
    for (int i = CountOf(parts) - 1; i >= 0; --i) {
        if (current->Name() != parts[i]) return false;
        engine::Console::Log(Format("{0} {1}", i, current->Name()));
        current = current->Parent();
        if (!current) return false;
    }
    return true;
}

Ref<GameObject> FindInList(GameObjectExtension::Objects objects, std::string_view name) {
    const auto found =
        std::ranges::find_if(objects, [&](const auto& object) { return object && Matches(object, name); });
    return found == objects.end() ? nullptr : *found;
}

void MoveFound(std::vector<std::string>& names, GameObjectExtension::Results& results, auto&& find) {
    std::erase_if(names, [&](const std::string& name) {
        const auto found = find(name);
        if (found) results.TryAdd(name, found->GetGameObject());
        return static_cast<bool>(found);
    });
}

}  // namespace

Ref<Transform> GameObjectExtension::FindTransform(const Ref<Transform>& root, std::string_view name) {
    if (Ref<Transform> found = root->Find(name)) return found;
    for (const Ref<Transform>& child : root->Children()) {
        if (Ref<Transform> found = FindTransform(child, name)) return found;
    }
    return nullptr;
}

Ref<GameObject> GameObjectExtension::FindChildByName(const Ref<GameObject>& gameObject, std::string_view childName,
                                                     Objects goList) {
    if (Ref<GameObject> listed = FindInList(goList, childName)) return listed;
    const Ref<Transform> found = FindTransform(gameObject->GetTransform(), childName);
    return found ? found->GetGameObject() : nullptr;
}

void GameObjectExtension::FindChildByNames(const Ref<GameObject>& gameObject, std::vector<std::string>& childNames,
                                           Results& results, Objects goList) {
    MoveFound(childNames, results, [&](const std::string& name) { return FindInList(goList, name); });
    FindTransforms(gameObject->GetTransform(), childNames, results);
}

void GameObjectExtension::FindTransforms(const Ref<Transform>& root, std::vector<std::string>& names,
                                         Results& results) {
    MoveFound(names, results, [&](const std::string& name) { return root->Find(name); });
    for (const Ref<Transform>& child : root->Children()) {
        if (names.empty()) return;
        FindTransforms(child, names, results);
    }
}

Ref<engine::Component> GameObjectExtensions::GetOrAddComponent(const Ref<GameObject>& object, const Type& type) {
    const Ref<engine::Component> existing = object->GetComponent(type);
    return existing ? existing : object->AddComponent(type);
}

}  // namespace qz
