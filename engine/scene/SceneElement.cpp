/*
 * Looks up components on an object, below it or above it. The lookups here and the templates in
 * the header all end in one Search, which gets the visitor as a plain function with a context
 * pointer and stops as soon as a visit returns true. It starts from Owner, so a lookup on an
 * element without a live object throws.
 */
#include "engine/scene/SceneElement.h"

#include "engine/scene/GameObject.h"

namespace qz::engine {

const Ref<Transform>& SceneElement::GetTransform() const {
    return Owner().transform_;
}

void SceneElement::SetGameObject(const Ref<GameObject>& object) {
    gameObject_ = object;
    object_ = object.Get();
}

GameObject& SceneElement::Owner() const {
    if (GameObject* live = LiveGameObject()) return *live;
    // Reached only without a live object: dereferencing the handle is then what throws.
    return *gameObject_;
}

Ref<RectTransform> SceneElement::GetRectTransform() const {
    return GetTransform()->AsRect();
}

Ref<Component> SceneElement::GetComponent(const Type& type) const {
    const auto all = GetComponents(type);
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Component>> SceneElement::GetComponents(const Type& type) const {
    return All(type, Scope::Object, true);
}

std::vector<Ref<Component>> SceneElement::GetComponentsInChildren(const Type& type, bool includeInactive) const {
    return All(type, Scope::Descendants, includeInactive);
}

std::vector<Ref<Component>> SceneElement::All(const Type& type, Scope scope, bool includeInactive) const {
    std::vector<Ref<Component>> all;
    Search(scope, includeInactive, [&](SceneElement& found, CastSource) {
        if (!found.IsDestroyed() && type.IsInstance(found)) all.emplace_back(static_cast<Component*>(&found));
        return false;
    });
    return all;
}

bool SceneElement::Search(Scope scope, bool includeInactive, void* context,
                          bool (*visit)(void*, SceneElement&, CastSource)) const {
    // By index, since a visit may add components.
    const auto& components = Owner().components_;
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (visit(context, *components[i].component, components[i].source)) return true;
    }
    if (scope == Scope::Descendants) {
        for (const Ref<Transform>& child : GetTransform()->Children()) {
            // The child's own flag is enough on the way down, since a skipped child hides its
            // whole subtree. With A inactive above B, and B's own flag set, a search from A still
            // visits B, while one upwards from a child of B passes both over.
            const bool isSearched = includeInactive || child->gameObject_->ActiveSelf();
            if (isSearched && child->Search(scope, includeInactive, context, visit)) return true;
        }
    } else if (scope == Scope::Ancestors) {
        for (Transform* above = GetTransform()->Parent().Get(); above; above = above->Parent().Get()) {
            const bool isSearched = includeInactive || above->gameObject_->ActiveInHierarchy();
            // Scope::Object, because this loop does the climbing; passing Ancestors on would visit
            // the upper objects repeatedly.
            if (isSearched && above->Search(Scope::Object, true, context, visit)) return true;
        }
    }
    return false;
}

}  // namespace qz::engine
