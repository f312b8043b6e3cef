#pragma once

#include <unordered_set>

#include "debug/tree/ProfilerSceneTree.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "runtime/Routine.h"

namespace qz {

namespace engine {
class Dropdown;
class Material;
class Renderer;
class RenderTexture;
class Shader;
}  // namespace engine

/// A tool item of a scene-tree row.
class NodeItemBase : public engine::Script {
    QZ_TYPE(NodeItemBase, engine::Script, "QZDebug.NodeItemBase")

public:
    /// Whether it applies to the object.
    virtual bool checkEnable(const Ref<engine::GameObject>& /*object*/) { return true; }

    Ref<ProfilerTreeNode> _node;

protected:
    Ref<engine::GameObject> Target() const { return _node ? _node->node : nullptr; }
};

/// The provider of the tool items whose templates lie below it.
class BuiltinItems : public engine::Script, public ITreeNodeItemProvider {
    QZ_TYPE(BuiltinItems, engine::Script, "QZDebug.BuiltinItems")

public:
    void providerNodeItems(const Ref<ProfilerTreeNode>& node, const Ref<engine::GameObject>& object,
                           std::vector<Ref<engine::GameObject>>& results) override;

    /// Found on first use, inactive ones included.
    std::optional<std::vector<Ref<NodeItemBase>>> itemsList;
};

/// A counter of the things below its object, seen since its toggle was switched on.
class NodeItemCounter : public NodeItemBase {
    QZ_TYPE(NodeItemCounter, NodeItemBase, "QZDebug.NodeItemCounter")

public:
    static void Describe(TypeBuilder<NodeItemCounter>& type);

    Ref<engine::Toggle> tog;
    Ref<engine::Text> info;
    std::string txt;
    std::unordered_set<const void*> objSet;

protected:
    void Start() override;
    void Update() override;
    /// Adds what it counts below the object.
    virtual void Collect(const Ref<engine::GameObject>& object) = 0;

private:
    void OnToggle(bool on);
};

class TreeItemObjectSt : public NodeItemCounter {
    QZ_TYPE(TreeItemObjectSt, NodeItemCounter, "QZDebug.TreeItemObjectSt")

protected:
    void Collect(const Ref<engine::GameObject>& object) override;
};

/// Counts the shared materials of the renderers that are visible now.
class TreeItemRenderSt : public NodeItemCounter {
    QZ_TYPE(TreeItemRenderSt, NodeItemCounter, "QZDebug.TreeItemRenderSt")

public:
    bool checkEnable(const Ref<engine::GameObject>& object) override;

protected:
    void Collect(const Ref<engine::GameObject>& object) override;
};

class TreeItemCanvasRenderSt : public NodeItemCounter {
    QZ_TYPE(TreeItemCanvasRenderSt, NodeItemCounter, "QZDebug.TreeItemCanvasRenderSt")

public:
    bool checkEnable(const Ref<engine::GameObject>& object) override;

protected:
    void Collect(const Ref<engine::GameObject>& object) override;
};

/// A render-cost test over ten frames, whose button shows the target that it renders into.
class NodeItemCap : public NodeItemBase {
    QZ_TYPE(NodeItemCap, NodeItemBase, "QZDebug.NodeItemCap")

public:
    static constexpr int kSteps = 10;
    static constexpr int kRounds = 300;

    static void Describe(TypeBuilder<NodeItemCap>& type);

    /// Milliseconds.
    virtual double doTestStep(const std::shared_ptr<engine::RenderTexture>& target) = 0;
    void StartTest();

    Ref<engine::Button> btn_test;
    Ref<engine::Text> txt_test;

protected:
    void Start() override;

private:
    Routine RunTest();
};

class TreeItemRenderCap : public NodeItemCap {
    QZ_TYPE(TreeItemRenderCap, NodeItemCap, "QZDebug.TreeItemRenderCap")

public:
    bool checkEnable(const Ref<engine::GameObject>& object) override;
    double doTestStep(const std::shared_ptr<engine::RenderTexture>& target) override;
};

class TreeItemUICap : public NodeItemCap {
    QZ_TYPE(TreeItemUICap, NodeItemCap, "QZDebug.TreeItemUICap")

public:
    bool checkEnable(const Ref<engine::GameObject>& object) override;
    double doTestStep(const std::shared_ptr<engine::RenderTexture>& target) override;
};

/// The part of a swapper that does not depend on what it swaps.
class NodeItemSelectorBase : public NodeItemBase {
    QZ_TYPE(NodeItemSelectorBase, NodeItemBase, "QZDebug.NodeItemSelectorBase")

public:
    static constexpr const char* kNone = "不渲染";

    static void Describe(TypeBuilder<NodeItemSelectorBase>& type);

    /// 0 gives every component its own value and switch back; i sets entry i - 1 on them. Returns the count.
    virtual int setProperty(int index) = 0;

    Ref<engine::Dropdown> dop_selector;

protected:
    void Start() override;
    void OnDestroy() override { setProperty(0); }
    virtual std::vector<std::string> OptionNames() = 0;

private:
    void OnChosen(int index);
};

/// Swaps a property of every CompT below its object for one of a list, and gives them back on "default".
template <class PropT, class CompT>
class NodeItemSelector : public NodeItemSelectorBase {
public:
    using Prop = std::shared_ptr<PropT>;

    virtual std::vector<Prop> getItems() = 0;
    virtual std::string getItemName(const Prop& value) = 0;
    virtual void setItemProperty(const Prop& value, const Ref<CompT>& component) = 0;
    virtual Prop getItemProperty(const Ref<CompT>& component) = 0;

    int setProperty(int index) override;

    /// The components changed, and their values and switches before.
    std::optional<std::vector<Ref<CompT>>> _componentCache;
    std::vector<std::pair<Prop, bool>> _propertyCache;

protected:
    std::vector<std::string> OptionNames() override;
};

/// Swaps the material of every graphic of one kind; the empty entry switches them off.
template <class CompT>
class TreeItemGraphicMat : public NodeItemSelector<engine::Material, CompT> {
public:
    using Prop = typename NodeItemSelector<engine::Material, CompT>::Prop;

    bool checkEnable(const Ref<engine::GameObject>& object) override {
        return object && object->GetComponentInChildren<CompT>(true);
    }
    std::vector<Prop> getItems() override {
        materialsList = {nullptr};
        materialsList.insert(materialsList.end(), materials.begin(), materials.end());
        return materialsList;
    }
    std::string getItemName(const Prop& value) override { return value ? value->Name() : NodeItemSelectorBase::kNone; }
    void setItemProperty(const Prop& value, const Ref<CompT>& component) override {
        component->SetMaterial(value);
        component->SetEnabled(value != nullptr);
    }
    Prop getItemProperty(const Ref<CompT>& component) override { return component->GetMaterial(); }

    std::vector<std::shared_ptr<engine::Material>> materials;
    /// `materials` after an empty entry.
    std::vector<std::shared_ptr<engine::Material>> materialsList;
};

class TreeItemImageMat : public TreeItemGraphicMat<engine::Image> {
    QZ_TYPE(TreeItemImageMat, NodeItemSelectorBase, "QZDebug.TreeItemImageMat")

public:
    static void Describe(TypeBuilder<TreeItemImageMat>& type);
};

class TreeItemTextMat : public TreeItemGraphicMat<engine::Text> {
    QZ_TYPE(TreeItemTextMat, NodeItemSelectorBase, "QZDebug.TreeItemTextMat")

public:
    static void Describe(TypeBuilder<TreeItemTextMat>& type);
};

class TreeItemRenderShader : public NodeItemSelector<engine::Shader, engine::Renderer> {
    QZ_TYPE(TreeItemRenderShader, NodeItemSelectorBase, "QZDebug.TreeItemRenderShader")

public:
    static void Describe(TypeBuilder<TreeItemRenderShader>& type);

    bool checkEnable(const Ref<engine::GameObject>& object) override;
    std::vector<Prop> getItems() override;
    std::string getItemName(const Prop& value) override;
    void setItemProperty(const Prop& value, const Ref<engine::Renderer>& component) override;
    Prop getItemProperty(const Ref<engine::Renderer>& component) override;

    std::vector<std::shared_ptr<engine::Shader>> shaders;
    /// `shaders` after an empty entry.
    std::vector<std::shared_ptr<engine::Shader>> shadersList;
};

}  // namespace qz
