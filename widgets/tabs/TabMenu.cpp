/*
 * Tracks the selected item in a strip of buttons and tells listeners the current and the previous
 * item. Init gathers the items and hooks up their buttons; a click goes through OnClickTab to
 * SelectTab, which changes the selection and raises the event. RemoveAllItems returns the menu to
 * its state before Init, so new items need another Init to be picked up.
 */
#include "widgets/tabs/TabMenu.h"

#include <algorithm>

#include "engine/ui/events/EventSystem.h"

namespace qz {

using namespace engine;

void MenuItem::Describe(TypeBuilder<MenuItem>& type) {
    type.Method("Init", &MenuItem::Init);
}

void MenuItem::Init() {
    Btn = GetComponent<Button>();
}

void TabMenu::Describe(TypeBuilder<TabMenu>& type) {
    type.Field("SelectIndex", &TabMenu::SelectIndex);
    type.Method("Init", &TabMenu::Init);
    type.Method("SelectTab", &TabMenu::SelectTab);
    type.Method("RemoveAllItems", &TabMenu::RemoveAllItems);
    type.Method("OnClickTab", &TabMenu::OnClickTab);
}

void TabMenu::Init() {
    if (_isInit) return;
    // Set before the event below is raised, so a listener that calls Init again returns at once.
    _isInit = true;
    for (const Ref<MenuItem>& item : GetComponentsInChildren<MenuItem>()) {
        // The search includes the menu's own object, which must not become one of its own items.
        if (item->GetGameObject() != GetGameObject()) _items.push_back(item);
    }
    for (int i = 0; i < CountOf(_items); ++i) {
        const Ref<MenuItem> item = _items[i];
        if (!item) continue;
        item->Init();
        if (item->Btn) item->Btn->onClick += {this, &TabMenu::OnClickTab};
        if (i != SelectIndex) continue;
        _prev = std::exchange(_cur, item);
        onClickItem(*this, _cur, _prev);
    }
}

Ref<MenuItem> TabMenu::AddMenuItem(const Ref<MenuItem>& itemTemplate) {
    const Ref<GameObject> copy = Instantiate(itemTemplate->GetGameObject(), GetTransform());
    copy->SetActive(true);
    return copy->GetComponent<MenuItem>();
}

void TabMenu::RemoveAllItems() {
    for (const Ref<MenuItem>& item : std::exchange(_items, {})) {
        if (!item) continue;
        // Detached first, so an Init straight afterwards doesn't collect it again, even if the
        // destruction takes effect later.
        item->GetTransform()->SetParent(nullptr);
        Destroy(item->GetGameObject());
    }
    SelectIndex = 0;
    _cur = nullptr;
    _prev = nullptr;
    _isInit = false;
}

void TabMenu::SelectTab(int idx) {
    // The lookup precedes the assignments, so a bad index throws while the selection is still
    // intact.
    const Ref<MenuItem> item = At(_items, idx);
    SelectIndex = idx;
    _prev = std::exchange(_cur, item);
    onClickItem(*this, _cur, _prev);
}

void TabMenu::OnClickTab() {
    const Ref<EventSystem> events = EventSystem::Current();
    // The click handler receives no argument, so the clicked item is found through the event
    // system's selected object.
    const Ref<GameObject> selected = events ? events->CurrentSelectedGameObject() : nullptr;
    if (!selected) return;
    const auto found = std::ranges::find_if(
        _items, [&](const Ref<MenuItem>& item) { return item && item->GetGameObject() == selected; });
    if (found == _items.end()) return;
    const int index = static_cast<int>(found - _items.begin());
    // A click on the current item reports nothing, whereas a direct SelectTab with the same index
    // does, with current and previous the same.
    if (index != SelectIndex) SelectTab(index);
}

}  // namespace qz
