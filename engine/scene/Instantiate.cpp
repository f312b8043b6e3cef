/*
 * Copies an object tree in two passes: structure first, fields second, because a field may refer
 * to an object that is copied later. The copy is built in the dormant scene, where nothing is
 * active, and enters its parent or the active scene only when complete. That last move is what can
 * set off Awake. It also means the original's children do not grow during the walk, even if the
 * copy is to go under the original itself.
 */
#include <unordered_map>

#include "engine/scene/GameObject.h"

namespace qz::engine {
namespace {

class Copier {
public:
    /// Makes the objects and their components, and notes which copy stands for which original.
    void CopyStructure(GameObject& from, GameObject& to) {
        to.tag = from.tag;
        to.layer = from.layer;
        to.SetActive(from.ActiveSelf());
        copies_[&from] = &to;
        // The transform is among these. For a plain one AddComponent returns the copy's existing
        // transform; a RectTransform replaces it. Either way it is mapped like the other
        // components.
        for (const Ref<Component>& original : from.GetComponents<Component>()) {
            // What a component requires comes before it in the original, so nothing is added twice.
            Component* copy = to.AddComponent(original->GetType()).Get();
            copies_[original.Get()] = copy;
            components_.emplace_back(original.Get(), copy);
        }
        // Children come after the parent's components, so components_ lists parents first and
        // CopyFields places a parent's rectangle before those that follow it.
        for (const Ref<Transform>& child : from.GetTransform()->Children()) {
            CopyStructure(*child->GetGameObject(), *GameObject::Create(child->Name(), to.GetTransform()));
        }
    }

    void CopyFields() const {
        for (const auto& [original, copy] : components_) {
            if (auto* transform = dynamic_cast<Transform*>(copy)) {
                transform->CopyPlacement(*original->GetTransform());
                continue;
            }
            for (const Member* field : original->GetType().AuthoredMembers())
                field->Set(*copy, Remap(field->Get(*original)));
        }
    }

private:
    // A reference to something inside the original becomes its copy, found in copies_; a reference
    // to anything outside is returned unchanged. Lists are rebuilt item by item and may be nested.
    Value Remap(const Value& value) const {
        if (const ValueList* items = value.GetList()) {
            ValueList remapped;
            for (const Value& item : *items) remapped.push_back(Remap(item));
            return Value::OfList(*value.GetType(), std::move(remapped));
        }
        Object* object = value.GetObject();
        if (!object) return value;
        if (const auto copy = copies_.find(object); copy != copies_.end()) return copy->second;
        // A struct's box is already a copy, made when the field was read.
        if (object->GetType().GetKind() == Type::Kind::Struct) {
            for (const Member* field : object->GetType().AuthoredMembers())
                field->Set(*object, Remap(field->Get(*object)));
        }
        return value;
    }

    std::unordered_map<const Object*, Object*> copies_;
    std::vector<std::pair<Component*, Component*>> components_;
};

}  // namespace

Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent, bool keepWorldPlacement) {
    if (!original) throw ArgumentException("The object to instantiate is missing");
    const Ref<GameObject> copy = GameObject::CreateIn(Scene::Dormant(), original->Name() + "(Clone)");
    try {
        Copier copier;
        copier.CopyStructure(*original, *copy);
        copier.CopyFields();
    } catch (...) {
        // Without this the half-built copy would stay behind in the dormant scene.
        DestroyImmediate(copy);
        throw;
    }
    // CopyPlacement took over local values. With the original at x = 1 under an unscaled,
    // unrotated parent at x = 10, the copy, still a root, is moved from 1 to 11 before it gets its
    // new parent.
    if (const Transform& source = *original->GetTransform(); source.Parent() && keepWorldPlacement) {
        copy->GetTransform()->SetPositionAndRotation(source.Position(), source.Rotation());
        copy->GetTransform()->SetLocalScale(source.LossyScale());
    }
    if (parent) {
        copy->GetTransform()->SetParent(parent, keepWorldPlacement);
    } else {
        Scene::Active()->Take({copy});
    }
    return copy;
}

}  // namespace qz::engine
