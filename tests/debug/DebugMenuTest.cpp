/*
 * Drives the debug overlay as a tester would, by taps and typed text, and checks what the menu,
 * its panels and the shared models show afterwards. Nearly every test enters debug mode first and
 * then works the switch, which opens a closed menu and closes an open one, so two taps in a row
 * rebuild the items. Items are made by open handlers, while the scene tree, the console, the
 * blinker and the registered actions outlive an opening. An item therefore has to read its state
 * from them each time it is made.
 */
#include "client/app/AppClientController.h"
#include "client/config/ConfigModel.h"
#include "debug/DebugActionMgr.h"
#include "debug/DebugController.h"
#include "debug/DebugModel.h"
#include "debug/gui/FrameRateView.h"
#include "debug/log/DebugLogView.h"
#include "debug/menu/DebugCanvas.h"
#include "debug/profiler/CanvasChecker.h"
#include "debug/profiler/ProfilerItems.h"
#include "debug/tree/ProfilerSceneTree.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/console/LogConsole.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Text.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/core/scene/GameObjectList.h"
#include "frame/ui/dialog/DialogUtils.h"
#include "frame/ui/dialog/UIOverlay.h"
#include "frame/ui/popup/PopManager.h"
#include "frame/ui/screen/SpecialScreenAdapter.h"
#include "runtime/text/Format.h"
#include "tests/debug/DebugOverlay.h"
#include "widgets/tips/ToolTip.h"

namespace qz::test {
namespace {

using namespace engine;

using DebugMenu = DebugOverlay;

/// The least font size, in the screen's pixels, that a phone held at arm's length shows legibly.
constexpr float kReadablePixels = 20;

TEST_F(DebugMenu, OpensOnlyInDebugModeAndMakesItsItemsAfreshEachTime) {
    // The client's setting action neither shows the overlay nor opens the menu outside debug mode.
    DebugActionMgr::getInstance().getAction(ACTION_TYPE::ACTION_SHOW_TEST_SETTING_DAILOG)();
    EXPECT_FALSE(canvas->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(model->IsShown);

    // Turning the profiler on is not enough: the switch must still refuse to open the menu outside
    // debug mode.
    system->EnableProfiler(true);
    Step();
    TapSwitch();
    EXPECT_FALSE(model->IsShown);
    EXPECT_FALSE(canvas->itemsContainer->GetGameObject()->ActiveSelf());

    // This has to be set before the menu opens, because the server list takes its selected entry
    // from it: the third option, index 2.
    InstanceManager::GetModel<ConfigModel>()->curServerType = "Evn_TEST_SERVER";
    int opened = 0;
    // Counts openings. Handlers run once for each opening and not on closing, so the count reaches
    // 2 after open, close, open.
    DebugCanvas::addOpenHandler([&opened](DebugCanvas&) { ++opened; });
    EnterDebugMode();
    TapSwitch();
    ASSERT_TRUE(model->IsShown);
    EXPECT_TRUE(canvas->frameRateView->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(canvas->testShortcut->GetGameObject()->ActiveSelf());
    // The overlay's own adapter, which keeps the menu's column below a notch, brings the screen toggles.
    EXPECT_THAT(TopItems(), testing::ElementsAre("设置", "Overdraw", "Canvas重建", "场景树", "日志文件", "Log",
                                                 "检查更新", "测试安卓重启", "服务器环境", "适配"));
    // The list sits in a sub-menu of the same name, hence the repeated path.
    const Ref<Dropdown> servers = Item("服务器环境/itemsContainer/服务器环境")->GetComponent<Dropdown>();
    ASSERT_TRUE(servers);
    EXPECT_EQ(servers->Options().size(), 5u);
    EXPECT_EQ(servers->Options()[2].text, "测试环境");
    EXPECT_EQ(servers->GetValue(), 2);
    EXPECT_EQ(opened, 1);

    // Closing destroys what the opening made; the start buttons and their sub-menu stay.
    const Ref<GameObject> log = Item("Log");
    // The reference does not keep the object alive and turns false once it is destroyed, which
    // tells destruction apart from mere hiding.
    TapSwitch();
    EXPECT_FALSE(model->IsShown);
    EXPECT_FALSE(log);
    TapSwitch();
    EXPECT_EQ(opened, 2);
    EXPECT_THAT(TopItems(), testing::ElementsAre("设置", "Overdraw", "Canvas重建", "场景树", "日志文件", "Log",
                                                 "检查更新", "测试安卓重启", "服务器环境", "适配"));

    // An item in a collapsed sub-menu cannot be tapped, so its parent is opened first.
    Expand("设置");
    user.Tap(Item("设置/itemsContainer/关闭游戏"));
    EXPECT_FALSE(model->IsShown);
    EXPECT_FALSE(canvas->itemsContainer->GetGameObject()->ActiveSelf());
}

TEST_F(DebugMenu, PutsItemsIntoSubMenusByTheirPath) {
    std::vector<std::string> calls;
    DebugCanvas::addOpenHandler([&calls](DebugCanvas& menu) {
        // Just two levels count: "a" becomes the sub-menu and "b" the item and its label. The
        // third part shows up in neither.
        menu.AddDebugButton("a/b/c", [&calls] { calls.push_back("b"); });
        menu.AddDebugToggle("m/on", true, [&calls](bool on) { calls.push_back(on ? "on" : "off"); });
        // The options are separated by semicolons, and 2 is the index selected at the start.
        menu.AddDebugDropdown("m/three", "x;y;z", 2, [&calls](int index) { calls.push_back(ToText(index)); });
        // Empty text still makes one blank option, and a null handler is accepted.
        menu.AddDebugDropdown("m/none", "", 0, nullptr);
        int shown = 0;
        // The counter is a copy kept inside the handler, so it grows with every call and reveals
        // how often the text was asked for.
        menu.AddDebugInfo("m/info", [shown]() mutable { return Format("shown {0}", ++shown); });
    });
    EnterDebugMode();
    TapSwitch();

    // Four items name "m" as their parent, and all of them must share one sub-menu instead of each
    // bringing its own.
    int subMenus = 0;
    for (const std::string& name : TopItems()) subMenus += name == "m" ? 1 : 0;
    EXPECT_EQ(subMenus, 1);
    ASSERT_TRUE(Item("a/itemsContainer/b"));
    EXPECT_EQ(Item("a/itemsContainer/b")->GetComponentInChildren<Text>()->GetText(), "b");
    const Ref<Toggle> toggle = Item("m/itemsContainer/on")->GetComponent<Toggle>();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(Item("m/itemsContainer/three")->GetComponent<Dropdown>()->Options().size(), 3u);
    EXPECT_EQ(Item("m/itemsContainer/three")->GetComponent<Dropdown>()->GetValue(), 2);
    ASSERT_EQ(Item("m/itemsContainer/none")->GetComponent<Dropdown>()->Options().size(), 1u);
    EXPECT_EQ(Item("m/itemsContainer/none")->GetComponent<Dropdown>()->Options()[0].text, "");
    // Setting the initial values, on for the toggle and 2 for the list, must not call the
    // handlers.
    EXPECT_TRUE(calls.empty());

    Expand("a");
    user.Tap(Item("a/itemsContainer/b"));
    Expand("m");
    user.Tap(toggle);
    const Ref<GameObject> info = Item("m/itemsContainer/info");
    // The value's text is looked up afresh on each use, under the second child of the item.
    const auto infoText = [&] {
        return info->GetTransform()->GetChild(1)->GetGameObject()->GetComponentInChildren<Text>();
    };
    EXPECT_EQ(infoText()->GetText(), "shown 1");
    // A tap asks the handler for its text again, so the count moves from 1 to 2.
    user.Tap(info);
    EXPECT_EQ(infoText()->GetText(), "shown 2");
    // The toggle began switched on, so one tap reports "off". The list was never touched and adds
    // nothing.
    EXPECT_THAT(calls, testing::ElementsAre("b", "off"));
}

TEST_F(DebugMenu, ShortcutsRunTheActionRegisteredLastForTheirNumberAndKeepTheMenu) {
    EnterDebugMode();
    std::vector<int> runs;
    // Both registrations use the same number; the second replaces the first instead of joining it,
    // so a tap later records just 2.
    DebugActionMgr::getInstance().addAction(ACTION_TYPE::ACTION_CheckObject, [&runs] { runs.push_back(1); });
    DebugActionMgr::getInstance().addAction(ACTION_TYPE::ACTION_CheckObject, [&runs] { runs.push_back(2); });
    TapSwitch();
    // A shortcut without an action is greyed out, does nothing, and leaves the menu open.
    EXPECT_FALSE(canvas->testShortcut->ACTION_T1_Btn->IsInteractable());
    EXPECT_TRUE(canvas->testShortcut->checkObjectBtn->IsInteractable());
    user.Tap(canvas->testShortcut->ACTION_T1_Btn);
    EXPECT_TRUE(model->IsShown);
    // It comes alive once the game registers an action for its number.
    DebugActionMgr::getInstance().addAction(ACTION_TYPE::ACTION_T1, [&runs] { runs.push_back(1); });
    // The button notices the new action while the system steps, not at the moment of registration.
    Step(1);
    ASSERT_TRUE(canvas->testShortcut->ACTION_T1_Btn->IsInteractable());
    user.Tap(canvas->testShortcut->ACTION_T1_Btn);
    EXPECT_THAT(runs, testing::ElementsAre(1));
    // Emptied so that the next check sees only what the other shortcut runs.
    runs.clear();
    // Running an action leaves the menu as it was.
    user.Tap(canvas->testShortcut->checkObjectBtn);
    EXPECT_THAT(runs, testing::ElementsAre(2));
    EXPECT_TRUE(model->IsShown);
    EXPECT_TRUE(canvas->itemsContainer->GetGameObject()->ActiveInHierarchy());

    // One that shows dialogs below the overlay has the menu make way for them until the last is confirmed.
    DebugActionMgr::getInstance().addAction(ACTION_TYPE::ACTION_T2, [] {
        for (const char* text : {"first", "second"}) DialogUtils::ShowConfirmDialog(text, true, nullptr);
    });
    Step(1);
    const Ref<PopManager> layer = PopManager::OfSystem();
    // The layer may already hold pop-ups, so all later counts are relative to this one.
    const int popUps = layer->GetPoplayoutCount();
    user.Tap(canvas->testShortcut->ACTION_T2_Btn);
    ASSERT_EQ(layer->GetPoplayoutCount(), popUps + 2);
    EXPECT_FALSE(canvas->itemsContainer->GetGameObject()->ActiveInHierarchy());
    // Each round confirms the top dialog. With left at 2 it waits until fewer than popUps + 2
    // remain, so one is gone; the next round then finds the menu still hidden, because the other
    // dialog is open.
    for (int left = 2; left > 0; --left) {
        Step(1);
        EXPECT_FALSE(model->IsShown) << left;
        const std::shared_ptr<PopLayout> dialog = layer->GetTopPopLayout();
        // The confirm button is looked up only after the dialog reports that it is set up.
        ASSERT_TRUE(StepUntil([&] { return dialog->IsInited; }));
        Step();
        user.Tap(dialog->GetScript<GameObjectList>()->Find("confirm"));
        ASSERT_TRUE(StepUntil([&] { return layer->GetPoplayoutCount() < popUps + left; }));
    }
    // The menu comes back by itself once the last dialog has gone; no tap on the switch is needed.
    ASSERT_TRUE(StepUntil([&] { return model->IsShown; }));
    EXPECT_TRUE(canvas->testShortcut->GetGameObject()->ActiveInHierarchy());

    // The client's setting shortcut works the menu's switch.
    user.Tap(canvas->testShortcut->testSettingBtn);
    EXPECT_FALSE(model->IsShown);
}

TEST_F(DebugMenu, ItemsWithNothingElseToShowCloseTheMenuAndSayWhatTheyDid) {
    EnterDebugMode();
    // Joins the texts of all labels in the visible tip, or gives an empty string when none is
    // shown. The caller therefore searches for the expected words instead of comparing the whole
    // text.
    const auto shownTip = [] {
        const Ref<ToolTip> tip = UIOverlay::Instance().SimpleTips();
        std::string text;
        if (tip && tip->GetGameObject()->ActiveInHierarchy()) {
            for (const Ref<Text>& label : tip->GetComponentsInChildren<Text>()) text += label->GetText();
        }
        return text;
    };
    // The order of the rows matters: the canvas item appears twice, and its first run turns the
    // blinker on so that the second turns it off. A slash marks an item inside a sub-menu.
    const struct {
        const char* item;
        std::string tip;
    } cases[] = {
        {"检查更新", AppDebugController::kCheckUpdateTip},
        {"设置/关闭游戏", DebugCanvas::kClosedTip},
        {"设置/启动游戏", DebugCanvas::kClosedTip},
        {"Canvas重建", ProfilerItemCanvasChecker::kCanvasCheckOnTip},
        {"Canvas重建", ProfilerItemCanvasChecker::kCanvasCheckOffTip},
    };
    for (const auto& [item, tip] : cases) {
        SCOPED_TRACE(item);
        // Two neighbouring rows expect the same tip; without this the second could pass on the one
        // left by the first.
        UIOverlay::Instance().HideCommonTips();
        TapSwitch();
        ASSERT_TRUE(model->IsShown);
        const std::string path = item;
        // For "设置/关闭游戏" this expands "设置" and then taps "设置/itemsContainer/关闭游戏". A path without a
        // slash is used as it stands.
        if (const std::size_t slash = path.find('/'); slash != std::string::npos) Expand(path.substr(0, slash));
        const std::string at = path.find('/') == std::string::npos ? path : Replace(path, "/", "/itemsContainer/");
        user.Tap(Item(at));
        EXPECT_FALSE(model->IsShown);
        // The tip may need some steps to appear, so it is polled for. The menu, by contrast, must
        // be closed straight after the tap.
        EXPECT_TRUE(StepUntil([&] { return shownTip().find(tip) != std::string::npos; })) << shownTip();
    }
    // The blinker is off again, and a menu opened while it was on showed it on.
    EXPECT_FALSE(CanvasChecker::Shared().IsOn());
}

TEST_F(DebugMenu, CanvasRebuildItemShowsTheBlinkerThatOutlivesTheMenu) {
    EnterDebugMode();
    TapSwitch();
    user.Tap(Item("Canvas重建"));
    ASSERT_TRUE(CanvasChecker::Shared().IsOn());
    // The tap on the item has closed the menu, so this one opens it again. The item is a new
    // object and must take its mark from the blinker's state.
    TapSwitch();
    EXPECT_TRUE(Item("Canvas重建")->GetComponent<Toggle>()->IsOn());
    user.Tap(Item("Canvas重建"));
    EXPECT_FALSE(CanvasChecker::Shared().IsOn());
}

TEST_F(DebugMenu, OneSubMenuOpensAtATimeAndEachOpensCollapsedNextTime) {
    EnterDebugMode();
    TapSwitch();
    Expand("服务器环境");
    const Ref<Dropdown> servers = Item("服务器环境/itemsContainer/服务器环境")->GetComponent<Dropdown>();
    // Opens the list of options as well, so that there is something inside the first sub-menu to
    // be closed with it.
    user.Tap(servers);
    ASSERT_TRUE(servers->IsExpanded());
    // Opening another sub-menu closes the first, and the list open in it.
    Item("适配")->GetComponent<Toggle>()->SetIsOn(true);
    Step();
    EXPECT_FALSE(Item("服务器环境/itemsContainer")->ActiveInHierarchy());
    EXPECT_FALSE(servers->IsExpanded());
    // The toggle of the closed sub-menu must go off too, or its mark would disagree with what is
    // shown and the next tap would only clear it.
    EXPECT_FALSE(Item("服务器环境")->GetComponent<Toggle>()->IsOn());
    EXPECT_TRUE(Item("适配/itemsContainer")->ActiveInHierarchy());

    // The start buttons' sub-menu outlives the menu; it opens collapsed.
    Expand("设置");
    EXPECT_FALSE(Item("适配/itemsContainer")->ActiveInHierarchy());
    // The first tap closes the menu and the second reopens it. Unlike the other items, this
    // sub-menu is the same object both times, so it has to be collapsed explicitly.
    TapSwitch();
    TapSwitch();
    EXPECT_FALSE(Item("设置")->GetComponent<Toggle>()->IsOn());
    EXPECT_FALSE(Item("设置/itemsContainer")->ActiveInHierarchy());
}

TEST_F(DebugMenu, PanelsTakeTheScreenFromTheMenuAndTheirItemsMarkFollowsThem) {
    EnterDebugMode();
    TapSwitch();
    user.Tap(Item("场景树"));
    EXPECT_FALSE(model->IsShown);
    const Ref<GameObject> panel = ProfilerTreeItem::tree();
    ASSERT_TRUE(panel && panel->ActiveInHierarchy());
    // Its refresh button, at the upper left where the menu's column was, takes the tap: the rows are made again.
    const Ref<ProfilerSceneTree> tree = panel->GetComponentInChildren<ProfilerSceneTree>();
    ASSERT_FALSE(tree->rootList.empty());
    // Kept to tell a rebuild from a mere update: the old row's reference must turn false after the
    // refresh, while the list is filled again.
    const Ref<ProfilerTreeNode> first = tree->rootList.front();
    user.Tap(panel->GetTransform()->Find("Reset")->GetGameObject());
    EXPECT_FALSE(first);
    ASSERT_FALSE(tree->rootList.empty());
    // A root row with children expands under a tap on its toggle.
    const auto withChildren = std::find_if(tree->rootList.begin(), tree->rootList.end(),
                                           [](const auto& row) { return row->node->GetTransform()->ChildCount() > 0; });
    // The toggle test needs a root with children, so the test stops here if there is none.
    ASSERT_NE(withChildren, tree->rootList.end());
    user.Tap((*withChildren)->tog_children);
    EXPECT_TRUE((*withChildren)->IsExpanded());
    // Every name, count and time of the rows reads at the phone's size.
    const float scale = canvas->GetComponent<Canvas>()->ScaleFactor();
    for (const Ref<Text>& text : tree->GetComponentsInChildren<Text>()) {
        EXPECT_GE(text->FontSize() * scale, kReadablePixels) << text->GetGameObject()->Name() << " " << text->GetText();
    }

    // The panel's own close button clears the item's mark, in a menu open or opened later.
    TapSwitch();
    // The panel is still open from before, so the newly made item has to start out marked.
    EXPECT_TRUE(Item("场景树")->GetComponent<Toggle>()->IsOn());
    // Closed from its own side while the menu is open: the existing item must lose its mark, and
    // so must the one made by the next opening.
    panel->GetComponent<ProfilerScenePanel>()->doClose();
    Step();
    EXPECT_FALSE(Item("场景树")->GetComponent<Toggle>()->IsOn());
    TapSwitch();
    TapSwitch();
    EXPECT_FALSE(Item("场景树")->GetComponent<Toggle>()->IsOn());

    // The log file takes the screen as well, in a text big enough to read.
    user.Tap(Item("日志文件"));
    EXPECT_FALSE(model->IsShown);
    const Ref<DebugLogView> log =
        canvas->GetTransform()->Find("LogView")->GetGameObject()->GetComponent<DebugLogView>();
    ASSERT_TRUE(log && log->GetGameObject()->ActiveInHierarchy());
    EXPECT_GE(log->TextTemplate->FontSize() * scale, kReadablePixels);
}

TEST_F(DebugMenu, LogMakesOneConsoleWhoseServerCommandChangesTheAddresses) {
    EnterDebugMode();
    TapSwitch();
    user.Tap(Item("Log"));
    const Ref<LogConsole> console =
        canvas->GetTransform()->Find("LogConsole")->GetGameObject()->GetComponent<LogConsole>();
    ASSERT_TRUE(console);
    EXPECT_TRUE(console->IsVisible());
    // Closing and reopening the menu leaves the console on screen. The new item must find that
    // same console and hide it instead of making a second.
    TapSwitch();
    TapSwitch();
    user.Tap(Item("Log"));
    EXPECT_FALSE(console->IsVisible());
    // Counts the canvas's direct children by name, since a lookup by name alone would not reveal a
    // duplicate.
    int consoles = 0;
    for (int i = 0; i < canvas->GetTransform()->ChildCount(); ++i) {
        consoles += canvas->GetTransform()->GetChild(i)->Name() == "LogConsole" ? 1 : 0;
    }
    EXPECT_EQ(consoles, 1);

    // Typed into the console, as a developer would. Text left unsent when the console closes is no command.
    user.Tap(Item("Log"));
    ASSERT_TRUE(console->IsVisible());
    const auto config = InstanceManager::GetModel<ConfigModel>();
    // Remembered so that the unsent command can be shown to have changed nothing.
    const std::string socketUrl = config->socketUrl;
    user.Tap(console->input);
    user.TypeText("ChangeServer http://127.0.0.1:3/login ws://127.0.0.1:4/");
    // Typing was not followed by Return. The menu is closed and reopened, and the fresh item then
    // hides the console with the text still waiting in it.
    TapSwitch();
    TapSwitch();
    user.Tap(Item("Log"));
    ASSERT_FALSE(console->IsVisible());
    EXPECT_EQ(config->socketUrl, socketUrl);
    EXPECT_EQ(TakeLogs("服务器地址已修改为："), 0);
    TapSwitch();
    TapSwitch();
    user.Tap(Item("Log"));
    ASSERT_TRUE(console->IsVisible());
    // Removes whatever is left in the field, so the line sent below holds the new command alone.
    console->input->SetText("");
    user.Tap(console->input);
    user.TypeText("ChangeServer http://127.0.0.1:1/login ws://127.0.0.1:2/");
    // Return is what sends the line; the addresses change and the change is logged once.
    user.HitKey(KeyCode::Return);
    EXPECT_EQ(config->loginUrl, "http://127.0.0.1:1/login");
    EXPECT_EQ(config->socketUrl, "ws://127.0.0.1:2/");
    EXPECT_EQ(TakeLogs("服务器地址已修改为：http://127.0.0.1:1/login--ws://127.0.0.1:2/"), 1);
    // With one address missing the command returns false, logs its usage and leaves the addresses
    // of the previous command in place.
    EXPECT_FALSE(LogConsole::Execute("ChangeServer only-one"));
    EXPECT_EQ(TakeLogs("Usage: ChangeServer <login> <game>"), 1);
    EXPECT_EQ(config->socketUrl, "ws://127.0.0.1:2/");
}

TEST_F(DebugMenu, HandlersAreRemovedByTypeAndMayAddOthersWhileTheMenuOpens) {
    EnterDebugMode();
    int later = 0;
    // This handler registers another while the handlers are being run. The newcomer must wait for
    // the next opening, and the running pass must survive the growing list.
    DebugCanvas::addOpenHandler(
        [&later](DebugCanvas&) { DebugCanvas::addOpenHandler([&later](DebugCanvas&) { ++later; }); });
    TapSwitch();
    EXPECT_EQ(later, 0);
    TapSwitch();
    // The second opening runs the handler added by the first, giving 1. It also adds one more,
    // which again has to wait.
    TapSwitch();
    EXPECT_EQ(later, 1);

    const int before = DebugCanvas::HandlerCount();
    // Removes the one handler that belongs to DebugCanvas itself, the one that makes the "Log"
    // item. The handlers added above and the one behind "检查更新" belong to other types and stay.
    DebugCanvas::ClearHandlers(TypeOf<DebugCanvas>());
    EXPECT_EQ(DebugCanvas::HandlerCount(), before - 1);
    // Items already on screen are not affected by the removal, so the menu is closed and opened
    // again to build them from the remaining handlers.
    TapSwitch();
    TapSwitch();
    EXPECT_FALSE(Item("Log"));
    EXPECT_TRUE(Item("检查更新"));
}

TEST_F(DebugMenu, ScreenTogglesTryTheNotchedLayout) {
    SpecialScreenAdapter::GetScreenType();
    EnterDebugMode();
    TapSwitch();
    Expand("适配");
    const Ref<Toggle> notch = Item("适配/itemsContainer/iPhone X")->GetComponent<Toggle>();
    ASSERT_TRUE(notch);
    EXPECT_FALSE(notch->IsOn());
    // The tap changes the screen type for the whole client and shows the matching mask; a second
    // tap must undo both, returning to Normal and hiding the mask.
    user.Tap(notch);
    EXPECT_EQ(SpecialScreenAdapter::GetScreenType(), SpecialScreenType::iPhone_X);
    EXPECT_TRUE(canvas->GetTransform()->Find("screen_masks/iPhone_X")->GetGameObject()->ActiveSelf());
    user.Tap(notch);
    EXPECT_EQ(SpecialScreenAdapter::GetScreenType(), SpecialScreenType::Normal);
    EXPECT_FALSE(canvas->GetTransform()->Find("screen_masks/iPhone_X")->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace qz::test
