/*
 * Turns a descriptor into a panel component on a container object. AddPanel supplies the container
 * when the caller has none, and ShowPanel adds the component, registers the listeners and picks
 * the LoadPanel overload that fits the descriptor. Initialize has to set the root before
 * ClearAllPanel is called.
 */
#include "frame/ui/panel/PanelManager.h"

#include "frame/core/scene/TransformExtensions.h"

namespace qz {

using namespace engine;

Ref<GameObject> PanelManager::CreateContainer(std::string name, const Ref<Transform>& parent) {
    const Ref<GameObject> container = GameObject::Create(std::move(name), parent);
    TransformExtension::AnchorToCorners(container->AddComponent<RectTransform>());
    return container;
}

Ref<UIPanel> PanelManager::AddPanel(const Type& uiPanelType, const Descriptor& panelDesc, Ref<GameObject> panelGo) {
    // Without a descriptor the container is named after the panel type; a descriptor that holds a
    // template directly has no name to give.
    if (!panelGo) panelGo = CreateContainer(panelDesc ? panelDesc->Name.value_or("") : uiPanelType.Name(), uiRoot_);
    return ShowPanel(uiPanelType, panelDesc, panelGo);
}

Ref<UIPanel> PanelManager::ShowPanel(const Type& uiPanelType, const Descriptor& panelDesc,
                                     const Ref<GameObject>& panelGo, UIPanel::LoadedListener loadedNotify,
                                     Action loadedErrorNotify) {
    if (!panelGo || !uiPanelType.IsA(TypeOf<UIPanel>())) return nullptr;
    const Ref<UIPanel> panel = Cast<UIPanel>(GameObjectExtensions::GetOrAddComponent(panelGo, uiPanelType));
    if (!panel) return nullptr;

    // Listeners must be in place before LoadPanel, which can report a missing template before it
    // returns.
    panel->AddLoadedNotify(std::move(loadedNotify));
    panel->AddLoadedErrorNotify(std::move(loadedErrorNotify));
    if (!panelDesc) {
        panel->LoadPanel(std::nullopt, std::nullopt, nullptr, {});
    } else if (panelDesc->PanelPrefab) {
        panel->LoadPanel(panelDesc->PanelPrefab, panelDesc->ViewType, panelDesc->ViewParam);
    } else {
        panel->LoadPanel(panelDesc->Path, panelDesc->Name, panelDesc->ViewType, panelDesc->ViewParam);
    }
    return panel;
}

Ref<UIPanel> PanelManager::ShowScreenPanelByType(const Descriptor& panelDesc, const Type& uiPanelType) {
    // Checked before the old panel is destroyed, so a wrong type leaves it on screen.
    if (!uiPanelType.IsA(TypeOf<UIPanel>())) return nullptr;
    if (_ScreenPanel) Destroy(_ScreenPanel->GetGameObject());
    _ScreenPanel = AddPanel(uiPanelType, panelDesc, nullptr);
    // Siblings are drawn in order, so the first lies beneath the rest.
    if (_ScreenPanel) _ScreenPanel->GetTransform()->SetAsFirstSibling();
    return _ScreenPanel;
}

void PanelManager::ClearAllPanel() {
    // The screen panel's container is among these children; the root itself stays.
    for (const Ref<Transform>& child : uiRoot_->Children()) Destroy(child->GetGameObject());
}

}  // namespace qz
