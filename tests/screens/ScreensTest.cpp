#include <functional>

#include "client/app/AppClientController.h"
#include "debug/DebugController.h"
#include "debug/DebugModel.h"
#include "debug/log/DebugLogView.h"
#include "debug/menu/DebugCanvas.h"
#include "debug/tree/NodeItems.h"
#include "debug/tree/ProfilerSceneTree.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/console/LogConsole.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/Text.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/ui/dialog/Dialog.h"
#include "frame/ui/dialog/DialogUtils.h"
#include "frame/ui/dialog/UIOverlay.h"
#include "frame/ui/popup/PopManager.h"
#include "frame/ui/screen/SpecialScreenAdapter.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "tests/screens/ScreenChecks.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Screenshot.h"
#include "tests/system/SampleGame.h"
#include "widgets/misc/TipsDialog.h"
#include "widgets/tips/ToolTip.h"

namespace qz::test {
namespace {

using namespace engine;

/// A phone: its screen, and the notch that the debug menu makes it try, by the name of its toggle.
struct Phone {
    int width;
    int height;
    const char* notch;
};

void PrintTo(const Phone& phone, std::ostream* out) {
    *out << phone.width << "x" << phone.height << (*phone.notch ? std::string(" ") + phone.notch : "");
}

/// The sample, played from its login stage through every screen of the widgets stage, their pop-ups and the debug
/// tools, on one phone. At each stop the picture is checked as a player would see it.
class Screens : public SampleGameTest, public testing::WithParamInterface<Phone> {
protected:
    /// One place of the walk: how it is reached from the stop before it, and what else it must show.
    struct Stop {
        std::string name;
        std::function<void()> reach;
    };

    void SetUp() override {
        engine::Screen::Get().SetResolution(GetParam().width, GetParam().height);
        ASSERT_TRUE(server.WaitForOutput("\n")) << server.Output();
        EnterLoginStage(Split(Trim(server.Output()), " ").back());
        ASSERT_FALSE(HasFatalFailure());
        // Each frame is drawn, as on the phone: what a frame leaves for the next one shows.
        RenderPipeline::drawsFrames = true;
        // The overlay that the player's application object carries, in debug mode.
        const Ref<GameObject> overlay =
            Instantiate(Resources::Load<GameObject>("QZFrame/Debug/DebugCanvas"), system->GetTransform());
        overlay->SetName("DebugCanvas");
        overlay->SetActive(false);
        menu = overlay->GetComponent<DebugCanvas>();
        InstanceManager::GetController<AppDebugController>();
        InstanceManager::GetModel<DebugModel>()->SetIsDebug(true);
        InstanceManager::GetController<DebugController>();
        Step();
        if (*GetParam().notch) {
            SwitchMenu();
            ExpandMenu("适配");
            user.Tap(MenuItem(std::string("适配/itemsContainer/") + GetParam().notch));
            SwitchMenu();
            ASSERT_NE(SpecialScreenAdapter::GetScreenType(), SpecialScreenType::Normal);
            ASSERT_TRUE(SimulatedNotch());
        }
    }

    /// The walk, in order. A new screen, pop-up or tool is a new stop, reached from the one before it.
    std::vector<Stop> Walk() {
        std::vector<Stop> stops{{"login", [] {}}};
        stops.push_back({"widgets-lists", [this] { ASSERT_TRUE(Reach("Widgets", "Game.Hotfix.WidgetsStage")); }});
        stops.push_back({"widgets-lists-pooled-at-its-end", [this] {
                             const Ref<GameObject> circle = Find("Circle");
                             for (int i = 0; i < 12; ++i) user.Drag(circle, {-300, 0}, 4);
                             StepFor(1);
                             ASSERT_TRUE(Find("CircleFirst")->ActiveSelf());
                         }});
        stops.push_back({"widgets-carousels", [this] { ASSERT_TRUE(Open("Carousels")); }});
        stops.push_back({"widgets-tabs", [this] {
                             ASSERT_TRUE(Open("Tabs"));
                             // Once its paged table has its first page.
                             ASSERT_TRUE(StepUntil([] {
                                 return Find("PagesCaption")->GetComponent<Text>()->GetText() == "Page 1 of 10";
                             }));
                         }});
        stops.push_back({"widgets-image", [this] {
                             ASSERT_TRUE(Open("Image"));
                             Step();
                             // The disc's round rim is smooth: a pixel that it crosses is a blend of the disc and
                             // what lies around it, not a step of either.
                             const Rect disc = OnScreen("Disc");
                             const Vector2 centre = disc.Center();
                             const float radius = disc.width / 2;
                             const auto shown = Screenshot();
                             const auto at = [&](float angle, float distance) {
                                 const Vector2 point = centre + Vector2(std::cos(angle), std::sin(angle)) * distance;
                                 return shown->GetPixel(int(point.x), int(point.y));
                             };
                             const auto apart = [](Color32 a, Color32 b) {
                                 return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                             };
                             int blended = 0;
                             int samples = 0;
                             for (float angle = 0.1f; angle < 6.28f; angle += 0.09f, ++samples) {
                                 const Color32 rim = at(angle, radius);
                                 if (apart(rim, at(angle, radius - 4)) > 24 && apart(rim, at(angle, radius + 4)) > 24)
                                     ++blended;
                             }
                             EXPECT_GT(blended, samples / 3) << "the disc's rim has stair steps: " << blended << " of "
                                                             << samples << " pixels on it are blended";
                         }});
        stops.push_back({"widgets-image-guide", [this] {
                             user.Tap(Find("Guide/Other"));
                             EXPECT_EQ(TextOf("GuideSaid"), "Red tapped");
                             user.Tap(Find("Guide/GuideButton"));
                             ASSERT_TRUE(Find("Guide/Shade")->ActiveSelf());
                             // The guide darkens the whole screen, the tab bar and the notch's strip included.
                             const Rect shade = OnScreen("Guide/Shade");
                             const Vector2 screen(engine::Screen::Get().Width(), engine::Screen::Get().Height());
                             EXPECT_TRUE(shade.Contains(Vector2(0.5f)) && shade.Contains(screen - Vector2(0.5f)))
                                 << "the shade covers only " << shade.x << ", " << shade.y << " " << shade.width << "x"
                                 << shade.height;
                             // The red button is shut out from the start, while the hole still shows the whole
                             // screen, and after the spotlight has closed in on the green button.
                             for (const double wait : {0.0, 2.0}) {
                                 StepFor(wait);
                                 user.Tap(Find("Guide/Other"));
                                 EXPECT_EQ(TextOf("GuideSaid"), "Guide on: only the green button can be tapped")
                                     << "after " << wait << " s";
                             }
                         }});
        stops.push_back({"widgets-image-guide-done", [this] {
                             user.Tap(Find("Guide/Target"));
                             EXPECT_FALSE(Find("Guide/Shade")->ActiveSelf());
                             EXPECT_EQ(TextOf("GuideSaid"), "Guide done: the green button was tapped");
                         }});
        stops.push_back({"widgets-text", [this] { ASSERT_TRUE(Open("Text")); }});
        stops.push_back({"widgets-text-links-answer", [this] { TapEachLink(); }});
        stops.push_back({"widgets-text-long-input", [this] {
                             user.Tap(Find("NoEmoji"));
                             for (int i = 0; i < 20; ++i) user.TypeText("Long text ");
                             ASSERT_EQ(Utf16Length(Find("NoEmoji")->GetComponent<InputField>()->GetText()), 200);
                         }});
        stops.push_back({"widgets-text-dropdown-open", [this] {
                             const Ref<Dropdown> choice = Find("Choice")->GetComponent<Dropdown>();
                             user.Tap(choice);
                             ASSERT_TRUE(choice->IsExpanded());
                             // The open list marks the chosen option, and only that one.
                             std::vector<bool> marked;
                             for (const Ref<Toggle>& option : choice->List()->GetComponentsInChildren<Toggle>()) {
                                 const Ref<Graphic>& mark = option->CheckGraphic();
                                 marked.push_back(mark && mark->IsActiveAndEnabled() &&
                                                  mark->GetCanvasRenderer()->Alpha() > 0.5f);
                             }
                             std::vector<bool> expected(choice->Options().size(), false);
                             expected.at(choice->GetValue()) = true;
                             EXPECT_EQ(marked, expected);
                         }});
        stops.push_back({"widgets-render", [this] {
                             // A tap beside the open list closes it.
                             user.Tap(Find("Title"));
                             ASSERT_FALSE(Find("Choice")->GetComponent<Dropdown>()->IsExpanded());
                             // The screen's cube turns from when it is shown and swings with game time, so its
                             // picture is the same in every run only when it is shown at the same point of its swing
                             // and as soon as it is asked for, however many frames the loads before it took: it is
                             // loaded once, left, and shown again from memory at a whole swing.
                             ASSERT_TRUE(Open("Render"));
                             ASSERT_TRUE(Open("Text"));
                             StepOnTo(NextSwing());
                             ASSERT_TRUE(Open("Render"));
                         }});
        stops.push_back({"widgets-render-grabbed", [this] {
                             user.Tap(Find("GrabButton"));
                             Step();
                             const Rect blurred = OnScreen("BlurView");
                             const Rect grabbed = OnScreen("Grabbed");
                             EXPECT_FALSE(blurred.Overlaps(grabbed)) << "the grabbed picture covers the blurred one";
                             // Each picture has the shape of what it shows: the screen, and the 3D view.
                             const Rect view = Find("World/Main Camera")->GetComponent<Camera>()->PixelRect();
                             EXPECT_NEAR(blurred.width / blurred.height,
                                         float(engine::Screen::Get().Width()) / float(engine::Screen::Get().Height()),
                                         0.02f);
                             const Rect picture = OnScreen("Grabbed/Picture");
                             EXPECT_NEAR(picture.width / picture.height, view.width / view.height, 0.03f);
                             // Blurred, the copy has no sharp edge left, not even of its tabs' letters: nowhere
                             // inside does a pixel differ much from the next one.
                             const auto shown = Screenshot();
                             int sharpest = 0;
                             for (int y = int(blurred.y) + 3; y < int(blurred.Max().y) - 3; ++y) {
                                 for (int x = int(blurred.x) + 3; x < int(blurred.Max().x) - 3; ++x) {
                                     const Color32 here = shown->GetPixel(x, y);
                                     for (const Color32 next : {shown->GetPixel(x + 1, y), shown->GetPixel(x, y + 1)}) {
                                         sharpest = std::max({sharpest, std::abs(here.r - next.r),
                                                              std::abs(here.g - next.g), std::abs(here.b - next.b)});
                                     }
                                 }
                             }
                             EXPECT_LT(sharpest, kSharpEdge) << "the blurred picture is hardly blurred";
                         }});
        for (const char* tab : {"Layout", "Input", "Extras", "Gadgets"}) {
            stops.push_back({"widgets-" + ToLower(tab), [this, tab] { ASSERT_TRUE(Open(tab)); }});
        }
        stops.push_back(
            {"widgets-gadgets-shot", [this] {
                 user.Tap(Find("ShotButton"));
                 ASSERT_TRUE(Find("Shot")->ActiveSelf());
                 // The shot of the whole screen has the screen's shape, within its frame.
                 const Rect shot = OnScreen("Shot");
                 EXPECT_NEAR(shot.width / shot.height,
                             float(engine::Screen::Get().Width()) / float(engine::Screen::Get().Height()), 0.02f);
                 const Rect frame = OnScreen("ShotFrame");
                 EXPECT_TRUE(frame.Contains(shot.Min() + Vector2(0.5f)) && frame.Contains(shot.Max() - Vector2(0.5f)));
             }});
        stops.push_back({"widgets-gadgets-tips-held", [this] {
                             user.Tap(Find("TipsButton"));
                             ASSERT_TRUE(StepUntil([] { return bool(GameObject::Find("TipsTitle")); }));
                             Step();
                             // While its confirm button is held back, the dialog counts the wait down where the
                             // player looks for it.
                             const auto dialog = GameObject::Find("TipsTitle")->GetComponentInParent<TipsDialog>();
                             ASSERT_FALSE(dialog->btnConfirm->ActiveInHierarchy());
                             EXPECT_TRUE(dialog->titleConfrim->IsActiveAndEnabled())
                                 << "the dialog asks to confirm and shows no way to";
                             EXPECT_EQ(dialog->titleConfrim->GetText(), "OK(2s)");
                         }});
        stops.push_back({"widgets-gadgets-tips", [this] {
                             // Once the confirm button is no longer held back.
                             const auto dialog = GameObject::Find("TipsTitle")->GetComponentInParent<TipsDialog>();
                             ASSERT_TRUE(StepUntil([&] { return dialog->btnConfirm->ActiveInHierarchy(); }));
                         }});
        stops.push_back({"widgets-3d", [this] {
                             user.Tap(GameObject::Find("TipsCancel"));
                             ASSERT_TRUE(Open("3D"));
                         }});
        // A pop-up of the game and the debug menu over each screen with a 3D view of its own: both lie over it.
        for (const char* tab : {"3D", "Extras", "Render"}) {
            const std::string name = "widgets-" + ToLower(tab);
            stops.push_back({name + "-dialog", [this, tab] {
                                 CloseMenu();
                                 // Shown again from memory at a whole swing, as the render screen first was.
                                 StepOnTo(NextSwing());
                                 ASSERT_TRUE(Open(tab));
                                 DialogUtils::ShowConfirmDialog("A dialog over the 3D view", true, nullptr, false);
                                 ASSERT_TRUE(StepUntil([] {
                                     const auto top = Cast<Dialog>(PopManager::OfCurrentStage()->GetTopPopLayout());
                                     return top && top->IsInited;
                                 }));
                             }});
            stops.push_back({name + "-debug-menu", [this] {
                                 ConfirmTopDialog(PopManager::OfCurrentStage());
                                 SwitchMenu();
                             }});
        }
        // A report of the debug tools, on the system's layer, over the 3D screen.
        stops.push_back({"widgets-3d-debug-report", [this] {
                             CloseMenu();
                             ASSERT_TRUE(Open("3D"));
                             SwitchMenu();
                             const int before = PopManager::OfSystem()->GetPoplayoutCount();
                             user.Tap(menu->testShortcut->checkObjectBtn);
                             ASSERT_GT(PopManager::OfSystem()->GetPoplayoutCount(), before);
                         }});
        // The debug tools, over the first screen.
        stops.push_back({"debug-menu", [this] {
                             while (PopManager::OfSystem()->GetPoplayoutCount() > 0) ConfirmTopDialog();
                             CloseMenu();
                             ASSERT_TRUE(Open("Lists"));
                             SwitchMenu();
                         }});
        stops.push_back({"debug-menu-settings", [this] { ExpandMenu("设置"); }});
        stops.push_back({"debug-menu-notches", [this] { ExpandMenu("适配"); }});
        stops.push_back(
            {"debug-console", [this] {
                 user.Tap(MenuItem("Log"));
                 // What the game has logged so far shows, up to the latest message, not only what comes
                 // after the opening.
                 const auto console =
                     menu->GetTransform()->Find("LogConsole")->GetGameObject()->GetComponent<LogConsole>();
                 ASSERT_TRUE(console && console->IsVisible());
                 ASSERT_FALSE(console->Lines().empty());
                 const std::string shown = console->output->GetText();
                 EXPECT_TRUE(shown.find('\n') != std::string::npos && shown.ends_with(console->Lines().back()))
                     << shown;
             }});
        // Each tool that the menu opens, and what it shows.
        stops.push_back({"debug-scene-tree", [this] {
                             user.Tap(MenuItem("Log"));
                             user.Tap(MenuItem("场景树"));
                             ASSERT_TRUE(ProfilerTreeItem::PanelShown());
                         }});
        stops.push_back({"debug-scene-tree-expanded", [this] {
                             const Ref<ProfilerTreeNode> row = SceneTree()->rootList.front();
                             user.Tap(row->tog_children);
                             ASSERT_TRUE(row->IsExpanded());
                             ASSERT_FALSE(row->children->empty());
                         }});
        stops.push_back({"debug-scene-tree-tools", [this] {
                             // A row's counter and its render-cost test, run to their end, with their numbers: on
                             // the row with the least to draw, since the test renders its cameras some six thousand
                             // times.
                             Ref<ProfilerTreeNode> row;
                             std::size_t least = std::numeric_limits<std::size_t>::max();
                             for (const Ref<ProfilerTreeNode>& child : *SceneTree()->rootList.front()->children) {
                                 const std::size_t graphics = child->node->GetComponentsInChildren<Graphic>().size();
                                 if (child->GetComponentInChildren<NodeItemCap>() && graphics < least) {
                                     row = child;
                                     least = graphics;
                                 }
                             }
                             ASSERT_TRUE(row);
                             const Ref<NodeItemCounter> counter = row->GetComponentInChildren<NodeItemCounter>();
                             const Ref<NodeItemCap> cost = row->GetComponentInChildren<NodeItemCap>();
                             ASSERT_TRUE(counter && cost);
                             user.Tap(counter->tog);
                             user.Tap(cost->btn_test);
                             ASSERT_TRUE(StepUntil([&] { return cost->txt_test->GetText() != "Cost"; }));
                             Step(NodeItemCap::kSteps);
                             EXPECT_NE(counter->info->GetText().find('\n'), std::string::npos);
                         }});
        stops.push_back({"debug-scene-tree-selector-open", [this] {
                             const Ref<NodeItemSelectorBase> selector =
                                 SceneTree()->rootList.front()->GetComponentInChildren<NodeItemSelectorBase>();
                             ASSERT_TRUE(selector);
                             user.Tap(selector->dop_selector);
                             ASSERT_TRUE(selector->dop_selector->IsExpanded());
                         }});
        stops.push_back({"debug-log-file", [this] {
                             user.Tap(ProfilerTreeItem::tree()->GetTransform()->Find("Close")->GetGameObject());
                             ASSERT_FALSE(ProfilerTreeItem::PanelShown());
                             SwitchMenu();
                             user.Tap(MenuItem("日志文件"));
                             ASSERT_TRUE(LogView()->ActiveInHierarchy());
                             // The lines that the game has written to its file so far.
                             std::string shown;
                             for (const Ref<Text>& chunk : LogView()->GetComponentsInChildren<Text>()) {
                                 if (chunk != LogView()->GetComponent<DebugLogView>()->TextTemplate)
                                     shown += chunk->GetText();
                             }
                             EXPECT_NE(shown.find("[WidgetsView] showing"), std::string::npos) << shown;
                         }});
        for (const auto& [name, button, dialogs] :
             {std::tuple{"objects", &TestShortcut::checkObjectBtn, 2}, {"cache", &TestShortcut::checkCacheBtn, 3}}) {
            stops.push_back({std::string("debug-") + name, [this, button] {
                                 if (LogView()->ActiveSelf())
                                     user.Tap(LogView()->GetTransform()->Find("Close")->GetGameObject());
                                 if (!InstanceManager::GetModel<DebugModel>()->IsShown) SwitchMenu();
                                 const int before = PopManager::OfSystem()->GetPoplayoutCount();
                                 user.Tap((*menu->testShortcut).*button);
                                 ASSERT_GT(PopManager::OfSystem()->GetPoplayoutCount(), before);
                                 // The menu makes way for the reports.
                                 ASSERT_FALSE(InstanceManager::GetModel<DebugModel>()->IsShown);
                             }});
            // The reports show one dialog each, one over the other; each confirmed shows the next.
            for (int shown = 2; shown <= dialogs; ++shown) {
                stops.push_back({Format("debug-{0}-{1}", name, shown), [this] { ConfirmTopDialog(); }});
            }
            stops.push_back({std::string("debug-") + name + "-read", [this] {
                                 ConfirmTopDialog();
                                 // Once the last is read, the menu is back as it was.
                                 ASSERT_TRUE(
                                     StepUntil([] { return InstanceManager::GetModel<DebugModel>()->IsShown; }));
                             }});
        }
        stops.push_back({"debug-shortcuts-without-actions", [this] {
                             // The game's own shortcuts, which the sample leaves without actions, say so.
                             for (const Ref<Button>& shortcut :
                                  {menu->testShortcut->ACTION_T1_Btn, menu->testShortcut->ACTION_T4_Btn}) {
                                 EXPECT_FALSE(shortcut->IsInteractable()) << shortcut->GetGameObject()->Name();
                                 user.Tap(shortcut);
                             }
                             EXPECT_TRUE(InstanceManager::GetModel<DebugModel>()->IsShown);
                         }});
        stops.push_back({"debug-overdraw", [this] {
                             user.Tap(MenuItem("Overdraw"));
                             ASSERT_TRUE(MenuItem("Overdraw")->GetComponent<Toggle>()->IsOn());
                         }});
        stops.push_back({"debug-server-list-open", [this] {
                             user.Tap(MenuItem("Overdraw"));
                             ExpandMenu("服务器环境");
                             const Ref<Dropdown> servers =
                                 MenuItem("服务器环境/itemsContainer/服务器环境")->GetComponent<Dropdown>();
                             user.Tap(servers);
                             ASSERT_TRUE(servers->IsExpanded());
                         }});
        // What the items with nothing else to show say, once the menu has made way for it.
        for (const char* item : {"检查更新", "Canvas重建", "设置/关闭游戏"}) {
            stops.push_back({"debug-tip-" + Replace(item, "/", "-"), [this, item] {
                                 UIOverlay::Instance().HideCommonTips();
                                 if (!InstanceManager::GetModel<DebugModel>()->IsShown) SwitchMenu();
                                 std::string path = item;
                                 if (const std::size_t slash = path.find('/'); slash != std::string::npos) {
                                     ExpandMenu(path.substr(0, slash));
                                     path = Replace(path, "/", "/itemsContainer/");
                                 }
                                 user.Tap(MenuItem(path));
                                 ASSERT_FALSE(InstanceManager::GetModel<DebugModel>()->IsShown);
                                 ASSERT_TRUE(StepUntil([] {
                                     const Ref<ToolTip> tip = UIOverlay::Instance().SimpleTips();
                                     return tip && tip->GetGameObject()->ActiveInHierarchy();
                                 }));
                             }});
        }
        return stops;
    }

    /// Walks the stops, checking the picture at each, and saves it where QZ_SHOT_DIR says, when it is set.
    void WalkAndCheck() {
        for (const Stop& stop : Walk()) {
            SCOPED_TRACE(stop.name);
            stop.reach();
            if (HasFatalFailure()) return;
            StepFor(1);
            const std::vector<std::string> faults = FaultsOnScreen(SimulatedNotch());
            EXPECT_TRUE(faults.empty()) << stop.name << ":\n  " << Join("\n  ", faults);
            // Two taps on a control of the game in the upper left corner would open the debug menu.
            const std::vector<std::string> underSwitch = ControlsUnderTheDebugSwitch();
            EXPECT_TRUE(underSwitch.empty())
                << stop.name << ": under the debug menu's switch:\n  " << Join("\n  ", underSwitch);
            // The frame rate shows while the menu is open, and the game goes on being played under it.
            const std::vector<std::string> underFrameRate = ControlsUnderTheFrameRate();
            EXPECT_TRUE(underFrameRate.empty())
                << stop.name << ": under the debug menu's frame rate:\n  " << Join("\n  ", underFrameRate);
            if (const char* folder = std::getenv("QZ_SHOT_DIR")) {
                std::ostringstream phone;
                PrintTo(GetParam(), &phone);
                Screenshot(std::string(folder) + "/" + Replace(phone.str(), " ", "-") + "-" + stop.name + ".png");
            }
        }
    }

    /// The object of that name in the screen that shows.
    static Ref<GameObject> Find(const std::string& path) {
        const Ref<Transform> area = GameObject::Find("ScreenArea")->GetTransform();
        for (const Ref<Transform>& screen : area->Children()) {
            if (const Ref<Transform> found = screen->Find(path)) return found->GetGameObject();
        }
        throw std::runtime_error(path + " is not on the screen");
    }

    static std::string TextOf(const std::string& path) { return Find(path)->GetComponent<Text>()->GetText(); }

    /// Where the rectangle of the object of that name lies on the screen, in pixels.
    static Rect OnScreen(const std::string& path) {
        const Ref<GameObject> object = Find(path);
        const auto corners = object->GetTransform()->AsRect()->WorldCorners();
        const Ref<Camera> camera = object->GetComponentInParent<Canvas>(true)->WorldCamera();
        const Vector2 low = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
        const Vector2 high = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    /// Steps game time on to that many seconds from the start, in frames as long as the engine lets one count.
    void StepOnTo(double seconds) {
        while (seconds - Time::Scaled() > 1e-6)
            Step(1, std::min<double>(Time::maximumDeltaTime * 0.9, seconds - Time::Scaled()));
    }

    /// The time in which the render screen's floating cube swings back to where it was, up and down (every 4 s) and
    /// sideways (every 8 s).
    static constexpr double kCubeSwing = 8;
    /// The game time of the next whole swing, half a frame into it.
    static double NextSwing() { return std::ceil(Time::FixedTime() / kCubeSwing) * kCubeSwing + kFrameSeconds / 2; }

    /// The step from one pixel to the next, in any channel, that a blur as wide as a letter's stroke leaves nowhere.
    static constexpr int kSharpEdge = 64;

    /// Every link of the text screen that shows, tapped, changes what the screen says.
    void TapEachLink() {
        std::vector<Vector2> links;
        for (const char* path : {"LinkScroll/Content/Links", "HyperScroll/Content/Hyper", "Anchors", "Rich"}) {
            const Ref<Text> text = Find(path)->GetComponent<Text>();
            const Ref<RectMask2D> mask = text->GetComponentInParent<RectMask2D>();
            const Ref<Camera> camera = text->GetCanvas()->WorldCamera();
            // A link is a run of letters in a colour of its own: a tap goes to the middle of its first letter.
            const Color32 body = Color32(text->GetColor());
            std::optional<Color32> before;
            const auto vertices = text->GetCanvasRenderer()->Vertices();
            for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
                const Vector3 low = glm::min(vertices[i].position, vertices[i + 2].position);
                const Vector3 high = glm::max(vertices[i].position, vertices[i + 2].position);
                if (high.x - low.x < 0.5f || high.y - low.y < 0.5f) continue;
                const Color32 colour = vertices[i].color;
                const bool starts = colour != body && colour != before;
                before = colour;
                if (!starts) continue;
                const Vector2 at = RectTransformUtility::WorldToScreenPoint(
                    camera, text->GetTransform()->TransformPoint((low + high) * 0.5f));
                if (!mask || RectTransformUtility::RectangleContainsScreenPoint(*mask->GetRectTransform(), at, camera))
                    links.push_back(at);
            }
        }
        // Two in the scroll view that shows, two in the hypertext, two anchors and the rich text's.
        EXPECT_GE(links.size(), 6u);
        for (const Vector2& link : links) {
            const std::vector<std::string> shown = ShownTexts();
            user.Tap(link);
            Step();
            EXPECT_TRUE(ShownTexts() != shown)
                << "a tap on the link at " << link.x << ", " << link.y << " changed nothing on the screen";
        }
    }

    static std::vector<std::string> ShownTexts() {
        std::vector<std::string> texts;
        for (const Ref<Text>& text : GameObject::FindComponents<Text>()) texts.push_back(text->GetText());
        return texts;
    }

    /// A double tap on the upper left corner opens or closes the debug menu.
    void SwitchMenu() {
        const Ref<GameObject> area = menu->GetTransform()->Find("Switch")->GetGameObject();
        user.Tap(area);
        user.Tap(area);
    }

    Ref<GameObject> MenuItem(std::string_view path) const {
        const Ref<Transform> item = menu->itemsContainer->Find(path);
        if (!item) throw std::runtime_error(std::string(path) + " is not in the debug menu");
        return item->GetGameObject();
    }

    void ExpandMenu(std::string_view name) {
        user.Tap(MenuItem(name));
        ASSERT_TRUE(MenuItem(std::string(name) + "/itemsContainer")->ActiveInHierarchy());
    }

    static Ref<ProfilerSceneTree> SceneTree() {
        return ProfilerTreeItem::tree()->GetComponentInChildren<ProfilerSceneTree>();
    }

    Ref<GameObject> LogView() const { return menu->GetTransform()->Find("LogView")->GetGameObject(); }

    /// Confirms the dialog on top of the layer, the system's unless another is given.
    void ConfirmTopDialog(Ref<PopManager> layer = PopManager::OfSystem()) {
        const auto dialog = Cast<Dialog>(layer->GetTopPopLayout());
        ASSERT_TRUE(dialog && dialog->layout_GameObject);
        const int before = layer->GetPoplayoutCount();
        for (const Ref<Button>& button : dialog->layout_GameObject->GetComponentsInChildren<Button>()) {
            if (button->GetGameObject()->Name() == "confirm") user.Tap(button);
        }
        ASSERT_TRUE(StepUntil([&] { return layer->GetPoplayoutCount() < before; }));
    }

    void CloseMenu() {
        if (InstanceManager::GetModel<DebugModel>()->IsShown) SwitchMenu();
    }

    ChildProcess server{{"/usr/bin/python3", QZ_SOURCE_DIR "/tests/system/login_server_peer.py"}};
    Ref<DebugCanvas> menu;
};

TEST_P(Screens, EveryScreenPopUpAndDebugToolShowsWholeAndReadable) {
    WalkAndCheck();
}

INSTANTIATE_TEST_SUITE_P(Phones, Screens,
                         testing::Values(Phone{720, 1280, ""}, Phone{720, 1280, "iPhone X"},
                                         Phone{720, 1280, "iPhone XS MAX"}, Phone{1080, 2400, ""},
                                         Phone{1080, 2400, "iPhone X"}, Phone{1080, 2400, "iPhone XS MAX"}),
                         [](const testing::TestParamInfo<Phone>& info) {
                             return Format("{0}x{1}{2}", info.param.width, info.param.height,
                                           Replace(info.param.notch, " ", ""));
                         });

}  // namespace
}  // namespace qz::test
