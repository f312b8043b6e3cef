/*
 * Fills objects from JSON and turns the references in it into assets, game objects or components.
 * ReadInto has the mapper call ReadReference, which goes to ReadAsset or, for objects of the same
 * document, along a path from origin or root. Type names are resolved here too. A reference or
 * type name that cannot be found ends in a ContentException.
 */
#include "engine/assets/format/FieldReader.h"

#include "engine/assets/Resources.h"
#include "engine/assets/format/BundleContent.h"
#include "engine/assets/format/ContentError.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"

namespace qz::engine {
namespace {

// A leading "/" only picks the start, since empty steps are dropped; an empty path gives the
// origin itself.
Ref<GameObject> FollowPath(const FieldReader& reader, const std::string& path) {
    Ref<Transform> place = path.starts_with('/') ? reader.root : reader.origin;
    for (const std::string& step : Split(path, "/", SplitOptions::DropEmpty)) {
        if (step == "..") {
            // A step above the root gives none, so a path cannot climb out of its own template or
            // scene.
            place = place == reader.root ? nullptr : place->Parent();
        } else if (step != ".") {
            place = place->Find(step);
        }
        if (!place) throw ContentException(Format("There is no object at \"{0}\"", path));
    }
    return place->GetGameObject();
}

/// "path" gives the object, or its component of the field's type; "path:Type" chooses the component.
Value ReadSceneElement(const FieldReader& reader, const std::string& reference, const Type& type) {
    // The last colon counts: ":Image" is a component of the origin's own object, and "a:b:Image"
    // looks for "a:b".
    const std::size_t colon = reference.rfind(':');
    const bool namesType = colon != std::string::npos;
    const std::string path = reference.substr(0, colon);
    const Ref<GameObject> object = FollowPath(reader, path);
    if (!namesType && TypeOf<GameObject>().IsA(type)) return object;
    const Type& wanted = namesType ? TypeNamed(reference.substr(colon + 1), TypeOf<Component>()) : type;
    const Ref<Component> component = object->GetComponent(wanted);
    if (!component) throw ContentException(Format("\"{0}\" has no {1}", path, wanted.Name()));
    return component;
}

std::optional<Value> ReadReference(const FieldReader& reader, const Type& type, const Json& json) {
    // Values other than text go back to the mapper, unless the field wants a scene element, which
    // is given by text alone.
    if (!json.IsText() && !type.IsA(TypeOf<SceneElement>())) return std::nullopt;
    const std::string& reference = json.AsText();
    // Without an origin there are no objects to walk through, so a plain name can only mean a
    // built-in resource.
    if (reference.starts_with('@') || type.IsA(TypeOf<Asset>()) || !reader.origin) {
        return reader.ReadAsset(reference, type);
    }
    return ReadSceneElement(reader, reference, type);
}

}  // namespace

std::vector<const Type*> TypesNamed(std::string_view name, const Type& base) {
    // A full name wins at once. Short names are filtered by base before TypeNamed counts them, so
    // a namesake outside it does not make them ambiguous.
    if (const Type* type = Type::Find(name); type && type->IsA(base)) return {type};
    std::vector<const Type*> types = Type::FindByShortName(name);
    std::erase_if(types, [&](const Type* type) { return !type->IsA(base); });
    return types;
}

const Type& TypeNamed(std::string_view name, const Type& base) {
    const std::vector<const Type*> types = TypesNamed(name, base);
    if (types.empty()) throw ContentException(Format("No {0} type is named \"{1}\"", ToLower(base.Name()), name));
    if (types.size() > 1) {
        throw ContentException(Format("\"{0}\" may be {1} or {2}", name, types[0]->FullName(), types[1]->FullName()));
    }
    return *types.front();
}

void FieldReader::ReadInto(Object& instance, const Json& fields) const {
    JsonMapper mapper;
    // Makes a misspelt field an error instead of passing over it.
    mapper.rejectUnknownMembers = true;
    mapper.readReference = [this](const Type& type, const Json& json) { return ReadReference(*this, type, json); };
    mapper.ReadInto(instance, fields);
}

std::shared_ptr<EngineObject> FieldReader::ReadAsset(const std::string& reference, const Type& type) const {
    std::shared_ptr<EngineObject> asset;
    if (reference.starts_with('@')) {
        const AssetAddress address = AssetAddress::Of(reference.substr(1));
        const auto bundle = BundleContent::FindOpen(address.bundle, home);
        if (!bundle) throw ContentException(Format("The bundle \"{0}\" is not open", address.bundle));
        // Load can still give none, for a template without the wanted component; the check below
        // covers that as well as a missing entry.
        if (const std::optional<int> place = bundle->Find(address.name, type)) asset = bundle->Load(*place, type);
    } else {
        asset = Resources::Load(reference, type);
    }
    if (!asset) throw ContentException(Format("There is no {0} \"{1}\"", type.Name(), reference));
    return asset;
}

}  // namespace qz::engine
