#pragma once

#include "engine/assets/format/FieldReader.h"

namespace qz::engine {

/// Makes the objects that a template or scene document describes, as roots of the dormant scene: first every object
/// and component, then their fields, so that references may point forward. A mistake throws and leaves nothing.
class ObjectBuilder {
public:
    static Ref<GameObject> BuildTemplate(const std::string& name, const Json& json, BundleContent* home = nullptr);
    static std::vector<Ref<GameObject>> BuildScene(const Json& json, BundleContent* home = nullptr);

private:
    struct PendingFields {
        Ref<GameObject> object;
        /// None stands for the transform, which a later component may still replace.
        Ref<Component> component;
        Json fields;
        std::string place;
    };

    explicit ObjectBuilder(BundleContent* home);
    ~ObjectBuilder();

    void AddChildren(const Ref<GameObject>& parent, const Json& children, const std::string& parentPath);
    Ref<GameObject> MakeObject(const Ref<GameObject>& parent, const std::string& name, const Json& json) const;
    void Apply(const Ref<GameObject>& object, const std::string& key, const Json& value, const std::string& path);
    void AddComponents(const Ref<GameObject>& object, const std::string& key, const Json& value,
                       const std::string& path);
    std::vector<Ref<GameObject>> Finish(const Ref<Transform>& root);

    BundleContent* home_;
    /// The parent of the roots while they are being built.
    Ref<GameObject> scaffold_;
    std::vector<PendingFields> pending_;
};

}  // namespace qz::engine
