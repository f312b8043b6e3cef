#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "runtime/text/Text.h"
#include "tests/support/TestContent.h"
#include "tests/widgets/text/TextFixture.h"
#include "widgets/input/fields/TextExtension.h"
#include "widgets/text/GraphicText.h"
#include "widgets/text/HyperText.h"
#include "widgets/text/HyperlinkHandler.h"
#include "widgets/text/ImageText.h"
#include "widgets/text/InlineMarkup.h"
#include "widgets/text/LinkImageText.h"

namespace qz {
namespace {

using namespace engine;

constexpr Color32 kCoin{255, 200, 0, 255};
constexpr Color32 kGem{0, 200, 80, 255};

/// The sample's screen of text and input widgets, on the stage.
class TextScreen : public test::TextFixture {
protected:
    TextScreen() { content.packer.AddRoot(QZ_SOURCE_DIR "/sample/content", "Assets/Game/UI/Widgets"); }

    void SetUp() override {
        UiTest::SetUp();
        const auto bundle = test::OpenPackaged("assets/game/ui/widgets.vessel3d");
        ASSERT_TRUE(bundle);
        screen = Instantiate(bundle->LoadAsset<GameObject>("TextScreen"), stage->UIList);
        Step(2);
    }

    template <class T>
    Ref<T> Find(std::string_view path) const {
        const Ref<Transform> found = screen->GetTransform()->Find(path);
        return found ? found->GetGameObject()->GetComponent<T>() : nullptr;
    }

    Ref<GameObject> screen;
};

TEST_F(TextScreen, EveryWidgetComesUpFromTheTemplate) {
    EXPECT_TRUE(Find<LinkImageText>("LinkScroll/Content/Links"));
    const auto hyper = Find<HyperText>("HyperScroll/Content/Hyper");
    ASSERT_TRUE(hyper);
    EXPECT_EQ(hyper->Scroll, Find<ScrollRect>("HyperScroll"));
    EXPECT_EQ(hyper->Links().size(), 2u);
    EXPECT_TRUE(Find<GraphicText>("Graphic"));
    EXPECT_EQ(Find<ImageText>("SpriteString")->GetTransform()->ChildCount(), 5);
    EXPECT_TRUE(Find<ThaiLanguageAdapter>("Thai"));
    // The counter counts up to its number once its delay is over.
    const auto counter = Find<ImageText>("Counter");
    StepFor(1.5);
    const int halfway = std::stoi(counter->value);
    EXPECT_GT(halfway, 500);
    EXPECT_LT(halfway, 2026);
    StepFor(1.5);
    EXPECT_EQ(counter->value, "2026");
    EXPECT_EQ(counter->GetTransform()->ChildCount(), 4);
    const auto shot = test::Screenshot(QZ_BINARY_DIR "/text-screen.png");
    EXPECT_GT(CountAround(*shot, test::ScreenPoint(counter).position, 30, {255, 230, 120, 255}), 100);
    EXPECT_TRUE(Find<HyperlinkHandler>("Anchors"));
    EXPECT_TRUE(Find<HyperlinkHandlerRich>("Rich"));
    for (const char* field : {"NoEmoji", "Width", "Delayed"}) EXPECT_TRUE(Find<InputField>(field)) << field;
}

// Wrapped Chinese and Latin text with two links and inline sprites, inside a scroll view.
TEST_F(TextScreen, AClickOnALinksGlyphsReportsItAndADragScrollsInstead) {
    const auto links = Find<LinkImageText>("LinkScroll/Content/Links");
    const auto scroll = Find<ScrollRect>("LinkScroll");
    std::vector<std::string> clicked;
    links->onHrefClick().Add([&](const std::string& name) { clicked.push_back(name); });
    ASSERT_EQ(links->HrefInfos().size(), 2u);
    const auto shot = test::Screenshot(QZ_BINARY_DIR "/text-screen-links.png");
    ASSERT_GE(links->HrefInfos()[0].boxes.size(), 2u) << "the first link wraps";

    // Both sprites are drawn where their tags keep room, in their own colours.
    for (const auto& [index, color] : {std::pair{0, kCoin}, std::pair{1, kGem}}) {
        const Ref<Image> image = links->Images().at(index);
        ASSERT_TRUE(image->Enabled());
        EXPECT_GT(CountAround(*shot, test::ScreenPoint(image).position, 8, color), 150) << index;
    }
    const std::string& shown = links->OutputText();
    const int rules = InlineMarkup::Utf16Index(shown, shown.find("rules"));
    const int chinese = InlineMarkup::Utf16Index(shown, shown.find("商店"));
    const int outside = InlineMarkup::Utf16Index(shown, shown.find("Welcome"));
    // The links are blue where the rest is white.
    EXPECT_GT(CountAround(*shot, MiddleOfUnit(links, chinese), 10, {0, 0, 255, 255}, 60), 5);

    user.Tap(MiddleOfUnit(links, rules + 1));
    user.Tap(MiddleOfUnit(links, chinese));
    user.Tap(MiddleOfUnit(links, outside));
    EXPECT_EQ(clicked, (std::vector<std::string>{"rules", "shop"}));

    // Pressed on a link and dragged away, it reports nothing, and the content moves with the finger.
    const Vector2 before = scroll->content->AnchoredPosition();
    user.Drag(MiddleOfUnit(links, chinese), {0, 120});
    EXPECT_TRUE(clicked.size() == 2u);
    EXPECT_GT(scroll->content->AnchoredPosition().y, before.y + 50);
}

TEST_F(TextScreen, AHyperTextLinkPressedAndDraggedAwayReportsNothingAndScrolls) {
    const auto hyper = Find<HyperText>("HyperScroll/Content/Hyper");
    std::vector<std::string> heard;
    hyper->NotifyMsg = [&](const std::string& value) { heard.push_back("msg " + value); };
    hyper->NotifyUrl = [&](const std::string& value) { heard.push_back("url " + value); };
    // The shown text of each link, found by the colour tag in front of it.
    const auto shownAt = [&](int link) {
        const std::string& displayed = hyper->ShownText();
        std::size_t at = 0;
        for (int i = 0; i <= link; ++i) at = displayed.find("<color=", at) + 1;
        return InlineMarkup::Utf16Index(displayed, displayed.find('>', at) + 1);
    };
    const Vector2 daily = MiddleOfUnit(hyper, shownAt(0) + 1);
    const Vector2 help = MiddleOfUnit(hyper, shownAt(1) + 1);

    // Pressed, the link darkens; released on it, it reports.
    user.Press(daily);
    Step();
    EXPECT_THAT(hyper->ShownText(), testing::HasSubstr("<color=#661709FF>每日任务"));
    EXPECT_GT(CountAround(*test::Screenshot(), daily, 12, {0x66, 0x17, 0x09, 255}, 40), 3);
    user.Release();
    user.Tap(help);
    EXPECT_EQ(heard, (std::vector<std::string>{"msg daily", "url https://example.com/help"}));
    EXPECT_GT(CountAround(*test::Screenshot(), daily, 12, {0x92, 0x21, 0x0D, 255}, 40), 3);

    const auto scroll = Find<ScrollRect>("HyperScroll");
    const Vector2 before = scroll->content->AnchoredPosition();
    // In steps of a finger, so that the text moves along under it from the drag's first step on.
    user.Press(daily);
    user.MoveBy({0, 100}, 25);
    EXPECT_EQ(hyper->ShownText().find("#661709FF"), std::string::npos) << "the highlight goes with the finger";
    user.Release();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_GT(scroll->content->AnchoredPosition().y, before.y + 50);
}

TEST_F(TextScreen, TypingIntoAWidthLimitedFieldStopsAtItsEdgeAndRefusesWhatLiesBeyondTheBasicPlane) {
    const auto field = Find<InputField>("Delayed");
    TextExtension::EnableSizeLimits(field, 0);
    user.Tap(field);
    user.TypeText("中文 and 😀 more");
    EXPECT_EQ(TakeLogs("Surrogate 字符"), 1);
    EXPECT_EQ(field->GetText(), "中文 and  more");
    for (int i = 0; i < 20; ++i) user.TypeText("W");
    const Ref<Text> label = field->TextComponent();
    const std::string kept = field->GetText();
    EXPECT_TRUE(kept.starts_with("中文 and  moreW")) << kept;
    EXPECT_LT(Utf16Length(kept), Utf16Length("中文 and  more") + 20);

    // The field that counts display width takes a character beyond the basic plane whole, and refuses one whole
    // that would pass its limit of 10.
    const auto counted = Find<InputField>("Width");
    user.Tap(counted);
    for (const char* typed : {"中文", "😀", "😀", "ab"}) user.TypeText(typed);
    EXPECT_EQ(counted->GetText(), "中文😀ab");

    // What is typed stays inside the field: ink reaches near its right edge but not past it.
    user.Tap({5, 5});
    StepFor(0.6);
    const auto shot = test::Screenshot(QZ_BINARY_DIR "/text-screen-field.png");
    const Rect area = label->GetRectTransform()->GetRect();
    const Vector2 lowerLeft = ScreenOf(label, area.Min());
    const Vector2 upperRight = ScreenOf(label, area.Max());
    const float width = upperRight.x - lowerLeft.x;
    const float height = upperRight.y - lowerLeft.y;
    const auto ink = test::IsColor(Color32{0, 0, 0, 255}, 120);
    EXPECT_GT(test::CountPixels(*shot, {lowerLeft.x, lowerLeft.y, width * 0.2f, height}, ink), 20) << "the Chinese";
    EXPECT_GT(test::CountPixels(*shot, {lowerLeft.x + width * 0.8f, lowerLeft.y, width * 0.2f, height}, ink), 20);
    const Ref<Graphic> box = field->GetComponent<Image>();
    const float boxRight = ScreenOf(box, box->GetRect().Max()).x;
    EXPECT_EQ(test::CountPixels(*shot, {upperRight.x + 1, lowerLeft.y, boxRight - upperRight.x - 2, height}, ink), 0);
}

}  // namespace
}  // namespace qz
