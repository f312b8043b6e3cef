/*
 * Shows the objects of the active scene as expandable rows, together with the panel around them
 * and the menu item that opens it. A reset makes one row per root; expanding a row asks the tree
 * for rows for the direct children, so deeper rows are made on demand. For each row the tree
 * clones the template, collects tool items from the registered providers and hands all of it to
 * Setup. Rows are siblings in one scroll list, so nesting exists just as sibling order,
 * indentation and the parent and children links. The provider list and the opened panel are
 * function statics, shared by all instances.
 */
#include "debug/tree/ProfilerSceneTree.h"

#include "debug/menu/DebugCanvas.h"
#include "debug/tree/NodeItems.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "runtime/Immortal.h"

namespace qz {

using namespace engine;

void ProfilerTreeNode::Describe(TypeBuilder<ProfilerTreeNode>& type) {
    type.Field("tog_children", &ProfilerTreeNode::tog_children);
    type.Field("tog_active", &ProfilerTreeNode::tog_active);
    type.Field("txt_name", &ProfilerTreeNode::txt_name);
    type.Field("panel_container", &ProfilerTreeNode::panel_container);
    type.Field("back", &ProfilerTreeNode::back);
}

void ProfilerTreeNode::Awake() {
    // Update overwrites the colour, so the template's own has to be kept before that.
    if (back) activeColor = back->GetColor();
}

void ProfilerTreeNode::Setup(const Ref<ProfilerTreeNode>& parentNode, const Ref<ProfilerSceneTree>& tree,
                             const Ref<GameObject>& object, const std::vector<Ref<GameObject>>& items) {
    parent = parentNode;
    hierarchy = tree;
    node = object;
    depth = parentNode ? parentNode->depth + 1 : 0;
    if (tog_children) {
        const Ref<RectTransform> rect = tog_children->GetRectTransform();
        // Eight units per level: a root stays at 0 and its grandchild stands at 16.
        rect->SetAnchoredPosition({static_cast<float>(depth * 8), rect->AnchoredPosition().y});
        tog_children->SetIsOnWithoutNotify(false);
        tog_children->onValueChanged.Add({this, &ProfilerTreeNode::OnExpandToggle});
        // An object without children has nothing to expand.
        tog_children->GetGameObject()->SetActive(object->GetTransform()->ChildCount() > 0);
        ShowExpandSign();
    }
    if (txt_name) txt_name->SetText(object->Name());
    if (tog_active) {
        // Copies the object's state silently and before the listener is added, so making a row
        // does not switch the object.
        tog_active->SetIsOnWithoutNotify(object->ActiveSelf());
        tog_active->onValueChanged.Add({this, &ProfilerTreeNode::OnActiveToggle});
    }
    for (const Ref<GameObject>& item : items) item->GetTransform()->SetParent(panel_container, false);
}

void ProfilerTreeNode::OnExpandToggle(bool on) {
    // The object may have gone since the row was made.
    if (!node) return;
    on ? Expand() : Collapse();
    ShowExpandSign();
}

void ProfilerTreeNode::ShowExpandSign() {
    if (const Ref<Text> sign = tog_children ? tog_children->GetComponentInChildren<Text>(true) : nullptr)
        sign->SetText(IsExpanded() ? "−" : "+");
}

void ProfilerTreeNode::OnActiveToggle(bool on) {
    if (node) node->SetActive(on);
}

void ProfilerTreeNode::Expand() {
    if (IsExpanded() || !node || !hierarchy) return;
    children.emplace();
    const Ref<Transform>& transform = node->GetTransform();
    // Goes backwards because addNode puts each new row directly below this one. For children A, B
    // and C, C goes in first, B above it and A on top, which gives the scene's order.
    for (int i = transform->ChildCount() - 1; i >= 0; --i) {
        children->push_back(hierarchy->addNode(this, transform->GetChild(i)->GetGameObject()));
    }
}

// The list is taken out and reset before the rows are destroyed, so this row already has no
// children while their OnDestroy runs.
void ProfilerTreeNode::Collapse() {
    if (!children) return;
    const std::vector<Ref<ProfilerTreeNode>> rows = std::move(*children);
    children.reset();
    for (const Ref<ProfilerTreeNode>& child : rows) {
        if (child) DestroyImmediate(child->GetGameObject());
    }
}

void ProfilerTreeNode::Update() {
    // Checked in each frame because the object can be switched from elsewhere, also through a
    // parent. The colour shows the state in the hierarchy, while the toggle was set from the
    // object's own switch.
    if (!back || !node) return;
    back->SetColor(node->ActiveInHierarchy() ? activeColor : inactiveColor);
}

void ProfilerTreeNode::OnDestroy() {
    // The rows below this one are its siblings in the list and would not go with it. Each
    // destroyed row collapses in turn, which clears the whole branch.
    Collapse();
}

void ProfilerSceneTree::Describe(TypeBuilder<ProfilerSceneTree>& type) {
    type.Field("rowTemplate", &ProfilerSceneTree::rowTemplate);
    type.Field("scrollRect", &ProfilerSceneTree::scrollRect);
    type.Field("panel", &ProfilerSceneTree::panel);
}

std::vector<Ref<Object>>& ProfilerSceneTree::nodeItemProviders() {
    static Immortal<std::vector<Ref<Object>>> providers;
    return *providers;
}

void ProfilerSceneTree::AddProvider(const Ref<Object>& provider) {
    nodeItemProviders().push_back(provider);
}

void ProfilerSceneTree::resetRootList() {
    // The list is emptied before the rows go, and each root row takes its expanded rows along
    // through OnDestroy.
    for (const Ref<ProfilerTreeNode>& root : std::exchange(rootList, {})) {
        if (root) DestroyImmediate(root->GetGameObject());
    }
    for (const Ref<GameObject>& object : Scene::Active()->Roots()) rootList.push_back(addNode(nullptr, object));
}

Ref<ProfilerTreeNode> ProfilerSceneTree::addNode(const Ref<ProfilerTreeNode>& parentNode,
                                                 const Ref<GameObject>& object) {
    const Ref<GameObject> row = Instantiate(rowTemplate, scrollRect->content, false);
    row->SetActive(true);
    // Directly below the parent, which pushes down the rows already there; Expand relies on this.
    // A root row stays where it was instantiated.
    if (parentNode) row->GetTransform()->SetSiblingIndex(parentNode->GetTransform()->SiblingIndex() + 1);
    const Ref<ProfilerTreeNode> node = row->GetComponent<ProfilerTreeNode>();
    std::vector<Ref<GameObject>> items;
    // Goes over a copy, so a provider that registers another one during the call does not
    // invalidate the loop.
    for (const Ref<Object>& provider : std::vector(nodeItemProviders())) {
        // Entries are held as plain Objects, and one that does not implement the interface is
        // skipped.
        if (auto* source = dynamic_cast<ITreeNodeItemProvider*>(provider.Get())) {
            source->providerNodeItems(node, object, items);
        }
    }
    // Comes after the providers, so they cannot read the object from the row yet and get it as an
    // argument. From here on the items find it through Target().
    node->Setup(parentNode, this, object, items);
    return node;
}

void ProfilerScenePanel::Describe(TypeBuilder<ProfilerScenePanel>& type) {
    type.Field("tree", &ProfilerScenePanel::tree);
    type.Field("btn_reset", &ProfilerScenePanel::btn_reset);
    type.Field("builtinItems", &ProfilerScenePanel::builtinItems);
    type.Method("doClose", &ProfilerScenePanel::doClose);
}

void ProfilerScenePanel::Start() {
    if (tree) tree->panel = this;
    if (btn_reset && tree) btn_reset->onClick.Add({tree, &ProfilerSceneTree::resetRootList});
    // A second registration would put each builtin item on the rows twice.
    if (!inited && builtinItems) {
        // The provider list is static and outlasts a scene change, so the items it refers to have
        // to do the same.
        KeepAcrossScenes(builtinItems->GetGameObject());
        ProfilerSceneTree::AddProvider(builtinItems);
    }
    inited = true;
}

// Hides the panel without destroying it, so its rows are still there when it is shown again.
void ProfilerScenePanel::doClose() {
    GetGameObject()->SetActive(false);
}

void ProfilerTreeItem::Describe(TypeBuilder<ProfilerTreeItem>& type) {
    type.Field("tog_tree", &ProfilerTreeItem::tog_tree);
    type.Field("panelTemplate", &ProfilerTreeItem::panelTemplate);
}

Ref<GameObject>& ProfilerTreeItem::tree() {
    static Immortal<Ref<GameObject>> panel;
    return *panel;
}

Ref<Text> ProfilerTreeItem::getTextComponent() {
    return tog_tree ? tog_tree->GetGameObject()->GetComponentInChildren<Text>(true) : nullptr;
}

bool ProfilerTreeItem::PanelShown() {
    return tree() && tree()->ActiveSelf();
}

void ProfilerTreeItem::Start() {
    if (!tog_tree) return;
    // The panel may already be open when this item starts. Setting the mark silently keeps
    // OnToggle from closing the menu.
    tog_tree->SetIsOnWithoutNotify(PanelShown());
    tog_tree->onValueChanged.Add({this, &ProfilerTreeItem::OnToggle});
}

void ProfilerTreeItem::Update() {
    // The panel's own close button hides it too; the item's mark follows.
    if (tog_tree && tog_tree->IsOn() != PanelShown()) tog_tree->SetIsOnWithoutNotify(PanelShown());
}

void ProfilerTreeItem::OnToggle(bool on) {
    // The panel takes the screen that the menu's column would cover.
    if (on) {
        if (const Ref<DebugCanvas> menu = GetGameObject()->GetComponentInParent<DebugCanvas>(true)) menu->CloseMenu();
    }
    if (!tree()) {
        // The panel is made the first time it is switched on; switching off before that has
        // nothing to hide.
        if (!on || !panelTemplate) return;
        const Ref<Canvas> canvas = GetGameObject()->GetComponentInParent<Canvas>();
        const Ref<Transform> under = canvas ? canvas->GetTransform() : GetTransform();
        tree() = Instantiate(panelTemplate, under, false);
        // The first sibling is drawn first, so the canvas's other children stay on top of the
        // panel.
        tree()->GetTransform()->SetAsFirstSibling();
    }
    tree()->SetActive(on);
}

}  // namespace qz
