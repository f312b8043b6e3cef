#pragma once

#include <mutex>

#include "engine/scene/GameObject.h"
#include "runtime/OrderedMap.h"

namespace qz {

namespace engine {
class Button;
class Dropdown;
class Text;
class Toggle;
}  // namespace engine

class DebugCanvas;
class FrameRateView;
class NoBlockClickHandler;

/// The templates from which the debug menu's items are made. A `menu` is a toggle whose child "itemsContainer" holds
/// the items of its sub-menu; an `info` is an image with a text child.
class ItemTemplates : public engine::Script {
    QZ_TYPE(ItemTemplates, engine::Script, "QZDebug.ItemTemplates")

public:
    static void Describe(TypeBuilder<ItemTemplates>& type);

    Ref<engine::GameObject> button;
    Ref<engine::GameObject> toggle;
    Ref<engine::GameObject> menu;
    Ref<engine::GameObject> dropdown;
    Ref<engine::GameObject> info;
};

/// An item that the debug menu copies from its built-in set each time it opens, under `path`.
class BuiltinItem : public engine::Script {
    QZ_TYPE(BuiltinItem, engine::Script, "QZDebug.BuiltinItem")

public:
    static void Describe(TypeBuilder<BuiltinItem>& type);

    /// The text that shows the item's name.
    virtual Ref<engine::Text> getTextComponent() = 0;

    std::string path;
};

/// A built-in button whose clicks are authored in the overlay.
class BuiltinButton : public BuiltinItem {
    QZ_TYPE(BuiltinButton, BuiltinItem, "QZDebug.BuiltinButton")

public:
    static void Describe(TypeBuilder<BuiltinButton>& type);

    Ref<engine::Text> getTextComponent() override { return text; }

    Ref<engine::Text> text;
};

/// The row of shortcut buttons, each running the numbered debug action of its place.
class TestShortcut : public engine::Script {
    QZ_TYPE(TestShortcut, engine::Script, "QZDebug.TestShortcut")

public:
    static void Describe(TypeBuilder<TestShortcut>& type);

    /// In the order of the actions that they run.
    std::vector<Ref<engine::Button>> Buttons() const;

    Ref<engine::Button> testReConnectBtn;
    Ref<engine::Button> testSettingBtn;
    Ref<engine::Button> checkObjectBtn;
    Ref<engine::Button> checkCacheBtn;
    Ref<engine::Button> ACTION_T1_Btn;
    Ref<engine::Button> ACTION_T2_Btn;
    Ref<engine::Button> ACTION_T3_Btn;
    Ref<engine::Button> ACTION_T4_Btn;

protected:
    void Start() override;
    /// A shortcut without an action does nothing, and shows it by being greyed out, from the row's first frame on.
    void OnEnable() override;
    void Update() override;

private:
    void GreyOutThoseWithoutActions();
};

/// The debug overlay: an invisible switch area that opens and closes the menu of debug items, the frame-rate view and
/// the shortcut row. Its items are made afresh each time the menu opens, first the built-in ones and then those of
/// every open handler, and destroyed when it closes. It opens only while the debug model allows debugging.
class DebugCanvas : public engine::Script {
    QZ_TYPE(DebugCanvas, engine::Script, "QZDebug.DebugCanvas")

public:
    using OpenHandler = Delegate<void(DebugCanvas&)>;

    /// The object name of the log console under the overlay.
    static constexpr const char* kLogConsoleName = "LogConsole";

    static void Describe(TypeBuilder<DebugCanvas>& type);

    /// Any thread. No check for duplicates.
    static void addOpenHandler(OpenHandler handler);
    /// Any thread: removes every handler bound to an instance of `type`.
    static void ClearHandlers(const Type& type);
    static int HandlerCount();

    /// A path "menu/item" puts the item into that sub-menu, made when it is missing; further parts are ignored.
    Ref<engine::Button> AddDebugButton(const std::string& path, Action action);
    /// Set to `on` without calling `action`.
    Ref<engine::Toggle> AddDebugToggle(const std::string& path, bool on, Delegate<void(bool)> action);
    /// `items` are the options separated by ';'.
    Ref<engine::Dropdown> AddDebugDropdown(const std::string& path, const std::string& items, int currentIndex,
                                           Delegate<void(int)> action);
    /// A button over a panel that shows `infoFunc()` now and after every click. `updateInterval` is not used.
    Ref<engine::Button> AddDebugInfo(const std::string& path, Delegate<std::string()> infoFunc,
                                     float updateInterval = 0);
    void AddDebugItem(const std::string& path, const Ref<engine::GameObject>& item, const Ref<engine::Text>& text);

    /// The objects kept across scene changes that have no parent.
    static std::vector<Ref<engine::GameObject>> GetPersistentRoots();

    /// Opens or closes the menu, while debugging is allowed.
    void doSwitch();
    /// Closes the menu when it is open, so that what a debug tool shows next is not hidden behind it.
    void CloseMenu();
    /// Closes the menu while the system layer holds more than `popUps` pop-ups, and opens it again once they are
    /// gone: what a shortcut shows there lies below the overlay, and the menu stays the developer's tool meanwhile.
    void MakeWayWhileShown(int popUps);
    /// Shown when the menu is closed from one of its own items.
    static constexpr const char* kClosedTip = "调试菜单已关闭，双击左上角可再次打开";
    void updateState();
    bool IsShown() const;
    /// Shows or hides the log console, made on first use.
    void ToggleLogConsole();

    Ref<ItemTemplates> templates;
    Ref<engine::GameObject> consoleTemplate;
    Ref<engine::GameObject> builtinItems;
    Ref<engine::Transform> itemsContainer;
    Ref<NoBlockClickHandler> click_switch;
    Ref<FrameRateView> frameRateView;
    Ref<TestShortcut> testShortcut;

    /// What was added since the menu last opened.
    std::vector<Ref<engine::GameObject>> addonItems;
    OrderedMap<std::string, Ref<engine::Transform>> menuContainers;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static std::recursive_mutex& HandlerLock();
    static std::vector<OpenHandler>& openHandlers();

    void AddOwnItems(DebugCanvas& canvas);
    void CloseFromItem();
    /// The sub-menus' toggles at the top of the menu, the lasting ones included.
    std::vector<Ref<engine::Toggle>> SubMenuToggles() const;
    void OnSubMenu(const Ref<engine::Toggle>& menu, bool on);
    Ref<engine::Transform> getMenuContainer(const std::string& name);
    void buidItems();
    void clearItems();
    Ref<engine::GameObject> MakeItem(const Ref<engine::GameObject>& itemTemplate);

    /// While the menu makes way: the number of the system layer's pop-ups that it waits to fall back to.
    std::optional<int> makingWayAbove_;
};

}  // namespace qz
