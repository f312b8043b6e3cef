/*
 * Builds the game objects of a template or scene from JSON, in two passes below a dormant
 * scaffold. AddChildren first makes the whole tree with its components and queues their fields;
 * Finish then reads the fields, so that a path may lead to an object that comes later in the
 * document. Finish also detaches the roots. The destructor destroys the scaffold, and with it
 * whatever a failed build has left there.
 */
#include "engine/assets/format/ObjectBuilder.h"

#include "engine/assets/format/ContentError.h"

namespace qz::engine {
namespace {

int ReadLayer(const Json& json) {
    const int layer = json.AsInt();
    if (layer < 0 || layer > 31) throw ContentException("Expected a number from 0 to 31");
    return layer;
}

}  // namespace

Ref<GameObject> ObjectBuilder::BuildTemplate(const std::string& name, const Json& json, BundleContent* home) {
    ObjectBuilder builder(home);
    // Wrapped as the only member of an object, the template goes the same way as a scene's roots.
    builder.AddChildren(builder.scaffold_, Json::Object({{name, json}}), "");
    return builder.Finish(builder.scaffold_->GetTransform()->GetChild(0)).front();
}

std::vector<Ref<GameObject>> ObjectBuilder::BuildScene(const Json& json, BundleContent* home) {
    ObjectBuilder builder(home);
    builder.AddChildren(builder.scaffold_, json, "");
    return builder.Finish(builder.scaffold_->GetTransform());
}

ObjectBuilder::ObjectBuilder(BundleContent* home)
    : home_(home), scaffold_(GameObject::CreateIn(Scene::Dormant(), "Scaffold")) {}

ObjectBuilder::~ObjectBuilder() {
    DestroyImmediate(scaffold_);
}

void ObjectBuilder::AddChildren(const Ref<GameObject>& parent, const Json& children, const std::string& parentPath) {
    // Children that came with a nested template are overridden, not added again.
    OrderedMap<std::string, Ref<GameObject>> inherited;
    // Gathered before anything is added. Of equal names, the first child is the one to be
    // overridden.
    for (const Ref<Transform>& child : parent->GetTransform()->Children()) {
        inherited.TryAdd(child->Name(), child->GetGameObject());
    }
    for (const auto& [name, json] : children.Members()) {
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        const Ref<GameObject> object = Locating(path, [&] {
            if (!json.IsObject()) throw ContentException("Expected an object");
            if (!inherited.Contains(name)) return MakeObject(parent, name, json);
            if (json.Has("template")) throw ContentException("template: The object already comes from a template");
            return inherited.At(name);
        });
        for (const auto& [key, value] : json.Members()) {
            Locating(path + ": " + key, [&] { Apply(object, key, value, path); });
        }
        // Comes after the object's other members, so a parent's fields are queued before those of
        // its children.
        if (json.Has("children")) AddChildren(object, json["children"], path);
    }
}

Ref<GameObject> ObjectBuilder::MakeObject(const Ref<GameObject>& parent, const std::string& name,
                                          const Json& json) const {
    if (!json.Has("template")) return GameObject::Create(name, parent->GetTransform());
    const auto original = Locating("template", [&] {
        return Cast<GameObject>(FieldReader{.home = home_}.ReadAsset(json["template"].AsText(), TypeOf<GameObject>()));
    });
    // The loaded template is shared, so the changes that follow are made to a copy.
    const Ref<GameObject> copy = Instantiate(original, parent->GetTransform());
    copy->SetName(name);
    return copy;
}

void ObjectBuilder::Apply(const Ref<GameObject>& object, const std::string& key, const Json& value,
                          const std::string& path) {
    if (key == "name") return object->SetName(value.AsText());
    if (key == "active") return object->SetActive(value.AsBool());
    if (key == "layer") {
        object->layer = ReadLayer(value);
    } else if (key == "tag") {
        object->tag = value.AsText();
    } else if (key == "children") {
        if (!value.IsObject()) throw ContentException("Expected an object with a member for each child");
    } else if (key != "template") {
        // MakeObject deals with "template"; any other key that gets here names a component type.
        AddComponents(object, key, value, path);
    }
}

void ObjectBuilder::AddComponents(const Ref<GameObject>& object, const std::string& key, const Json& value,
                                  const std::string& path) {
    const Type& type = TypeNamed(key, TypeOf<Component>());
    // Those that a nested template or another component brought along are used first.
    std::vector<Ref<Component>> present = object->GetComponents(type);
    // An exact match is needed, so that naming a base class does not override a component of a
    // subclass.
    std::erase_if(present, [&](const Ref<Component>& component) { return component->GetType() != type; });
    const std::vector<Json> instances = value.IsArray() ? value.Items() : std::vector{value};
    // With two present and three instances, the first two are overridden and the third is added.
    for (std::size_t i = 0; i < instances.size(); ++i) {
        const Ref<Component> component = i < present.size() ? present[i] : object->AddComponent(type);
        // A transform is queued as null and looked up in Finish, so the fields reach the one that
        // the object has by then.
        pending_.push_back(
            {object, type.IsA(TypeOf<Transform>()) ? nullptr : component, instances[i], path + ": " + key});
    }
}

std::vector<Ref<GameObject>> ObjectBuilder::Finish(const Ref<Transform>& root) {
    for (const PendingFields& item : pending_) {
        const Ref<Transform>& transform = item.object->GetTransform();
        const FieldReader reader{.home = home_, .origin = transform, .root = root};
        Locating(item.place, [&] { reader.ReadInto(item.component ? *item.component : *transform, item.fields); });
    }
    std::vector<Ref<GameObject>> roots;
    // Iterates over a copy, since SetParent takes the child out of the scaffold's list.
    for (const Ref<Transform>& child : std::vector(scaffold_->GetTransform()->Children())) {
        child->SetParent(nullptr, false);
        roots.push_back(child->GetGameObject());
    }
    return roots;
}

}  // namespace qz::engine
