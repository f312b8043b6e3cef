#include "client/config/ConfigModel.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/ui/stage/StageRunner.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Screenshot.h"
#include "tests/support/User.h"
#include "tests/system/SampleGame.h"
#include "widgets/image/UIImageBase.h"
#include "widgets/image/anim/UVanim.h"
#include "widgets/input/buttons/SwitchButton.h"
#include "widgets/layout/LayoutCalculators.h"
#include "widgets/layout/ui3d/Container3D.h"
#include "widgets/lists/InfiniteList.h"
#include "widgets/lists/List.h"
#include "widgets/lists/TableGroup.h"
#include "widgets/lists/UICircularScrollView.h"
#include "widgets/lists/UnlimitedList.h"
#include "widgets/lists/recycling/LoopScrollCtrl.h"
#include "widgets/misc/DisplayWidgets.h"
#include "widgets/misc/TipsDialog.h"
#include "widgets/render/features/CustomGrabPassFeature.h"
#include "widgets/tabs/TabMenu.h"

#include <set>

namespace qz::test {
namespace {

using namespace engine;
using testing::ElementsAre;

/// The widgets stage of the first build, reached from the login stage through its button, with a game server to
/// greet the player at the login stage.
class SampleWidgets : public SampleGameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.WaitForOutput("\n")) << server.Output();
        EnterLoginStage(Split(Trim(server.Output()), " ").back());
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Reach("Widgets", "Game.Hotfix.WidgetsStage"));
        tabs = GameObject::Find("Tabs")->GetComponent<TabMenu>();
        ASSERT_TRUE(tabs);
    }

    /// The texts of the labels of a component's shown cells, in the order given.
    static std::vector<std::string> Labels(const std::vector<Ref<GameObject>>& cells) {
        std::vector<std::string> labels;
        for (const Ref<GameObject>& cell : cells) {
            if (cell->ActiveInHierarchy()) labels.push_back(cell->GetComponentInChildren<Text>()->GetText());
        }
        return labels;
    }
    static std::string TextOf(const Ref<GameObject>& screen, const char* path) {
        return screen->GetTransform()->Find(path)->GetComponent<engine::Text>()->GetText();
    }
    /// Where a rectangle lies on the screen, as the camera sees it: from its lower left to its upper right corner.
    static Rect OnScreen(const Camera& camera, const Ref<Transform>& element) {
        const auto corners = element->AsRect()->WorldCorners();
        const Vector3 low = camera.WorldToScreenPoint(corners[0]);
        const Vector3 high = camera.WorldToScreenPoint(corners[2]);
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    /// Once a second has passed for what loads or glides, saves the screen where the folder in QZ_SHOT_DIR is,
    /// when it is set.
    void Shoot(const std::string& name) {
        const char* folder = std::getenv("QZ_SHOT_DIR");
        if (!folder) return;
        StepFor(1);
        Screenshot(std::string(folder) + "/" + name + ".png");
    }

    ChildProcess server{{"/usr/bin/python3", QZ_SOURCE_DIR "/tests/system/login_server_peer.py"}};
    Ref<TabMenu> tabs;
};

TEST_F(SampleWidgets, HasATabForEachScreenAndGoesBackToTheLoginStage) {
    std::vector<std::string> labels;
    for (const Ref<MenuItem>& item : tabs->Items()) labels.push_back(item->GetComponentInChildren<Text>()->GetText());
    EXPECT_THAT(labels, ElementsAre("Lists", "Carousels", "Tabs", "Image", "Text", "Render", "Layout", "Input",
                                    "Extras", "Gadgets", "3D"));
    // Each label fits its tab on one line, at a size that can still be read, and all at the same size.
    StepFor(0.1);
    Canvas::ForceUpdateCanvases();
    std::set<int> sizes;
    for (const Ref<MenuItem>& item : tabs->Items()) {
        const auto label = item->GetComponentInChildren<Text>();
        const TextGenerator& shaped = label->CachedTextGenerator();
        ASSERT_FALSE(shaped.Characters().empty()) << label->GetText();
        EXPECT_EQ(shaped.Lines().size(), 1u) << label->GetText();
        const Rect room = label->GetRectTransform()->GetRect();
        for (const UICharInfo& character : shaped.Characters()) {
            EXPECT_GE(character.cursorPos.x, room.x - 0.5f) << label->GetText();
            EXPECT_LE(character.cursorPos.x + character.charWidth, room.Max().x + 0.5f) << label->GetText();
        }
        EXPECT_GE(shaped.FontSizeUsed(), 16) << label->GetText();
        sizes.insert(shaped.FontSizeUsed());
    }
    EXPECT_EQ(sizes.size(), 1u);
    // The first screen shows at once; each tab replaces it with its own.
    EXPECT_TRUE(Screen("ListsScreen"));
    Shoot("widgets-lists");
    for (const auto& [label, shot] : {std::pair{"Carousels", "widgets-carousels"},
                                      {"Tabs", "widgets-tabs"},
                                      {"Image", "widgets-image"},
                                      {"Text", "widgets-text"},
                                      {"Render", "widgets-render"},
                                      {"Layout", "widgets-layout"},
                                      {"Input", "widgets-input"},
                                      {"Extras", "widgets-extras"},
                                      {"Gadgets", "widgets-gadgets"},
                                      {"3D", "widgets-3d"},
                                      {"Lists", ""}}) {
        const Ref<GameObject> screen = Open(label);
        ASSERT_TRUE(screen);
        EXPECT_EQ(GameObject::Find("ScreenArea")->GetTransform()->ChildCount(), 1) << label;
        if (*shot) Shoot(shot);
    }
    ASSERT_TRUE(Reach("Back", "Game.Hotfix.LoginStage"));
    // The login stage connects again, and enters once the server has greeted the player anew.
    EXPECT_EQ(Label("Status")->GetText(), "Hello, guest!");
    Shoot("widgets-back-at-login");
}

TEST_F(SampleWidgets, ListsScreenShowsItsEntriesAndWhatWasTapped) {
    const Ref<GameObject> screen = Screen("ListsScreen");
    ASSERT_TRUE(screen);
    const auto grid = screen->GetComponentInChildren<InfiniteList>();
    EXPECT_EQ(grid->Datas()->Count(), 1000);
    std::vector<Ref<GameObject>> cells;
    for (const auto& cell : grid->GetListItemGroup()) cells.push_back(cell->GetGameObject());
    EXPECT_THAT(Labels(cells), testing::ElementsAreArray(
                                   {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}));
    user.Tap(cells[4]);
    EXPECT_EQ(TextOf(screen, "Picked"), "Grid entry 5");

    const auto rows = screen->GetComponentInChildren<UnlimitedList>();
    ASSERT_FALSE(rows->ShownItems().empty());
    EXPECT_EQ(rows->ShownItems()[0]->GetComponentInChildren<engine::Text>()->GetText(), "Row 1, 50 high");
    EXPECT_FLOAT_EQ(rows->ShownItems()[1]->Position(), -58);

    // The plain grid has loaded one step more than it started with, and a tap on an item names it.
    const auto plain = screen->GetComponentInChildren<List>();
    EXPECT_EQ(plain->GetListItemCount(), 30);
    user.Tap(plain->GetListItemByIndex(3));
    EXPECT_EQ(TextOf(screen, "Picked"), "Plain item 4");

    const auto circle = screen->GetComponentInChildren<UICircularScrollView>();
    EXPECT_EQ(CountOf(circle->CellInfos()), 200);
    EXPECT_EQ(circle->MinIndex(), 0);
    EXPECT_EQ(circle->CellInfos()[4].obj->GetComponentInChildren<engine::Text>()->GetText(), "5");
    EXPECT_FALSE(screen->GetTransform()->Find("CircleFirst")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(screen->GetTransform()->Find("CircleEnd")->GetGameObject()->ActiveSelf());

    // A drag on the strip ends with the card nearest its middle glided there, and named.
    const auto strip = screen->GetComponentInChildren<LoopScrollCtrl>()->LoopScroll();
    user.Drag(strip, {-300, 0}, 5);
    StepFor(2);
    const std::string centred = TextOf(screen, "Picked");
    ASSERT_TRUE(centred.starts_with("Centred card ")) << centred;
    const int card = std::stoi(centred.substr(13));
    EXPECT_GT(card, 2);
    const auto bounds = strip->GetItemBounds(card - 1);
    ASSERT_TRUE(bounds);
    EXPECT_NEAR(bounds->Center().x, strip->ViewRect()->GetRect().Center().x, 0.5);
}

TEST_F(SampleWidgets, GridIsFlungToItsEndWhereItLoadsMoreAndBack) {
    const auto grid = Screen("ListsScreen")->GetComponentInChildren<InfiniteList>();
    const auto cells = grid->GetListItemGroup();
    const auto fling = [&](float way) {
        for (int i = 0; i < 40; ++i) {
            const float before = grid->DirectionPos();
            user.Drag(grid, {0, way}, 3);
            StepFor(2);
            if (std::abs(grid->DirectionPos() - before) < 1) return;
        }
    };
    const auto shown = [&] {
        std::vector<int> entries;
        for (const auto& cell : grid->GetListItemGroup()) {
            if (!cell->GetGameObject()->ActiveSelf()) continue;
            const int entry = std::stoi(cell->GetComponentInChildren<engine::Text>()->GetText());
            entries.push_back(entry);
        }
        return entries;
    };
    fling(600);
    fling(600);
    // Each arrival at the end appended a line of entries, up to the most that the feed gives.
    EXPECT_GT(grid->Datas()->Count(), 1000);
    EXPECT_THAT(shown(), testing::Contains(grid->Datas()->Count()));
    EXPECT_THAT(grid->GetListItemGroup(), testing::UnorderedElementsAreArray(cells));
    fling(-600);
    fling(-600);
    EXPECT_THAT(shown(), testing::IsSupersetOf({1, 2, 3, 4}));
    EXPECT_THAT(grid->GetListItemGroup(), testing::UnorderedElementsAreArray(cells));
}

TEST_F(SampleWidgets, CarouselsScreenTurnsItsGalleriesAndNamesTheirMiddles) {
    const Ref<GameObject> screen = Open("Carousels");
    ASSERT_TRUE(screen);
    EXPECT_EQ(TextOf(screen, "GalleryCaption"), "Picture 1 of 6");
    user.Tap(screen->GetTransform()->Find("GalleryNext")->GetGameObject());
    StepFor(0.5);
    EXPECT_EQ(TextOf(screen, "GalleryCaption"), "Picture 2 of 6");
    // Left alone, it turns on by itself.
    StepFor(5.5);
    EXPECT_EQ(TextOf(screen, "GalleryCaption"), "Picture 3 of 6");
    // Quick taps, each in the glide of the one before, go a picture each and stop at the last; only the gallery's own
    // turning goes round to the first again.
    const Ref<GameObject> next = screen->GetTransform()->Find("GalleryNext")->GetGameObject();
    for (int tap = 0; tap < 5; ++tap) {
        user.Tap(next);
        StepFor(0.05);
    }
    StepFor(0.5);
    EXPECT_EQ(TextOf(screen, "GalleryCaption"), "Picture 6 of 6");
    EXPECT_FALSE(next->GetComponent<Button>()->Interactable());
    StepFor(5.5);
    EXPECT_EQ(TextOf(screen, "GalleryCaption"), "Picture 1 of 6");
    EXPECT_TRUE(next->GetComponent<Button>()->Interactable());
    EXPECT_FALSE(screen->GetTransform()->Find("GalleryPrev")->GetComponent<Button>()->Interactable());

    EXPECT_EQ(TextOf(screen, "CarouselCaption"), "In the middle: card 3");
    // A drag of one slot to the left brings the next card to the middle.
    user.Drag(screen->GetTransform()->Find("Carousel")->GetGameObject(), {-140, 0}, 5);
    StepFor(0.5);
    EXPECT_EQ(TextOf(screen, "CarouselCaption"), "In the middle: card 4");

    EXPECT_EQ(TextOf(screen, "CurveCaption"), "In the middle: item 3");
    user.Tap(screen->GetTransform()->Find("CurveRight")->GetGameObject());
    StepFor(0.5);
    EXPECT_EQ(TextOf(screen, "CurveCaption"), "In the middle: item 4");
    user.Tap(screen->GetTransform()->Find("Curve/Item1")->GetGameObject());
    StepFor(0.5);
    EXPECT_EQ(TextOf(screen, "CurveCaption"), "In the middle: item 1");
}

TEST_F(SampleWidgets, TabsScreenShowsThePanelPageAndTableOfWhatIsSelected) {
    const Ref<GameObject> screen = Open("Tabs");
    ASSERT_TRUE(screen);
    const auto find = [&](const char* path) { return screen->GetTransform()->Find(path)->GetGameObject(); };
    EXPECT_EQ(TextOf(screen, "TabCaption"), "Showing Inbox");
    EXPECT_EQ(TextOf(screen, "Tab/Toggles/Toggle2/TextOn-Name"), "Friends");
    EXPECT_TRUE(find("Tab/Toggles/Toggle2/RedPoint")->ActiveSelf());
    EXPECT_FALSE(find("Tab/Toggles/Toggle1/RedPoint")->ActiveSelf());
    user.Tap(find("Tab/Toggles/Toggle2"));
    EXPECT_EQ(TextOf(screen, "TabCaption"), "Showing Friends");
    EXPECT_FALSE(find("Tab/Panels/Panel1")->ActiveSelf());
    EXPECT_TRUE(find("Tab/Panels/Panel2")->ActiveSelf());
    // Its news has been seen; the other tab's is still waiting.
    EXPECT_FALSE(find("Tab/Toggles/Toggle2/RedPoint")->ActiveSelf());
    EXPECT_TRUE(find("Tab/Toggles/Toggle3/RedPoint")->ActiveSelf());

    EXPECT_EQ(TextOf(screen, "StripCaption"), "Button 1 is selected");
    user.Tap(find("Strip/Button3"));
    EXPECT_EQ(TextOf(screen, "StripCaption"), "Button 3 is selected");
    EXPECT_TRUE(find("Strip/Page3")->ActiveSelf());
    EXPECT_FALSE(find("Strip/Page1")->ActiveSelf());

    const auto table = screen->GetComponentInChildren<TableGroup>();
    ASSERT_TRUE(StepUntil([&] { return TextOf(screen, "PagesCaption") == "Page 1 of 10"; }));
    const auto showing = [&] {
        std::vector<int> pages;
        for (const auto& child : table->GetTransform()->Children()) {
            if (child->GetGameObject()->ActiveSelf()) pages.push_back(child->GetComponent<TablePage>()->GetPageIndex());
        }
        return pages;
    };
    EXPECT_THAT(showing(), ElementsAre(0));
    user.Tap(find("PagesNext"));
    ASSERT_TRUE(StepUntil([&] { return TextOf(screen, "PagesCaption") == "Page 2 of 10"; }));
    EXPECT_THAT(showing(), ElementsAre(1));
    std::vector<Ref<GameObject>> items;
    for (const auto& item : table->GetPage(1)->GetPageItemGos()) items.push_back(item);
    EXPECT_THAT(Labels(items), ElementsAre("7", "8", "9", "10", "11", "12"));
    user.Tap(find("PagesPrev"));
    ASSERT_TRUE(StepUntil([&] { return TextOf(screen, "PagesCaption") == "Page 1 of 10"; }));
    EXPECT_THAT(showing(), ElementsAre(0));
}

TEST_F(SampleWidgets, InputScreenTellsWhatEachPointerWidgetReported) {
    const Ref<GameObject> screen = Open("Input");
    ASSERT_TRUE(screen);
    const auto find = [&](const char* path) { return screen->GetTransform()->Find(path)->GetGameObject(); };
    EXPECT_EQ(TextOf(screen, "Heard"), "Touch a widget");
    user.Tap(find("Trigger"));
    EXPECT_EQ(TextOf(screen, "Heard"), "Trigger: click");

    // A press reports once it has lasted long enough, and again when it ends.
    user.Press(find("Press"));
    StepFor(0.3);
    EXPECT_EQ(TextOf(screen, "Heard"), "Trigger: click");
    StepFor(0.5);
    EXPECT_EQ(TextOf(screen, "Heard"), "Press: held");
    user.Release();
    EXPECT_EQ(TextOf(screen, "Heard"), "Press: let go");

    // The layer hands a tap to the button under it, and a drag on it scrolls the view.
    user.Tap(find("Scroll/Content/Button"));
    EXPECT_EQ(TextOf(screen, "Heard"), "Under the layer: button");
    const auto content = find("Scroll/Content")->GetTransform()->AsRect();
    const float before = content->AnchoredPosition().y;
    user.Drag(find("Scroll/Layer"), {0, 120}, 6);
    EXPECT_GT(content->AnchoredPosition().y - before, 50);
    EXPECT_EQ(TextOf(screen, "Heard"), "Layer: scrolled");

    user.Tap(find("Click"));
    EXPECT_EQ(TextOf(screen, "Heard"), "Click listener");
    user.Press(find("LongDown"));
    StepFor(1.5);
    user.Release();
    EXPECT_EQ(TextOf(screen, "Heard"), "Long press");
    user.Press(find("DownUp"));
    EXPECT_EQ(TextOf(screen, "Heard"), "Down-up: down");
    StepFor(1.5);
    EXPECT_EQ(TextOf(screen, "Heard"), "Down-up: long");
    user.Release();
    EXPECT_EQ(TextOf(screen, "Heard"), "Down-up: up");
}

TEST_F(SampleWidgets, ExtrasScreenShowsItsPicturesAndTellsWhatEachButtonReported) {
    const Ref<GameObject> screen = Open("Extras");
    ASSERT_TRUE(screen);
    const auto find = [&](const char* path) { return screen->GetTransform()->Find(path)->GetGameObject(); };
    // The pictures asked for by asset path arrive and show.
    const auto sprite = find("Sprite")->GetComponent<UIImage>();
    const auto texture = find("Texture")->GetComponent<UIRawImage>();
    ASSERT_TRUE(StepUntil([&] { return sprite->IsLoadedComplete() && texture->IsLoadedComplete(); }));
    EXPECT_TRUE(sprite->IsLoadedSuccess());
    EXPECT_TRUE(texture->IsLoadedSuccess());
    EXPECT_TRUE(sprite->image->GetSprite());
    EXPECT_TRUE(texture->rawImage->GetTexture());
    EXPECT_EQ(TextOf(screen, "Heard"), "Touch a widget");
    {
        const auto shot = Screenshot();
        const auto background = IsColor("#1C2236", 6);
        const auto middle = [](const Ref<GameObject>& object) {
            const Vector2 at = ScreenPoint::MiddleOf(*object);
            return Rect(at.x - 10, at.y - 10, 20, 20);
        };
        // Each picture draws over the background at its middle.
        for (const char* path : {"Sprite", "Texture", "Polygon", "UIPolygon"}) {
            EXPECT_EQ(CountPixels(*shot, middle(find(path)), background), 0) << path;
        }
        // The masked pictures and the clipped effect are larger than their boxes, and nothing of them shows beyond:
        // looked for below each box's caption, where an uncut picture would still reach.
        for (const char* path : {"Mask", "RectMask", "Clip"}) {
            const Vector2 at = ScreenPoint::MiddleOf(*find(path));
            EXPECT_EQ(CountPixels(*shot, middle(find(path)), background), 0) << path;
            EXPECT_EQ(CountPixels(*shot, Rect(at.x - 5, at.y - 105, 10, 10), background), 100) << path;
        }
    }

    // The switch locks the custom button, which says so and ignores taps until it is unlocked.
    user.Tap(find("Custom"));
    EXPECT_EQ(TextOf(screen, "Heard"), "Custom button: click");
    user.Tap(find("Lock"));
    EXPECT_EQ(find("Lock")->GetComponent<SwitchButton>()->Index(), 1);
    EXPECT_TRUE(find("Lock/Locked")->ActiveSelf());
    EXPECT_EQ(TextOf(screen, "Heard"), "Custom button: off");
    user.Tap(find("Custom"));
    EXPECT_EQ(TextOf(screen, "Heard"), "Custom button: off");
    user.Tap(find("Lock"));
    EXPECT_EQ(TextOf(screen, "Heard"), "Custom button: on");

    // The widened box is hit beside itself; the touch area draws nothing but is hit.
    user.Tap(ScreenPoint::MiddleOf(*find("Widened")) + Vector2(60, 0));
    EXPECT_EQ(TextOf(screen, "Heard"), "Widened box: click");
    user.Tap(find("TouchArea"));
    EXPECT_EQ(TextOf(screen, "Heard"), "Touch area: click");

    // The covering button takes the tap, and the no-block box below notices it too.
    user.Tap(find("Covering"));
    Step();
    EXPECT_EQ(TextOf(screen, "Heard"), "Covering button: click");
    EXPECT_EQ(TextOf(screen, "NoBlockHeard"), "No-block clicks: 1");

    // The button in the scroll view is clicked by a tap, and a drag on it scrolls the view instead.
    user.Tap(find("Scroll/Content/Button"));
    EXPECT_EQ(TextOf(screen, "Heard"), "Scroll button: click");
    user.Tap(find("Custom"));
    const auto content = find("Scroll/Content")->GetTransform()->AsRect();
    const float before = content->AnchoredPosition().y;
    user.Drag(find("Scroll/Content/Button"), {0, 100}, 6);
    EXPECT_GT(content->AnchoredPosition().y - before, 40);
    EXPECT_EQ(TextOf(screen, "Heard"), "Custom button: click");

    // The tiles play in turn, and the cube fades out.
    const auto tiles = find("World/Tiles")->GetComponent<UVanim>();
    ASSERT_EQ(tiles->meshes.size(), 5u);
    const auto shown = [&] { return tiles->meshFilter->mesh; };
    const auto first = shown();
    StepFor(0.6);
    EXPECT_NE(shown(), first);
    user.Tap(find("Fade"));
    EXPECT_EQ(TextOf(screen, "Heard"), "Fading the cube");
    StepFor(2);
    const auto cube = find("World/Fading Cube")->GetComponent<MeshRenderer>();
    ASSERT_FALSE(cube->InstancedMaterials().empty());
    EXPECT_FLOAT_EQ(cube->InstancedMaterials()[0]->GetColor("_TintColor").a, 0);
}

TEST_F(SampleWidgets, GadgetsScreenCountsStepsLaysOutAndAnswersItsButtons) {
    const Ref<GameObject> screen = Open("Gadgets");
    ASSERT_TRUE(screen);
    const auto find = [&](const char* path) { return screen->GetTransform()->Find(path)->GetGameObject(); };
    const auto rect = [&](const char* path) { return find(path)->GetTransform()->AsRect(); };
    const auto colourAt = [&](const char* path) {
        const Vector2 middle = ScreenPoint::MiddleOf(*find(path));
        return Screenshot()->GetPixel(int(middle.x), int(middle.y));
    };
    EXPECT_EQ(TextOf(screen, "Said"), "Tap a gadget");

    // The count-down shows its first stage, then its second past half of its time.
    EXPECT_TRUE(find("CountDown/Early")->ActiveSelf());
    EXPECT_FALSE(find("CountDown/Late")->ActiveSelf());
    EXPECT_THAT(colourAt("CountDown"), IsColor("#06D6A0"));
    StepFor(2.5);
    EXPECT_TRUE(find("CountDown/Late")->ActiveSelf());
    EXPECT_THAT(colourAt("CountDown"), IsColor("#FB8500"));

    // The list shows one child at a time, the next at each tap.
    EXPECT_THAT(colourAt("List"), IsColor("#E63946"));
    user.Tap(find("List"));
    EXPECT_EQ(TextOf(screen, "Said"), "List shows 2");
    EXPECT_FALSE(find("List/Red")->ActiveSelf());
    EXPECT_TRUE(find("List/Blue")->ActiveSelf());
    Step();
    EXPECT_THAT(colourAt("List"), IsColor("#457B9D"));

    // The spinner has turned.
    EXPECT_NE(find("Spinner")->GetTransform()->LocalRotation(), Quaternion());

    // The chips stand where the calculators put them: the line 60 apart from its start, the fan 120 from its centre.
    for (int i = 0; i < 5; ++i) {
        const Vector3 onLine = find("Line")->GetTransform()->GetChild(i)->LocalPosition();
        EXPECT_NEAR(onLine.x, 60.f * i, 0.01) << i;
        EXPECT_NEAR(onLine.y, 0, 0.01) << i;
        const Vector3 onFan = find("Fan")->GetTransform()->GetChild(i)->LocalPosition();
        EXPECT_NEAR(std::hypot(onFan.x, onFan.y), 120, 0.01) << i;
    }
    // The middle chip of the fan lies on its x axis.
    EXPECT_NEAR(find("Fan/Chip2")->GetTransform()->LocalPosition().x, 120, 0.01);
    EXPECT_NEAR(find("Fan/Chip2")->GetTransform()->LocalPosition().y, 0, 0.01);

    // The text box has grown past its authored width but no further than its most.
    EXPECT_FLOAT_EQ(rect("Fitted")->GetRect().width, 300);

    // The shake moves the panel and settles it back where it was.
    const Vector2 rest = rect("Shaken")->AnchoredPosition();
    user.Tap(find("ShakeButton"));
    EXPECT_EQ(TextOf(screen, "Said"), "Shaking");
    bool moved = false;
    for (int i = 0; i < 10 && !moved; ++i) {
        Step();
        moved = rect("Shaken")->AnchoredPosition() != rest;
    }
    EXPECT_TRUE(moved);
    StepFor(1);
    EXPECT_EQ(rect("Shaken")->AnchoredPosition(), rest);

    // The shot shows the screen as it was.
    user.Tap(find("ShotButton"));
    EXPECT_EQ(TextOf(screen, "Said"), "Shot taken");
    const auto shot = find("Shot")->GetComponent<RawImage>()->GetTexture();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), engine::Screen::Get().Width());

    // The tips dialog comes through the pop-up service, holds its confirm button back and reports the choice.
    user.Tap(find("TipsButton"));
    Ref<GameObject> title;
    ASSERT_TRUE(StepUntil([&] { return bool(title = GameObject::Find("TipsTitle")); }));
    const auto dialog = title->GetComponentInParent<TipsDialog>();
    ASSERT_TRUE(dialog);
    Step();
    EXPECT_EQ(dialog->title->GetText(), "Tips");
    EXPECT_FALSE(dialog->btnConfirm->ActiveSelf());
    StepFor(2.5);
    ASSERT_TRUE(dialog->btnConfirm->ActiveSelf());
    user.Tap(dialog->btnConfirm);
    EXPECT_EQ(TextOf(screen, "Said"), "Tips: confirmed");

    // A tap leaves a ring for a moment.
    StepFor(1);
    user.Tap(find("Title"));
    const auto rings = [&] {
        int shown = 0;
        for (const auto& child : screen->GetTransform()->Children()) {
            shown += child->GetGameObject()->ActiveSelf() && child->Name() != "TapRing" &&
                     child->GetComponent<Image>() &&
                     child->GetComponent<Image>()->GetColor() == Color(1, 1, 1, 128 / 255.f);
        }
        return shown;
    };
    Step();
    EXPECT_EQ(rings(), 1);
    StepFor(1);
    EXPECT_EQ(rings(), 0);
}

TEST_F(SampleWidgets, RenderScreenGrabsThePictureOnceAtATapAndShowsIt) {
    const Ref<GameObject> screen = Open("Render");
    ASSERT_TRUE(screen);
    const auto find = [&](const char* path) { return screen->GetTransform()->Find(path)->GetGameObject(); };
    EXPECT_FALSE(find("Grabbed")->ActiveSelf());
    user.Tap(find("GrabButton"));
    EXPECT_TRUE(CustomGrabPassFeature::Enable());
    EXPECT_TRUE(find("Grabbed")->ActiveSelf());
    // The copy is made while the 3D view's camera draws, once.
    Screenshot();
    EXPECT_FALSE(CustomGrabPassFeature::Enable());
    const auto* published = Shader::Globals().Find<std::shared_ptr<Texture>>("_GrabTexture");
    ASSERT_TRUE(published && *published);
    const auto copy = std::dynamic_pointer_cast<RenderTexture>(*published);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Width(), engine::Screen::Get().Width());
    EXPECT_EQ(copy->Height(), engine::Screen::Get().Height());

    // The framed picture is the grab's part in the 3D view, scaled down: where the still cube lies on the screen, it
    // is that colour at the same share of its size.
    const auto view = find("World/Main Camera")->GetComponent<Camera>();
    const Vector3 cube = view->WorldToScreenPoint(find("World/Still Cube")->GetTransform()->Position());
    const auto shown = Screenshot();
    const Color32 teal = shown->GetPixel(RoundToInt(cube.x), RoundToInt(cube.y));
    EXPECT_GT(teal.g, teal.r + 60);
    EXPECT_THAT(copy->ReadBack()->GetPixel(RoundToInt(cube.x), RoundToInt(cube.y)), IsColor(teal, 4));
    const Rect picture = OnScreen(*Camera::Main(), find("Grabbed/Picture")->GetTransform());
    const Rect area = view->PixelRect();
    const Vector2 at = picture.Min() + picture.Size() * (Vector2(cube) - area.Min()) / area.Size();
    EXPECT_THAT(shown->GetPixel(RoundToInt(at.x), RoundToInt(at.y)), IsColor(teal, 16));

    // The cube, hidden since, is still in the copy: nothing was grabbed again. Another tap grabs anew, into the same
    // picture.
    find("World/Still Cube")->SetActive(false);
    Screenshot();
    const auto hidden = Screenshot();
    EXPECT_THAT(hidden->GetPixel(RoundToInt(cube.x), RoundToInt(cube.y)), testing::Not(IsColor(teal, 16)));
    EXPECT_THAT(copy->ReadBack()->GetPixel(RoundToInt(cube.x), RoundToInt(cube.y)), IsColor(teal, 4));
    user.Tap(find("GrabButton"));
    Screenshot();
    EXPECT_FALSE(CustomGrabPassFeature::Enable());
    EXPECT_EQ(*Shader::Globals().Find<std::shared_ptr<Texture>>("_GrabTexture"), copy);
    EXPECT_THAT(copy->ReadBack()->GetPixel(RoundToInt(cube.x), RoundToInt(cube.y)),
                IsColor(hidden->GetPixel(RoundToInt(cube.x), RoundToInt(cube.y)), 4));
    find("World/Still Cube")->SetActive(true);
    Shoot("widgets-render-grabbed");
}

TEST_F(SampleWidgets, ThreeDScreenKeepsTheFixedCardInItsFrameAndStretchesEachModelOverItsBox) {
    const Ref<GameObject> screen = Open("3D");
    ASSERT_TRUE(screen);
    // The screen's world has left the interface for the scene's root, and goes with the screen.
    EXPECT_FALSE(screen->GetTransform()->Find("World"));
    const auto find = [&](const std::string& path) {
        const Ref<GameObject> found = path.starts_with("World/") ? GameObject::Find("/" + path)
                                                                 : screen->GetTransform()->Find(path)->GetGameObject();
        if (!found) throw std::runtime_error(path + " is missing");
        return found->GetTransform();
    };
    const auto camera = find("World/Canvas/Camera3D")->GetGameObject()->GetComponent<Camera>();
    ASSERT_TRUE(camera);
    const Ref<Transform> canvas = find("World/Canvas");

    // The camera stands straight in front of the canvas, at the distance at which the canvas fills its view's height.
    const float distance = 211 / std::tan(glm::radians(20.f));
    EXPECT_LT(glm::distance(camera->GetTransform()->Position(), canvas->Position() - distance * kForward), 0.05f);
    const Rect view = camera->PixelRect();
    const Rect seen = OnScreen(*camera, canvas);
    EXPECT_NEAR(seen.y, view.y, 0.5);
    EXPECT_NEAR(seen.Max().y, view.Max().y, 0.5);

    const auto expectCards = [&](float lift) {
        SCOPED_TRACE(lift);
        Step();
        EXPECT_FLOAT_EQ(find("World/Canvas/FixedSlot/Card")->LocalPosition().z, -lift);
        // The fixed card covers on the screen just what its slot does; the free one, nearer the camera, more.
        const Rect slot = OnScreen(*camera, find("World/Canvas/FixedSlot"));
        const Rect fixed = OnScreen(*camera, find("World/Canvas/FixedSlot/Card"));
        for (const auto& [was, is] : {std::pair{slot.x, fixed.x},
                                      {slot.y, fixed.y},
                                      {slot.Max().x, fixed.Max().x},
                                      {slot.Max().y, fixed.Max().y}}) {
            EXPECT_NEAR(is, was, 0.5);
        }
        const Rect freeSlot = OnScreen(*camera, find("World/Canvas/FreeSlot"));
        const Rect free = OnScreen(*camera, find("World/Canvas/FreeSlot/Card"));
        EXPECT_NEAR(free.width / freeSlot.width, distance / (distance - lift), 0.01);
        // So the frame's border shows around the fixed card, and the free card hides its own.
        const auto shot = Screenshot();
        const auto border = [&](const char* frame) {
            const Rect area = OnScreen(*camera, find(frame));
            return shot->GetPixel(RoundToInt(area.x + 3), RoundToInt(area.Center().y));
        };
        EXPECT_THAT(border("World/Canvas/FixedFrame"), IsColor("#FFC83D", 8));
        EXPECT_THAT(border("World/Canvas/FreeFrame"), IsColor("#2A9D8F", 8));
    };
    expectCards(100);

    const auto container = find("World/Canvas/ModelBox")->GetGameObject()->GetComponent<Container3D>();
    const auto expectModel = [&](const char* name) {
        SCOPED_TRACE(name);
        ASSERT_EQ(container->contents.size(), 1u);
        EXPECT_EQ(container->contents[0]->Name(), name);
        EXPECT_EQ(container->container()->ChildCount(), 1);
        // The model's box is stretched over the rectangle and centred on it.
        const Bounds box = container->contents[0]->GetComponentInChildren<Renderer>()->GetBounds();
        const Ref<RectTransform> rect = container->GetRectTransform();
        EXPECT_NEAR(box.size.x, rect->GetRect().width, 0.05);
        EXPECT_NEAR(box.size.y, rect->GetRect().height, 0.05);
        EXPECT_LT(glm::distance(Vector2(box.center), Vector2(rect->Position())), 0.05f);
        // Pushed back by half its depth: its front lies on the canvas's plane.
        EXPECT_NEAR(box.Min().z, rect->Position().z, 0.05);
        // It draws there, and not beyond the box's edges.
        Step();
        const auto shot = Screenshot();
        const Rect area = OnScreen(*camera, rect);
        EXPECT_THAT(shot->GetPixel(RoundToInt(area.Center().x), RoundToInt(area.Center().y)),
                    testing::Not(IsColor("#141A26", 12)));
        EXPECT_THAT(shot->GetPixel(RoundToInt(area.Max().x + 12), RoundToInt(area.Center().y)), IsColor("#141A26"));
    };
    expectModel("Cube");
    EXPECT_EQ(TextOf(screen, "Said"), "The box shows the cube");
    Shoot("widgets-3d-cube");

    user.Tap(find("SwapButton")->GetGameObject());
    EXPECT_EQ(TextOf(screen, "Said"), "The box shows the slab");
    expectModel("Slab");
    user.Tap(find("LiftButton")->GetGameObject());
    EXPECT_EQ(TextOf(screen, "Said"), "The cards lie 200 in front of the canvas");
    expectCards(200);
    Shoot("widgets-3d-lifted");

    Open("Lists");
    EXPECT_FALSE(GameObject::Find("/World"));
}

}  // namespace
}  // namespace qz::test
