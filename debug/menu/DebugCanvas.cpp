/*
 * Runs the debug menu, whose items are built on opening and destroyed on closing. doSwitch flips
 * DebugModel::IsShown and calls updateState, which shows or hides the parts and then calls
 * buidItems or clearItems. buidItems copies the builtin items, then calls the handlers of a static
 * list, which add entries through the AddDebug methods; these end in AddDebugItem. Code that wants
 * an entry at every opening therefore registers a handler. The shortcut buttons run the numbered
 * actions and have the canvas close the menu while a pop-up opened by one is up.
 */
#include "debug/menu/DebugCanvas.h"

#include "debug/DebugActionMgr.h"
#include "debug/DebugModel.h"
#include "debug/gui/FrameRateView.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Text.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/ui/dialog/UIOverlay.h"
#include "frame/ui/popup/PopManager.h"
#include "runtime/Immortal.h"
#include "runtime/text/Text.h"
#include "widgets/input/pointer/NoBlockPointerHandler.h"

namespace qz {

using namespace engine;

namespace {

// This child marks an item as a sub-menu: getMenuContainer puts entries into it, and
// SubMenuToggles recognises sub-menus by it.
constexpr const char* kSubMenuItems = "itemsContainer";

std::shared_ptr<DebugModel> Model() {
    return InstanceManager::GetModel<DebugModel>();
}

// Searches inactive children too, because the text is looked up before AddDebugItem activates the
// item.
Ref<Text> TextOf(const Ref<GameObject>& item) {
    return item ? item->GetComponentInChildren<Text>(true) : nullptr;
}

}  // namespace

void ItemTemplates::Describe(TypeBuilder<ItemTemplates>& type) {
    type.Field("button", &ItemTemplates::button);
    type.Field("toggle", &ItemTemplates::toggle);
    type.Field("menu", &ItemTemplates::menu);
    type.Field("dropdown", &ItemTemplates::dropdown);
    type.Field("info", &ItemTemplates::info);
}

void BuiltinItem::Describe(TypeBuilder<BuiltinItem>& type) {
    type.Field("path", &BuiltinItem::path);
}

void BuiltinButton::Describe(TypeBuilder<BuiltinButton>& type) {
    type.Field("text", &BuiltinButton::text);
}

void TestShortcut::Describe(TypeBuilder<TestShortcut>& type) {
    type.Field("testReConnectBtn", &TestShortcut::testReConnectBtn);
    type.Field("testSettingBtn", &TestShortcut::testSettingBtn);
    type.Field("checkObjectBtn", &TestShortcut::checkObjectBtn);
    type.Field("checkCacheBtn", &TestShortcut::checkCacheBtn);
    type.Field("ACTION_T1_Btn", &TestShortcut::ACTION_T1_Btn);
    type.Field("ACTION_T2_Btn", &TestShortcut::ACTION_T2_Btn);
    type.Field("ACTION_T3_Btn", &TestShortcut::ACTION_T3_Btn);
    type.Field("ACTION_T4_Btn", &TestShortcut::ACTION_T4_Btn);
}

// The order must match ACTION_TYPE, because the callers turn an index into an action number: index
// 2, checkObjectBtn, stands for ACTION_CheckObject. Buttons that are not set stay in the list as
// null, so that those after them keep their index.
std::vector<Ref<Button>> TestShortcut::Buttons() const {
    return {testReConnectBtn, testSettingBtn, checkObjectBtn, checkCacheBtn,
            ACTION_T1_Btn,    ACTION_T2_Btn,  ACTION_T3_Btn,  ACTION_T4_Btn};
}

void TestShortcut::Start() {
    const std::vector<Ref<Button>> buttons = Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        const auto type = static_cast<ACTION_TYPE>(i);
        buttons[i]->onClick.Add({this, [this, type] {
                                     // Looked up at the click, so an action added or replaced
                                     // after Start is the one that runs.
                                     const Action action = DebugActionMgr::getInstance().getAction(type);
                                     if (!action) return;
                                     const Ref<PopManager> layer = PopManager::OfSystem();
                                     // Counted before the action and compared afterwards, to tell
                                     // whether it opened a pop-up. With one up before and two
                                     // after, the menu makes way until the count is back to one;
                                     // with an unchanged or lower count it stays open.
                                     const int popUps = layer ? layer->GetPoplayoutCount() : 0;
                                     action();
                                     if (!layer || layer->GetPoplayoutCount() <= popUps) return;
                                     if (const Ref<DebugCanvas> canvas =
                                             GetGameObject()->GetComponentInParent<DebugCanvas>(true)) {
                                         canvas->MakeWayWhileShown(popUps);
                                     }
                                 }});
    }
}

void TestShortcut::OnEnable() {
    // The row may open after this frame's updates, and would be drawn with the shortcuts as they were.
    GreyOutThoseWithoutActions();
}

void TestShortcut::Update() {
    GreyOutThoseWithoutActions();
}

// Asks the table afresh at each update, so a button follows addAction and ClearAction without
// being told, and writes the state just where it differs.
void TestShortcut::GreyOutThoseWithoutActions() {
    const std::vector<Ref<Button>> buttons = Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        const bool registered = static_cast<bool>(DebugActionMgr::getInstance().getAction(static_cast<ACTION_TYPE>(i)));
        if (buttons[i]->Interactable() != registered) buttons[i]->SetInteractable(registered);
    }
}

void DebugCanvas::Describe(TypeBuilder<DebugCanvas>& type) {
    type.Field("templates", &DebugCanvas::templates);
    type.Field("consoleTemplate", &DebugCanvas::consoleTemplate);
    type.Field("builtinItems", &DebugCanvas::builtinItems);
    type.Field("itemsContainer", &DebugCanvas::itemsContainer);
    type.Field("click_switch", &DebugCanvas::click_switch);
    type.Field("frameRateView", &DebugCanvas::frameRateView);
    type.Field("testShortcut", &DebugCanvas::testShortcut);
    type.Method("doSwitch", &DebugCanvas::doSwitch);
    type.Method("CloseMenu", &DebugCanvas::CloseMenu);
    type.Method("ToggleLogConsole", &DebugCanvas::ToggleLogConsole);
}

// buidItems holds this lock while the handlers run, so another thread that adds or clears handlers
// waits until the menu is built.
std::recursive_mutex& DebugCanvas::HandlerLock() {
    static Immortal<std::recursive_mutex> lock;
    return *lock;
}

std::vector<DebugCanvas::OpenHandler>& DebugCanvas::openHandlers() {
    static Immortal<std::vector<OpenHandler>> handlers;
    return *handlers;
}

void DebugCanvas::addOpenHandler(OpenHandler handler) {
    const std::scoped_lock lock(HandlerLock());
    openHandlers().push_back(std::move(handler));
}

void DebugCanvas::ClearHandlers(const Type& type) {
    const std::scoped_lock lock(HandlerLock());
    std::vector<OpenHandler>& handlers = openHandlers();
    // Walks from the end, so that erasing an entry does not shift those still to be visited.
    // Handlers without a target object are kept.
    for (std::size_t i = handlers.size(); i-- > 0;) {
        const Ref<Object> target = handlers[i].Target();
        if (target && target->GetType().IsA(type)) handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

int DebugCanvas::HandlerCount() {
    const std::scoped_lock lock(HandlerLock());
    return static_cast<int>(openHandlers().size());
}

void DebugCanvas::Awake() {
    KeepAcrossScenes(GetGameObject());
    // Registered in Awake because Start may already build the menu, which then includes the Log
    // entry.
    addOpenHandler({this, &DebugCanvas::AddOwnItems});
}

void DebugCanvas::Start() {
    if (click_switch) click_switch->AddClickListener({this, &DebugCanvas::doSwitch});
    // Has to come before the two buttons: with the menu closed it runs clearItems, which would
    // destroy them. The first opening then drops them from addonItems without destroying them, so
    // they and their sub-menu outlast later closings.
    updateState();
    AddDebugButton("设置/关闭游戏", {this, &DebugCanvas::CloseFromItem});
    AddDebugButton("设置/启动游戏", {this, &DebugCanvas::CloseFromItem});
}

void DebugCanvas::CloseFromItem() {
    doSwitch();
    // doSwitch does nothing outside debug mode, so the tip depends on the state after the call and
    // not on the click.
    if (!IsShown()) UIOverlay::Instance().ShowCommonTips(kClosedTip);
}

void DebugCanvas::CloseMenu() {
    if (IsShown()) doSwitch();
}

void DebugCanvas::MakeWayWhileShown(int popUps) {
    if (!IsShown()) return;
    // Closing comes first: it goes through doSwitch, which resets makingWayAbove_, so a count
    // stored earlier would be lost and the menu would not come back. A menu that was closed
    // already returns above and is not opened later.
    CloseMenu();
    makingWayAbove_ = popUps;
}

void DebugCanvas::Update() {
    if (!makingWayAbove_) return;
    const Ref<PopManager> layer = PopManager::OfSystem();
    // If the menu made way above one pop-up, it stays closed at two and returns at one. A missing
    // layer counts as no pop-ups left.
    if (layer && layer->GetPoplayoutCount() > *makingWayAbove_) return;
    makingWayAbove_.reset();
    // The state is checked because doSwitch toggles: if the menu has been marked as shown in the
    // meantime, the call would close it.
    if (!IsShown()) doSwitch();
}

void DebugCanvas::AddOwnItems(DebugCanvas& canvas) {
    canvas.AddDebugButton("Log", {&canvas, &DebugCanvas::ToggleLogConsole});
}

void DebugCanvas::ToggleLogConsole() {
    Ref<Transform> console = GetTransform()->Find(kLogConsoleName);
    if (!console && consoleTemplate) {
        const Ref<GameObject> made = Instantiate(consoleTemplate, GetTransform(), false);
        // The next call finds the console by this name; without it every click would make another
        // one.
        made->SetName(kLogConsoleName);
        console = made->GetTransform();
        console->SetLocalScale({1, 1, 1});
        console->SetLocalRotation({});
        if (const Ref<RectTransform> rect = made->GetRectTransform()) {
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetOffsets({0, 0}, {0, 0});
            rect->SetAnchoredPosition3D({0, 0, 0});
        } else {
            console->SetLocalPosition({0, 0, 0});
        }
    }
    if (console) console->GetGameObject()->SendMessage("ToggleVisible");
}

bool DebugCanvas::IsShown() const {
    return Model()->IsShown;
}

void DebugCanvas::doSwitch() {
    const auto model = Model();
    if (!model->IsDebug()) return;
    // Whoever works the switch decides from now on.
    makingWayAbove_.reset();
    // The model is changed first, since updateState reads the state from it.
    model->IsShown = !model->IsShown;
    updateState();
}

// Meant for a change of state: called again while the menu is shown, it would build a second set
// of items beside the first.
void DebugCanvas::updateState() {
    const bool shown = IsShown();
    // A sub-menu that outlives the menu opens collapsed next time.
    if (!shown) {
        // SetIsOn notifies, so the listener from getMenuContainer hides the sub-menu's container
        // as well.
        for (const Ref<Toggle>& menu : SubMenuToggles()) menu->SetIsOn(false);
    }
    if (frameRateView) frameRateView->GetGameObject()->SetActive(shown);
    if (itemsContainer) itemsContainer->GetGameObject()->SetActive(shown);
    if (testShortcut) testShortcut->GetGameObject()->SetActive(shown);
    if (shown) {
        buidItems();
    } else {
        clearItems();
    }
}

// The copy starts directly under the main column; AddDebugItem moves it if its path names a
// sub-menu.
Ref<GameObject> DebugCanvas::MakeItem(const Ref<GameObject>& itemTemplate) {
    if (!itemTemplate) throw InvalidOperationException("The debug menu has no template for this kind of item");
    return Instantiate(itemTemplate, itemsContainer, false);
}

Ref<Button> DebugCanvas::AddDebugButton(const std::string& path, Action action) {
    const Ref<GameObject> item = MakeItem(templates ? templates->button : nullptr);
    const Ref<Button> button = item->GetComponent<Button>();
    button->onClick.Add(std::move(action));
    AddDebugItem(path, item, TextOf(item));
    return button;
}

Ref<Toggle> DebugCanvas::AddDebugToggle(const std::string& path, bool on, Delegate<void(bool)> action) {
    const Ref<GameObject> item = MakeItem(templates ? templates->toggle : nullptr);
    const Ref<Toggle> toggle = item->GetComponent<Toggle>();
    // Set silently and before the action is attached, so that building the menu does not run the
    // action.
    toggle->SetIsOnWithoutNotify(on);
    toggle->onValueChanged.Add(std::move(action));
    AddDebugItem(path, item, TextOf(item));
    return toggle;
}

Ref<Dropdown> DebugCanvas::AddDebugDropdown(const std::string& path, const std::string& items, int currentIndex,
                                            Delegate<void(int)> action) {
    const Ref<GameObject> item = MakeItem(templates ? templates->dropdown : nullptr);
    const Ref<Dropdown> dropdown = item->GetComponent<Dropdown>();
    dropdown->ClearOptions();
    // "Low;Mid;High" with index 1 starts on Mid.
    dropdown->AddOptions(Split(items, ";"));
    dropdown->SetValueWithoutNotify(currentIndex);
    dropdown->onValueChanged.Add(std::move(action));
    // Writes the entry's name into the caption, and so must follow the setting of the value.
    AddDebugItem(path, item, dropdown->captionText);
    return dropdown;
}

Ref<Button> DebugCanvas::AddDebugInfo(const std::string& path, Delegate<std::string()> infoFunc,
                                      float /*updateInterval*/) {
    const Ref<GameObject> item = MakeItem(templates ? templates->button : nullptr);
    // Taken before the info panel goes in, so that the search cannot return the panel's text
    // instead.
    const Ref<Text> label = TextOf(item);
    // MakeItem has thrown already if templates is null, so it can be used here without a test.
    const Ref<GameObject> panel = Instantiate(templates->info, item->GetTransform(), false);
    const Ref<Text> infoText = TextOf(panel);
    const auto show = [infoText, infoFunc] {
        if (infoText && infoFunc) infoText->SetText(infoFunc());
    };
    // Fills the panel once now; after that the text is asked for again at each click on the item.
    show();
    const Ref<Button> button = item->GetComponent<Button>();
    button->onClick.Add({button, show});
    AddDebugItem(path, item, label);
    return button;
}

void DebugCanvas::AddDebugItem(const std::string& path, const Ref<GameObject>& item, const Ref<Text>& text) {
    // "Log" has one part and goes into the main column, while "设置/关闭游戏" becomes the item "关闭游戏" in
    // the sub-menu "设置". The name and the place are set before the item is activated.
    const std::vector<std::string> parts = Split(path, "/");
    const std::string& name = parts.size() == 1 ? path : parts[1];
    const Ref<Transform> container = parts.size() == 1 ? itemsContainer : getMenuContainer(parts[0]);
    item->SetName(name);
    if (text) text->SetText(name);
    item->GetTransform()->SetParent(container, false);
    addonItems.push_back(item);
    item->SetActive(true);
}

Ref<Transform> DebugCanvas::getMenuContainer(const std::string& name) {
    // Entries with the same first part share one sub-menu. A remembered container counts just as
    // long as its reference still holds; otherwise a new sub-menu is made and replaces it.
    if (const Ref<Transform>* known = menuContainers.Find(name); known && *known) return *known;
    const Ref<GameObject> menu = MakeItem(templates ? templates->menu : nullptr);
    const Ref<Toggle> toggle = menu->GetComponent<Toggle>();
    if (const Ref<Text> label = TextOf(menu)) label->SetText(name);
    const Ref<Transform> container = menu->GetTransform()->Find(kSubMenuItems);
    if (!container) throw InvalidOperationException("The debug menu's sub-menu template has no \"itemsContainer\"");
    // Toggle and container are both set to closed by hand, because the listener that keeps them in
    // step is not attached yet.
    toggle->SetIsOnWithoutNotify(false);
    container->GetGameObject()->SetActive(false);
    toggle->onValueChanged.Add({container, [container](bool on) { container->GetGameObject()->SetActive(on); }});
    toggle->onValueChanged.Add({this, [this, toggle](bool on) { OnSubMenu(toggle, on); }});
    menu->SetName(name);
    menu->GetTransform()->SetParent(itemsContainer, false);
    // Listed like an item, so that clearItems destroys the sub-menu too.
    addonItems.push_back(menu);
    menu->SetActive(true);
    menuContainers.Set(name, container);
    return container;
}

std::vector<Ref<Toggle>> DebugCanvas::SubMenuToggles() const {
    std::vector<Ref<Toggle>> menus;
    if (!itemsContainer) return menus;
    // Goes through the children and not menuContainers, because clearItems empties that map while
    // a sub-menu made in Start can live on.
    for (int i = 0; i < itemsContainer->ChildCount(); ++i) {
        const Ref<Transform> child = itemsContainer->GetChild(i);
        if (!child->Find(kSubMenuItems)) continue;
        if (const Ref<Toggle> toggle = child->GetGameObject()->GetComponent<Toggle>()) menus.push_back(toggle);
    }
    return menus;
}

void DebugCanvas::OnSubMenu(const Ref<Toggle>& menu, bool on) {
    // One sub-menu open at a time: they all open at the same place beside the column, so a second would cover the
    // first (and any drop-down list open in it, which closes with it).
    if (!on) return;
    for (const Ref<Toggle>& other : SubMenuToggles()) {
        // This notifies OnSubMenu again with on = false, which returns at once, so the calls do
        // not go round in circles.
        if (other != menu && other->IsOn()) other->SetIsOn(false);
    }
}

void DebugCanvas::buidItems() {
    // Forgets the old items without destroying them, which is the task of clearItems.
    addonItems.clear();
    if (builtinItems) {
        for (const Ref<BuiltinItem>& builtin : builtinItems->GetComponentsInChildren<BuiltinItem>(true)) {
            const Ref<GameObject> copy = Instantiate(builtin->GetGameObject(), itemsContainer, false);
            const Ref<BuiltinItem> item = copy->GetComponent<BuiltinItem>();
            AddDebugItem(item->path, copy, item->getTextComponent());
        }
    }
    // A handler may add handlers, so the list is walked from a copy; the lock is recursive for the same reason.
    const std::scoped_lock lock(HandlerLock());
    const std::vector<OpenHandler> handlers = openHandlers();
    // A handler added during this walk first runs at the next opening, and one removed during it
    // still runs this time.
    for (const OpenHandler& handler : handlers) handler(*this);
}

void DebugCanvas::clearItems() {
    menuContainers.Clear();
    // The list is emptied before anything is destroyed, and items that are already gone are
    // skipped.
    for (const Ref<GameObject>& item : std::exchange(addonItems, {})) {
        if (item) Destroy(item);
    }
}

// Takes the objects without a parent and drops those that a scene lists among its roots; what
// remains belongs to no listed scene. Each candidate is searched for in the whole list of roots,
// so the cost grows with the product of both counts.
std::vector<Ref<GameObject>> DebugCanvas::GetPersistentRoots() {
    std::vector<Ref<GameObject>> roots;
    std::vector<Ref<GameObject>> sceneRoots;
    for (const Ref<Scene>& scene : Scene::All()) {
        for (const Ref<GameObject>& root : scene->Roots()) sceneRoots.push_back(root);
    }
    for (const Ref<GameObject>& object : GameObject::All()) {
        if (object->GetTransform()->Parent()) continue;
        if (std::find(sceneRoots.begin(), sceneRoots.end(), object) != sceneRoots.end()) continue;
        roots.push_back(object);
    }
    return roots;
}

}  // namespace qz
