#pragma once

#include "engine/scene/GameObject.h"
#include "frame/core/binding/CustomAttribute.h"

namespace qz {

/// Class mark of a component whose BindObject and control-event marks are to be bound when it is created.
class EnableAttributeBinding : public Attribute {
    QZ_TYPE(EnableAttributeBinding, Attribute, "QZFrame.EnableAttributeBinding")
};

/// Class mark that names the template of a view.
class BindPrefab : public Attribute {
    QZ_TYPE(BindPrefab, Attribute, "QZFrame.BindPrefab")

public:
    explicit BindPrefab(std::string prefabAssetPath) : PrefabAssetPath(std::move(prefabAssetPath)) {}

    std::string PrefabAssetPath;
};

/// Base of the member marks that refer to a child object by name.
class BindBase : public CustomAttribute {
    QZ_TYPE(BindBase, CustomAttribute, "QZFrame.BindBase")

public:
    /// The child of that name, or none.
    using Finder = Delegate<Ref<engine::GameObject>(const std::string&)>;

    virtual const std::string& GetBindName() const = 0;
    /// Does for one component what the mark on `member` asks.
    virtual void BindMember(engine::Script& /*component*/, const Member& /*member*/, const Finder& /*find*/) {}
};

/// Fills a member with the named child, its transform or its component of the member's type. A scripted component
/// that the child lacks is added; anything else that is missing throws.
class BindObject : public BindBase {
    QZ_TYPE(BindObject, BindBase, "QZFrame.BindObject")

public:
    explicit BindObject(std::string objName) : GameoObjectNameToBind(std::move(objName)) {}
    /// Also activates or deactivates the child.
    BindObject(std::string objName, bool visible)
        : GameoObjectNameToBind(std::move(objName)), ForceGameObjectIfVisible(true), GameObjectVisible(visible) {}

    const std::string& GetBindName() const override { return GameoObjectNameToBind; }
    void Bind(const Type& objectType, const Delegate<void(const Value&)>& bindAct, const Finder& findObjectFunc) const;
    void BindMember(engine::Script& component, const Member& member, const Finder& find) override;

    std::string GameoObjectNameToBind;
    bool ForceGameObjectIfVisible = false;
    bool GameObjectVisible = false;
};

}  // namespace qz
