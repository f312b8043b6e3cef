/*
 * Keeps a list of toggles and a list of panels in step by index and shows the panels whose toggles
 * are on. Awake fills both lists from the children of two container objects, and Start subscribes
 * to the toggles; AddTab and RemoveTab change the lists later. Each change of a toggle leads to
 * OnToggleValueChanged, which goes over all the panels again instead of tracking which one
 * changed.
 */
#include "widgets/tabs/Tab.h"

#include <algorithm>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "frame/core/scene/GameObjectList.h"

namespace qz {

using namespace engine;

void Tab::Describe(TypeBuilder<Tab>& type) {
    type.Field("usingTransparency", &Tab::usingTransparency);
    type.Method("AddTab", &Tab::AddTab);
    type.Method("OnToggleValueChanged", &Tab::OnToggleValueChanged);
    type.Method("HideToggle", &Tab::HideToggle);
}

void Tab::Awake() {
    QZBehaviour::Awake();
    toggleList.clear();
    panelList.clear();
    if (const Ref<GameObjectList> list = GetComponent<GameObjectList>()) {
        const auto& listed = list->GameObjectLst;
        // Entries of the list replace groups that were already set; a shorter list leaves the
        // others as they are.
        if (listed.size() > 0) toggleGroup = listed[0];
        if (listed.size() > 1) panelGroup = listed[1];
    }
    if (toggleGroup) {
        for (const Ref<Transform>& child : std::vector(toggleGroup->GetTransform()->Children())) {
            const Ref<Toggle> toggle = child->GetComponent<Toggle>();
            // Children without a Toggle take no index, while each child of the panel container
            // does. With children toggle, divider, toggle, the second toggle is paired with panel
            // 1, not 2.
            if (!toggle) continue;
            toggleList.push_back(toggle);
            const auto texts = child->GetComponentsInChildren<Text>(true);
            if (texts.size() != 2) continue;
            // The second label is the look of the selected tab.
            const Ref<GameObject> onLook = texts[1]->GetGameObject();
            onLook->SetActive(toggle->IsOn());
            // The handler holds its own reference to the label and tests it on each call, because
            // the label may be gone while the toggle lives on.
            toggle->onValueChanged += [onLook](bool on) {
                if (onLook) onLook->SetActive(on);
            };
        }
    }
    if (panelGroup) {
        for (const Ref<Transform>& child : panelGroup->GetTransform()->Children()) {
            panelList.push_back(child->GetGameObject());
        }
    }
}

void Tab::Start() {
    for (const Ref<Toggle>& toggle : toggleList) Listen(toggle);
}

void Tab::Listen(const Ref<Toggle>& toggle) {
    if (!toggle) return;
    const Delegate<void(bool)> handler{this, &Tab::OnToggleValueChanged};
    // Removing the handler before adding it keeps it subscribed once, for example when AddTab ran
    // before Start, which then listens to the same toggle again.
    toggle->onValueChanged -= handler;
    toggle->onValueChanged += handler;
}

void Tab::AddTab(const Ref<Toggle>& toggle, const Ref<GameObject>& panel) {
    Listen(toggle);
    // Both lists grow together even if one argument is null, which keeps later pairs aligned when
    // the lists were of equal length. The panel's visibility changes only with the next toggle
    // event.
    toggleList.push_back(toggle);
    panelList.push_back(panel);
}

void Tab::RemoveTab(const Ref<Toggle>& toggle) {
    const auto found = std::ranges::find(toggleList, toggle);
    if (found == toggleList.end()) return Console::Error("Tab :: RemoveTab(Toggle toggle) : (index < 0)");
    RemoveAt(static_cast<int>(found - toggleList.begin()));
}

void Tab::RemoveTab(const Ref<GameObject>& panel) {
    const auto found = std::ranges::find(panelList, panel);
    if (found == panelList.end()) return Console::Error("Tab :: RemoveTab(GameObject panel) : (index < 0)");
    RemoveAt(static_cast<int>(found - panelList.begin()));
}

void Tab::RemoveAt(int index) {
    if (const Ref<Toggle> toggle = At(toggleList, index)) toggle->onValueChanged.Clear();
    if (index < CountOf(toggleList)) toggleList.erase(toggleList.begin() + index);
    // Erasing the same index from both lists moves the later pairs down together: after removing
    // 1, the former pair 2 is pair 1.
    if (index < CountOf(panelList)) panelList.erase(panelList.begin() + index);
}

void Tab::OnToggleValueChanged(bool check) {
    StopAllCoroutines();
    for (int i = 0; i < CountOf(panelList); ++i) {
        const Ref<GameObject> panel = panelList[i];
        if (!panel) continue;
        // A panel with no toggle at its index counts as off and is hidden.
        const Ref<Toggle> toggle = i < CountOf(toggleList) ? toggleList[i] : nullptr;
        const bool on = toggle && toggle->IsOn();
        if (usingTransparency) {
            if (!panel->ActiveSelf()) panel->SetActive(true);
            const Ref<CanvasGroup> group = panel->GetOrAddComponent<CanvasGroup>();
            group->SetAlpha(on ? 1 : 0);
            group->SetBlocksRaycasts(on);
        } else {
            // Undoes what the transparent mode may have left on the panel; otherwise one faded to
            // alpha 0 would stay invisible after being activated.
            if (const Ref<CanvasGroup> group = panel->GetComponent<CanvasGroup>()) {
                group->SetAlpha(1);
                group->SetBlocksRaycasts(true);
            }
            panel->SetActive(on);
        }
        // A move from one tab to another can bring two events, one off and one on; testing check
        // keeps the off event from reporting the panel.
        if (on && check) _tabClickCallBack(panel);
    }
}

void Tab::HideToggle(int index) {
    // Only the button disappears: the toggle keeps its place in the list, its state and its panel.
    if (index < 0 || index >= CountOf(toggleList) || !toggleList[index]) return;
    toggleList[index]->GetGameObject()->SetActive(false);
}

}  // namespace qz
