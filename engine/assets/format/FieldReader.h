#pragma once

#include "engine/scene/GameObject.h"
#include "runtime/json/Json.h"

namespace qz::engine {

class BundleContent;

/// The subclasses of `base` that a source file may mean by a full or a short type name.
std::vector<const Type*> TypesNamed(std::string_view name, const Type& base);
/// The only one of them; throws when there is none, or more than one.
const Type& TypeNamed(std::string_view name, const Type& base);

/// Sets authored fields from a document, following its references to assets and to other objects.
struct FieldReader {
    void ReadInto(Object& instance, const Json& fields) const;
    /// The asset at "@path", or else the built-in resource of that name. Throws when there is none.
    std::shared_ptr<EngineObject> ReadAsset(const std::string& reference, const Type& type) const;

    /// The bundle that the document came from, if any.
    BundleContent* home = nullptr;
    /// Where object paths start: "a/b" and "../a" at `origin`, "/a" at `root`. None in an asset's document.
    Ref<Transform> origin;
    Ref<Transform> root;
};

}  // namespace qz::engine
