#pragma once

#include "debug/menu/DebugCanvas.h"
#include "engine/math/Color.h"

namespace qz {

namespace engine {
class Image;
class ScrollRect;
}  // namespace engine

class BuiltinItems;
class ProfilerScenePanel;
class ProfilerSceneTree;

/// Supplies the tool items of a scene-tree row. Registered process-wide and never removed.
class ITreeNodeItemProvider {
public:
    virtual ~ITreeNodeItemProvider() = default;
    /// Appends the objects of the items that it made for the row of `object`.
    virtual void providerNodeItems(const Ref<class ProfilerTreeNode>& node, const Ref<engine::GameObject>& object,
                                   std::vector<Ref<engine::GameObject>>& results) = 0;
};

/// One row of the scene tree: the object's name, a toggle that expands its children, one that switches it on and off,
/// and its tool items. Its background is grey while the object is inactive in the hierarchy.
class ProfilerTreeNode : public engine::Script {
    QZ_TYPE(ProfilerTreeNode, engine::Script, "QZDebug.ProfilerTreeNode")

public:
    static inline const engine::Color inactiveColor{0.5f, 0.5f, 0.5f, 1};

    static void Describe(TypeBuilder<ProfilerTreeNode>& type);

    void Setup(const Ref<ProfilerTreeNode>& parentNode, const Ref<ProfilerSceneTree>& tree,
               const Ref<engine::GameObject>& object, const std::vector<Ref<engine::GameObject>>& items);
    void Expand();
    void Collapse();
    bool IsExpanded() const { return children.has_value(); }

    Ref<ProfilerSceneTree> hierarchy;
    Ref<engine::GameObject> node;
    Ref<engine::Toggle> tog_children;
    Ref<engine::Toggle> tog_active;
    Ref<engine::Text> txt_name;
    Ref<engine::Transform> panel_container;
    Ref<engine::Image> back;
    std::optional<std::vector<Ref<ProfilerTreeNode>>> children;
    int depth = 0;
    Ref<ProfilerTreeNode> parent;
    engine::Color activeColor;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnExpandToggle(bool on);
    /// The expand toggle's sign says what a tap on it does.
    void ShowExpandSign();
    void OnActiveToggle(bool on);
};

/// The scrolling, lazily expanded tree of the active scene's objects.
class ProfilerSceneTree : public engine::Script {
    QZ_TYPE(ProfilerSceneTree, engine::Script, "QZDebug.ProfilerSceneTree")

public:
    static void Describe(TypeBuilder<ProfilerSceneTree>& type);

    /// The providers of tool items, in registration order.
    static std::vector<Ref<Object>>& nodeItemProviders();
    static void AddProvider(const Ref<Object>& provider);

    /// A row per root object of the active scene, in scene order, in place of the rows there were.
    void resetRootList();
    /// A row for the object, right after its parent's row.
    Ref<ProfilerTreeNode> addNode(const Ref<ProfilerTreeNode>& parentNode, const Ref<engine::GameObject>& object);

    Ref<engine::GameObject> rowTemplate;
    Ref<engine::ScrollRect> scrollRect;
    std::vector<Ref<ProfilerTreeNode>> rootList;
    Ref<ProfilerScenePanel> panel;

protected:
    void Start() override { resetRootList(); }
};

/// The panel of the scene tree, with its reset button and its built-in tool items.
class ProfilerScenePanel : public engine::Script {
    QZ_TYPE(ProfilerScenePanel, engine::Script, "QZDebug.ProfilerScenePanel")

public:
    static void Describe(TypeBuilder<ProfilerScenePanel>& type);

    void doClose();

    Ref<ProfilerSceneTree> tree;
    Ref<engine::Button> btn_reset;
    Ref<BuiltinItems> builtinItems;
    static inline bool inited = false;

protected:
    void Start() override;
};

/// The debug menu's item that shows and hides the scene-tree panel, made once and shared.
class ProfilerTreeItem : public BuiltinItem {
    QZ_TYPE(ProfilerTreeItem, BuiltinItem, "QZDebug.ProfilerTreeItem")

public:
    static void Describe(TypeBuilder<ProfilerTreeItem>& type);

    Ref<engine::Text> getTextComponent() override;

    Ref<engine::Toggle> tog_tree;
    Ref<engine::GameObject> panelTemplate;
    static Ref<engine::GameObject>& tree();
    // Whether the shared panel is there and not closed.
    static bool PanelShown();

protected:
    void Start() override;
    void Update() override;

private:
    void OnToggle(bool on);
};

}  // namespace qz
