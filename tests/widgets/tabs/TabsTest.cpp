/*
 * Drives tabs, tab menus, tab toggles and toggle strips through simulated taps and direct calls,
 * and checks what they show and report. Tests build their objects from JSON under a canvas that
 * SetUp makes, usually step a frame so that the widgets start, then act and read the state back.
 * Callbacks that report a name or number append it to one shared list of strings, and reading the
 * list empties it, so the order of taps and reads decides what an expectation sees. A callback
 * attached before the widget starts also hears the initial selection.
 */
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "runtime/text/Format.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestContent.h"
#include "tests/support/User.h"
#include "widgets/tabs/Tab.h"
#include "widgets/tabs/TabMenu.h"
#include "widgets/tabs/TabToggle.h"
#include "widgets/tabs/UIToggleControl.h"

namespace qz {
namespace {

using namespace engine;
using test::MakeObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A screen-space canvas of the whole screen that takes taps.
class Tabs : public test::FrameworkTest {
protected:
    void SetUp() override {
        // The base class sets itself up first, because the canvas is already made through the
        // framework's own helpers.
        FrameworkTest::SetUp();
        canvas = MakeObject(R"({"Canvas": {}, "GraphicRaycaster": {}})")->GetTransform();
    }

    Ref<GameObject> Add(std::string_view json) { return MakeObject(json, canvas); }
    // Hands over what was recorded and leaves the list empty, so that an expectation covers just
    // the events since the previous call. A test that skips a read finds the older entries in
    // front of the newer ones.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    test::User user{*this};
    Ref<Transform> canvas;
    // Filled by the lambdas that tests attach to widgets, and read through Heard().
    std::vector<std::string> heard;
};

/// Three toggles, each with an off and an on label, above three panels.
constexpr std::string_view kTab = R"({"RectTransform": {}, "GameObjectList": {"GameObjectLst": ["Toggles", "Panels"]},
    "Tab": {"usingTransparency": %s}, "children": {
    "Toggles": {"RectTransform": {}, "ToggleGroup": {}, "children": {
        "A": {"RectTransform": {"anchoredPosition": [-200, 300], "sizeDelta": [100, 60]}, "Image": {},
              "Toggle": {"group": "..", "isOn": true},
              "children": {"Off": {"Text": {"text": "a"}}, "On": {"Text": {"text": "A"}}}},
        "B": {"RectTransform": {"anchoredPosition": [0, 300], "sizeDelta": [100, 60]}, "Image": {},
              "Toggle": {"group": ".."},
              "children": {"Off": {"Text": {"text": "b"}}, "On": {"Text": {"text": "B"}}}},
        "C": {"RectTransform": {"anchoredPosition": [200, 300], "sizeDelta": [100, 60]}, "Image": {},
              "Toggle": {"group": ".."}}}},
    "Panels": {"RectTransform": {}, "children": {
        "One": {"RectTransform": {"sizeDelta": [300, 300]}, "Image": {}},
        "Two": {"RectTransform": {"sizeDelta": [300, 300]}, "Image": {}},
        "Three": {"RectTransform": {"sizeDelta": [300, 300]}, "Image": {}}}}}})";

// Fills the one placeholder of the template, the value of usingTransparency. If the placeholder
// were gone, find would give npos and replace would throw std::out_of_range, so a broken template
// fails the test at once.
std::string TabJson(bool transparent) {
    std::string json(kTab);
    json.replace(json.find("%s"), 2, transparent ? "true" : "false");
    return json;
}

TEST_F(Tabs, ShowsThePanelOfTheToggleThatIsOn) {
    const auto tab = Add(TabJson(false))->GetComponent<Tab>();
    // These two checks stop the test on failure, since the indexing further down relies on three
    // toggles and three panels.
    ASSERT_EQ(tab->toggleList.size(), 3u);
    ASSERT_EQ(tab->panelList.size(), 3u);
    Step();
    // Attached after the first step, so the list starts with the first tap and holds nothing of
    // the toggle that the JSON turns on.
    tab->TabClickCallBack() += [&](const Ref<GameObject>& panel) { heard.push_back(panel->Name()); };
    // Writes the panels' states as digits in list order: "010" means that the second panel is
    // active and the other two are not. One comparison thus covers the chosen panel and the hidden
    // ones.
    const auto active = [&] {
        std::string shown;
        for (const auto& panel : tab->panelList) shown += panel->ActiveSelf() ? "1" : "0";
        return shown;
    };
    // Works for indices 0 and 1; the third toggle has no child named On.
    const auto onLabel = [&](int i) { return tab->toggleList[i]->GetTransform()->Find("On")->GetGameObject(); };
    EXPECT_TRUE(onLabel(0)->ActiveSelf());
    EXPECT_FALSE(onLabel(1)->ActiveSelf());

    // The tap turns B on and, through the group, A off. Two toggles change, yet one report is
    // expected, and it names the panel of the toggle that is now on.
    user.Tap(tab->toggleList[1]);
    EXPECT_EQ(active(), "010");
    EXPECT_THAT(Heard(), ElementsAre("Two"));
    EXPECT_TRUE(onLabel(1)->ActiveSelf());
    EXPECT_FALSE(onLabel(0)->ActiveSelf());

    // This toggle has no Off and On labels, so the switch also shows that labels are optional.
    user.Tap(tab->toggleList[2]);
    EXPECT_EQ(active(), "001");
    EXPECT_THAT(Heard(), ElementsAre("Three"));

    // A toggle that is on cannot be tapped off in its group; it reports itself on again.
    user.Tap(tab->toggleList[2]);
    EXPECT_EQ(active(), "001");
    EXPECT_THAT(Heard(), ElementsAre("Three"));
}

// With transparency the choice shows in a CanvasGroup instead of the active flag: the chosen panel
// has alpha 1 and takes raycasts, the others have alpha 0 and let them through.
TEST_F(Tabs, TransparencyKeepsPanelsActiveButFadedAndClickThrough) {
    const auto tab = Add(TabJson(true))->GetComponent<Tab>();
    Step();
    user.Tap(tab->toggleList[1]);
    for (int i = 0; i < 3; ++i) {
        const auto& panel = tab->panelList[i];
        EXPECT_TRUE(panel->ActiveSelf());
        const auto group = panel->GetComponent<CanvasGroup>();
        // The JSON gives the panels no CanvasGroup, so the one found here was added at run time.
        // The assertion guards the two reads that follow.
        ASSERT_TRUE(group);
        EXPECT_EQ(group->Alpha(), i == 1 ? 1 : 0);
        EXPECT_EQ(group->BlocksRaycasts(), i == 1);
    }
}

TEST_F(Tabs, AddingAndRemovingTabs) {
    const auto tab = Add(TabJson(false))->GetComponent<Tab>();
    Step();
    // A toggle that was not added to the tab. Both overloads of RemoveTab, by toggle and by
    // object, log their own message once and leave the lists as they were.
    const auto stray = MakeObject(R"({"RectTransform": {}, "Toggle": {}})", canvas)->GetComponent<Toggle>();
    tab->RemoveTab(stray);
    EXPECT_EQ(TakeLogs("Tab :: RemoveTab(Toggle toggle) : (index < 0)"), 1);
    tab->RemoveTab(stray->GetGameObject());
    EXPECT_EQ(TakeLogs("Tab :: RemoveTab(GameObject panel) : (index < 0)"), 1);
    EXPECT_EQ(tab->toggleList.size(), 3u);

    // Keeps a reference of its own, because the toggle leaves toggleList below and its listeners
    // are counted after that.
    const auto third = tab->toggleList[2];
    // Removing by panel also drops the toggle at the same index and takes the tab's listener off
    // it; a listener left behind would make the count below 1.
    tab->RemoveTab(tab->panelList[2]);
    EXPECT_EQ(tab->toggleList.size(), 2u);
    EXPECT_EQ(third->onValueChanged.Count(), 0);

    // Added twice, the tab still hears the toggle once.
    const auto extra = Add(R"({"RectTransform": {"anchoredPosition": [0, -300], "sizeDelta": [100, 60]}, "Image": {},
        "Toggle": {}})")
                           ->GetComponent<Toggle>();
    const auto panel = Add(R"({"RectTransform": {}})");
    // The second call adds a second pair of toggle and panel to the lists but no second listener,
    // which the count of 1 and the doubled panel below show together.
    tab->AddTab(extra, panel);
    tab->AddTab(extra, panel);
    EXPECT_EQ(extra->onValueChanged.Count(), 1);
    // Keeps the objects instead of their names, so that the comparison is by identity.
    std::vector<Ref<GameObject>> shown;
    tab->TabClickCallBack() += [&](const Ref<GameObject>& each) { shown.push_back(each); };
    // One change makes the tab go through its whole list and report the panel of each toggle that
    // is on. A is still on, because the new toggle is in no group with it, so its panel comes
    // first; then the panel added twice comes twice.
    extra->SetIsOn(true);
    EXPECT_THAT(shown, ElementsAre(tab->panelList[0], panel, panel));

    tab->HideToggle(0);
    // The list has four entries here, so 9 is out of range, and the call is expected to pass
    // without an exception.
    tab->HideToggle(9);
    EXPECT_FALSE(tab->toggleList[0]->GetGameObject()->ActiveSelf());
}

TEST_F(Tabs, TabToggleLabelsAndDot) {
    const auto full = Add(R"({"RectTransform": {}, "TabToggle": {}, "children": {
        "TextOff-Name": {"Text": {}}, "TextOn-Name": {"Text": {}}, "RedPoint": {"Image": {}}}})")
                          ->GetComponent<TabToggle>();
    // Writes the name into the labels; the checks read it back through GetName and from the text
    // of the off label.
    full->SetName_("Shop");
    EXPECT_EQ(full->GetName(), "Shop");
    EXPECT_EQ(full->nameTextOffGo->GetComponent<Text>()->GetText(), "Shop");
    full->SetRedPointVisible(false);
    EXPECT_FALSE(full->redPointGo->ActiveSelf());

    // Here the off label and the dot are absent, and the on label has no Text. Setting a name and
    // showing the dot must still get through, and the name then reads back as empty.
    const auto bare =
        Add(R"({"RectTransform": {}, "TabToggle": {}, "children": {"TextOn-Name": {}}})")->GetComponent<TabToggle>();
    bare->SetName_("Bag");
    bare->SetRedPointVisible(true);
    EXPECT_EQ(bare->GetName(), "");
}

TEST_F(Tabs, DrawsOnlyTheSelectedPanel) {
    const auto tab = Add(R"({"RectTransform": {"sizeDelta": [600, 800]}, "Image": {"color": "#202020"},
        "GameObjectList": {"GameObjectLst": ["Toggles", "Panels"]}, "Tab": {}, "children": {
        "Toggles": {"RectTransform": {}, "ToggleGroup": {}, "children": {
            "A": {"RectTransform": {"anchoredPosition": [-180, 320], "sizeDelta": [160, 80]}, "Image": {"color": "#606060"},
                  "Toggle": {"group": "..", "isOn": true, "graphic": "Mark"}, "children": {
                  "Mark": {"RectTransform": {"sizeDelta": [160, 10], "anchoredPosition": [0, -35]}, "Image": {"color": "#FFFF00"}},
                  "Off": {"Text": {"text": "Red", "fontSize": 28}}, "On": {"Text": {"text": "RED", "fontSize": 28, "color": "#FFFF00"}}}},
            "B": {"RectTransform": {"anchoredPosition": [0, 320], "sizeDelta": [160, 80]}, "Image": {"color": "#606060"},
                  "Toggle": {"group": "..", "graphic": "Mark"}, "children": {
                  "Mark": {"RectTransform": {"sizeDelta": [160, 10], "anchoredPosition": [0, -35]}, "Image": {"color": "#FFFF00"}},
                  "Off": {"Text": {"text": "Green", "fontSize": 28}}, "On": {"Text": {"text": "GREEN", "fontSize": 28, "color": "#FFFF00"}}}},
            "C": {"RectTransform": {"anchoredPosition": [180, 320], "sizeDelta": [160, 80]}, "Image": {"color": "#606060"},
                  "Toggle": {"group": "..", "graphic": "Mark"}, "children": {
                  "Mark": {"RectTransform": {"sizeDelta": [160, 10], "anchoredPosition": [0, -35]}, "Image": {"color": "#FFFF00"}},
                  "Off": {"Text": {"text": "Blue", "fontSize": 28}}, "On": {"Text": {"text": "BLUE", "fontSize": 28, "color": "#FFFF00"}}}}}},
        "Panels": {"RectTransform": {"anchoredPosition": [0, -60]}, "children": {
            "One": {"RectTransform": {"sizeDelta": [520, 560]}, "Image": {"color": "#FF0000"}},
            "Two": {"RectTransform": {"sizeDelta": [520, 560]}, "Image": {"color": "#00FF00"}},
            "Three": {"RectTransform": {"sizeDelta": [520, 560]}, "Image": {"color": "#0000FF"}}}}}})")
                         ->GetComponent<Tab>();
    Step();
    // The second panel is chosen rather than the first, so the picture shows the result of a tap
    // and not the state given by the JSON.
    user.Tap(tab->toggleList[1]);
    // When the variable QZ_SHOT_DIR is set, the screenshot gets a file path in that folder, for
    // looking at the picture by eye. Without it the path is empty, and the checks run on the
    // picture in memory either way.
    const char* folder = std::getenv("QZ_SHOT_DIR");
    const auto picture = test::Screenshot(folder ? std::string(folder) + "/tabs.png" : std::string());
    const Vector2 middle = test::ScreenPoint::MiddleOf(*tab->panelList[1]);
    // A square of 200 by 200 around the panel's middle, well inside its 520 by 560, so that edges
    // do not disturb an exact count.
    const Rect area{middle.x - 100, middle.y - 100, 200, 200};
    // All 40000 pixels must be green, so a single pixel of another panel lying over the chosen one
    // fails the test.
    EXPECT_EQ(test::CountPixels(*picture, area, test::IsColor("#00FF00")), 200 * 200);
    EXPECT_EQ(test::CountPixels(*picture, area, test::IsColor("#FF0000")), 0);
}

/// A menu of three buttons in a row.
constexpr std::string_view kMenu = R"({"RectTransform": {}, "TabMenu": {"SelectIndex": 1}, "children": {
    "Item": {"RectTransform": {"anchoredPosition": [-200, 0], "sizeDelta": [100, 60]}, "Image": {}, "Button": {},
             "MenuItem": {}},
    "Item2": {"RectTransform": {"anchoredPosition": [0, 0], "sizeDelta": [100, 60]}, "Image": {}, "Button": {},
              "MenuItem": {}},
    "Item3": {"RectTransform": {"anchoredPosition": [200, 0], "sizeDelta": [100, 60]}, "Image": {}, "Button": {},
              "MenuItem": {}}}})";

TEST_F(Tabs, MenuReportsEachChangeOfSelectionOnce) {
    const auto menu = Add(kMenu)->GetComponent<TabMenu>();
    // The previous item is null at the first selection, which is written as "none".
    menu->onClickItem += [&](TabMenu&, const Ref<MenuItem>& current, const Ref<MenuItem>& previous) {
        heard.push_back(current->Name() + "<" + (previous ? previous->Name() : "none"));
    };
    // The callback is attached before this call because Init itself selects the item at
    // SelectIndex and reports it. With SelectIndex 1 that is Item2. The second Init must neither
    // report again nor collect the items twice.
    menu->Init();
    menu->Init();
    EXPECT_THAT(Heard(), ElementsAre("Item2<none"));
    ASSERT_EQ(menu->Items().size(), 3u);
    Step();

    // Item2 is already selected, so tapping it reports nothing.
    user.Tap(menu->Items()[1]);
    EXPECT_THAT(Heard(), IsEmpty());
    user.Tap(menu->Items()[2]);
    EXPECT_THAT(Heard(), ElementsAre("Item3<Item2"));
    EXPECT_EQ(menu->SelectIndex, 2);

    // A number past the items changes nothing.
    EXPECT_THROW(menu->SelectTab(3), ArgumentOutOfRangeException);
    // With three items the valid numbers are 0 to 2, so 3 and -1 are the nearest ones outside.
    EXPECT_THROW(menu->SelectTab(-1), ArgumentOutOfRangeException);
    EXPECT_EQ(menu->SelectIndex, 2);
    // That Item3 is named as the previous item shows that the two failed calls left the remembered
    // item alone as well as the number.
    user.Tap(menu->Items()[0]);
    EXPECT_THAT(Heard(), ElementsAre("Item<Item3"));
}

TEST_F(Tabs, MenuCollectsAgainAfterItsItemsAreRemoved) {
    const auto menu = Add(kMenu)->GetComponent<TabMenu>();
    menu->Init();
    const auto model = menu->Items()[0];
    // Copied before the items are removed, so that there is still something to make new items
    // from. It stays outside the menu, as the child count of 0 below confirms.
    const auto stencil = Instantiate(model->GetGameObject());
    stencil->SetActive(false);
    // Empties the list and sets the number back to 0 at once, from the 1 of the JSON. The child
    // objects are counted after a frame has passed.
    menu->RemoveAllItems();
    EXPECT_EQ(menu->SelectIndex, 0);
    EXPECT_THAT(menu->Items(), IsEmpty());
    Step();
    EXPECT_EQ(menu->GetTransform()->ChildCount(), 0);

    menu->onClickItem += [&](TabMenu&, const Ref<MenuItem>& current, const Ref<MenuItem>& previous) {
        heard.push_back(current->Name() + "<" + (previous ? previous->Name() : "none"));
    };
    // Adds a copy of the stencil and not the stencil itself: the name gains a second "(Clone)".
    // The copy is active although the stencil is not.
    const auto added = menu->AddMenuItem(stencil->GetComponent<MenuItem>());
    menu->AddMenuItem(stencil->GetComponent<MenuItem>());
    EXPECT_TRUE(added->GetGameObject()->ActiveSelf());
    // After the removal Init collects and selects anew. It reports the first item with no previous
    // one, so the old selection is forgotten.
    menu->Init();
    EXPECT_EQ(menu->Items().size(), 2u);
    EXPECT_THAT(Heard(), ElementsAre("Item(Clone)(Clone)<none"));
    Step();
    user.Tap(menu->Items()[1]);
    // Both copies have the same name, so the number of reports is checked instead of their text.
    EXPECT_EQ(Heard().size(), 1u);
}

/// A strip of three 100 by 40 buttons in a 600 by 200 control, anchored and pivoted at their middles.
constexpr std::string_view kStrip = R"({"RectTransform": {"sizeDelta": [600, 200]},
    "UIToggleControl": {"layoutType": "CenterTopHorizontal", "xInterval": 10}, "children": {
    "A": {"RectTransform": {"sizeDelta": [100, 40]}, "UIToggleButton": {"index": 5, "usePagePanel": true},
          "Toggle": {"isOn": true},
          "children": {"UncheckImage": {"Image": {}, "children": {"Dim": {}}}, "CheckImage": {"Image": {}}}},
    "B": {"RectTransform": {"sizeDelta": [100, 40]}, "UIToggleButton": {"index": 6, "usePagePanel": true},
          "children": {"UncheckImage": {"Image": {}, "children": {"Dim": {}}},
                       "CheckImage": {"Image": {}, "children": {"Lit": {}}}}},
    "C": {"RectTransform": {"sizeDelta": [100, 40]}, "UIToggleButton": {"index": 7},
          "children": {"UncheckImage": {"Image": {}}}}}})";

TEST_F(Tabs, ToggleStripSelectsOneButtonAndItsPage) {
    const auto control = Add(kStrip)->GetComponent<UIToggleControl>();
    // Set before the first step, in which the strip starts and reports button 5, the one that is
    // on in the JSON.
    control->onSelectCall = [&](int index) { heard.push_back(ToText(index)); };
    Step();
    EXPECT_THAT(Heard(), ElementsAre("5"));
    const auto a = control->GetToggleButton(5);
    const auto b = control->GetToggleButton(6);
    ASSERT_TRUE(a && b);
    // Buttons are looked up by the index written in them, not by their place: 1 is a place in this
    // strip, but no button carries it, so the result is null.
    EXPECT_FALSE(control->GetToggleButton(1));
    EXPECT_EQ(control->GetSelectedIndex(), 5);
    // The JSON has no page panels; they are made for the buttons with usePagePanel and become
    // children of the control, beside the buttons.
    ASSERT_TRUE(a->pagePanel && b->pagePanel);
    EXPECT_EQ(a->pagePanel->GetTransform()->Parent(), control->GetTransform());
    EXPECT_TRUE(a->pagePanel->ActiveSelf());
    EXPECT_FALSE(b->pagePanel->ActiveSelf());

    // The button without a checked look gets one, with an image.
    const auto c = control->GetToggleButton(7);
    const auto made = c->GetTransform()->Find("CheckImage");
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->GetComponent<Image>());
    // The new image must also be the toggle's check graphic. C has no Toggle in the JSON, so the
    // toggle too was added at run time.
    EXPECT_EQ(c->toggle->CheckGraphic(), Ref<Graphic>(made->GetComponent<Graphic>()));

    // Asking for the page already shown succeeds without a report. An unknown index gives false
    // and leaves the selection as it is.
    EXPECT_TRUE(control->ShowPage(5));
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(control->ShowPage(99));
    EXPECT_EQ(control->GetSelectedIndex(), 5);

    EXPECT_TRUE(control->ShowPage(6));
    EXPECT_THAT(Heard(), ElementsAre("6"));
    EXPECT_FALSE(a->pagePanel->ActiveSelf());
    EXPECT_TRUE(b->pagePanel->ActiveSelf());
    // Objects below the two looks follow the state: A is now off and shows its Dim, while B is on,
    // hides its Dim and shows its Lit.
    EXPECT_TRUE(a->GetTransform()->Find("UncheckImage/Dim")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(b->GetTransform()->Find("UncheckImage/Dim")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(b->GetTransform()->Find("CheckImage/Lit")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(control->GetSelectedIndex(), 6);

    // The cached list does not see a button added later; a fresh one does.
    MakeObject(R"({"RectTransform": {}, "UIToggleButton": {"index": 8}})", control->GetTransform());
    EXPECT_FALSE(control->GetToggleButton(8));
    // Four buttons are the three of the JSON and the new one; the page panels are also children of
    // the control but do not count.
    EXPECT_EQ(control->GetUIToggleButtons().size(), 4u);
}

TEST_F(Tabs, ToggleStripLayouts) {
    // A layout and the expected anchored positions of buttons A, B and C in that order, measured
    // from the middle of the control.
    struct Case {
        LayoutType type;
        std::vector<Vector2> positions;
    };
    // Half the control is 300 by 100; buttons are 100 by 40 with centred pivots.
    const Case cases[] = {
        {LayoutType::CenterTopHorizontal, {{-110, 80}, {0, 80}, {110, 80}}},
        {LayoutType::LeftTopHorizontal, {{-250, 80}, {-140, 80}, {-30, 80}}},
        {LayoutType::RightBottomHorizontal, {{250, -80}, {140, -80}, {30, -80}}},
        {LayoutType::LeftTopVertical, {{-240, 80}, {-240, 40}, {-240, 0}}},
        {LayoutType::CenterRightVertical, {{260, 40}, {260, 0}, {260, -40}}},
    };
    const auto control = Add(kStrip)->GetComponent<UIToggleControl>();
    Step();
    for (const Case& step : cases) {
        control->layoutType = step.type;
        // Moves the buttons at once, so no frame is needed before the positions are read. The same
        // control serves all cases, each overwriting the positions of the one before.
        control->LayoutButtonChilds();
        const auto buttons = control->GetUIToggleButtons();
        ASSERT_EQ(buttons.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(buttons[i]->GetRectTransform()->AnchoredPosition(), step.positions[i])
                << ToText(step.type) << " button " << i;
        }
    }
    // This is the left edge of the centred row, -320 / 2, and not the middle of its first button,
    // which lies half a button further right at -110.
    EXPECT_FLOAT_EQ(control->GetCenterStartX(control->GetUIToggleButtons()), -160);
}

}  // namespace
}  // namespace qz
