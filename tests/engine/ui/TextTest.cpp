/*
 * Checks how text becomes lines, character records and quads, mostly at font size 20 in a box of
 * 200 by 200. Show() sets the text, forces the canvas to update and hands back the generator,
 * whose records are then compared with the vertices of the mesh. Indices count UTF-16 units of the
 * text as written, tags included, and this is what lets a position in the string serve for records
 * and quads alike. Other tests compare screenshots, to see that alignment and a change of atlas
 * leave the right picture.
 */
#include "engine/ui/text/Text.h"

#include "engine/ui/text/RichTextLabel.h"

#include "engine/assets/Resources.h"
#include "runtime/io/File.h"
#include "runtime/text/Text.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace qz::test {
namespace {

using namespace engine;
using testing::ElementsAre;

class Texts : public CanvasFixture {
protected:
    Texts() { text->SetFontSize(20); }

    // The reference is to the text's own generator, so a later Show() changes what an earlier
    // result reads.
    TextGenerator& Show(std::string content) {
        text->SetText(std::move(content));
        Canvas::ForceUpdateCanvases();
        return text->CachedTextGenerator();
    }

    /// The area of the mesh's quad for a UTF-16 unit.
    Rect QuadAt(int index) const {
        // Each unit owns four vertices in a row. Number 3 is the lower left corner and number 1
        // the upper right, which is enough for the area.
        const auto vertices = text->GetCanvasRenderer()->Vertices();
        return Rect::FromMinMax(At(vertices, 4 * index + 3).position, At(vertices, 4 * index + 1).position);
    }

    std::vector<std::string> LinesOf(const std::string& content) {
        const TextGenerator& generator = Show(content);
        std::vector<std::string> lines;
        // A line knows only its start, so the walk goes backwards and each start becomes the end
        // of the line before. With starts 0 and 3 and five units, the last line is 3 to 5 and the
        // first 0 to 3; inserting at the front restores the order.
        int end = generator.CharacterCountVisible();
        for (auto line = generator.Lines().rbegin(); line != generator.Lines().rend(); end = line++->startCharIdx) {
            lines.insert(lines.begin(), Utf16Substring(content, line->startCharIdx, end - line->startCharIdx));
        }
        return lines;
    }

    void Resize(Vector2 size) { text->GetRectTransform()->SetSizeDelta(size); }

    Ref<Text> text = AddAt<Text>(canvas, {0, 0, 200, 200});
};

TEST_F(Texts, EveryUnitAsWrittenHasOneQuadAndOneRecord) {
    // A mark for each unit: # for a quad with an area, . for an empty one. Blanks, line ends and
    // valid tags are empty, even a tag that is never closed, while unknown or malformed tags and a
    // closing tag without its opening one are drawn as text. The emoji is two units, and the first
    // carries the picture.
    const std::pair<std::string, std::string> cases[] = {
        {"a <b>fi</b>\nc", "#....##.....#"},
        {"<color=red>中</color><x>", "...........#........###"},
        {"น้ำที่", "######"},
        {"😀<size=9>", "#........."},
        {"</b><size=x>", "############"},
        {"", ""},
    };
    for (const auto& [content, inked] : cases) {
        const TextGenerator& generator = Show(content);
        ASSERT_EQ(text->GetCanvasRenderer()->Vertices().size(), 4 * inked.size()) << content;
        EXPECT_EQ(generator.CharacterCount(), CountOf(inked));
        EXPECT_EQ(generator.CharacterCountVisible(), CountOf(inked));
        std::string found;
        for (int i = 0; i < CountOf(inked); ++i) found += QuadAt(i).width > 0 && QuadAt(i).height > 0 ? '#' : '.';
        EXPECT_EQ(found, inked) << content;
    }
}

TEST_F(Texts, TagsSetColourSizeAndWeightAndKeepRoomForAQuad) {
    text->SetColor({0, 0, 1, 0.5f});
    // The visible units are 0, 25, 44 and the quad at 49. Colour and size are closed in crossed
    // order, and still unit 44 is back to the base style.
    const TextGenerator& generator =
        Show("H<color=#FF0000><size=40>H</color></size><b>H</b><quad name=a size=30 width=2 />H");
    const auto vertices = text->GetCanvasRenderer()->Vertices();
    EXPECT_EQ(vertices[0].color, Color32(0, 0, 255, 128));
    // The tag replaces red, green and blue, but the text's own alpha of 0.5 still applies and
    // gives 128.
    EXPECT_EQ(vertices[4 * 25].color, Color32(255, 0, 0, 128));
    EXPECT_EQ(vertices[4 * 44].color, vertices[0].color);
    EXPECT_NEAR(QuadAt(25).height, 2 * QuadAt(0).height, 2);
    EXPECT_EQ(QuadAt(25).y, QuadAt(0).y);
    EXPECT_GT(generator.Characters()[44].charWidth, generator.Characters()[0].charWidth);
    // The width is a factor of the size: 2 * 30 = 60.
    EXPECT_THAT(QuadAt(49).Size(), IsNear(Vector2(60, 30)));
    EXPECT_NEAR(generator.Characters().back().cursorPos.x, QuadAt(49).Max().x, 0.01);

    text->SetSupportRichText(false);
    Show("<b>");
    EXPECT_GT(QuadAt(0).width, 0);
}

TEST_F(Texts, ARichTextReportsTheLinkUnderAPoint) {
    const auto rich = AddAt<RichTextLabel>(canvas, {0, 0, 200, 200});
    rich->SetFontSize(20);
    const std::string written =
        R"(go <link="Shop">shop now</link> or <link=bag>BAG</link><quad size=30% /> <a href="News">News</a> <a>x</a>)";
    rich->SetText(written);
    Canvas::ForceUpdateCanvases();
    const TextGenerator& generator = rich->CachedTextGenerator();
    const auto vertices = rich->GetCanvasRenderer()->Vertices();
    // The middle of a unit's advance on its line, on the screen, where the text's middle is the screen's.
    const auto middleOf = [&](int index) {
        const UICharInfo& character = generator.Characters()[index];
        const auto lines = generator.Lines();
        // The first line that starts after the index is one too far, so the line before it holds
        // the unit.
        const UILineInfo& line = *std::prev(std::ranges::upper_bound(lines, index, {}, &UILineInfo::startCharIdx));
        return Vector2(character.cursorPos.x + character.charWidth / 2, line.topY - line.height / 2) + Vector2(100);
    };
    // The text is plain ASCII, so byte positions equal UTF-16 units. Case tells the shown words
    // from the attribute values: "shop" skips "Shop", and "BAG" skips "bag".
    const int shop = static_cast<int>(written.find("shop"));
    const int blank = static_cast<int>(written.find(" now"));
    const int bag = static_cast<int>(written.find("BAG"));
    const int go = 0;
    EXPECT_EQ(rich->LinkAt(middleOf(shop), nullptr), "Shop");
    EXPECT_EQ(rich->LinkAt(middleOf(blank), nullptr), "Shop");
    EXPECT_EQ(rich->LinkAt(middleOf(bag + 1), nullptr), "bag");
    EXPECT_EQ(rich->LinkAt(middleOf(go), nullptr), std::nullopt);
    EXPECT_EQ(rich->LinkAt(middleOf(bag) - Vector2(0, 60), nullptr), std::nullopt);
    // An anchor is a link to its address, its tags drawn as none; one without an address is text.
    const int news = static_cast<int>(written.find("News<"));
    EXPECT_EQ(rich->LinkAt(middleOf(news + 1), nullptr), "News");
    EXPECT_EQ(generator.Characters()[written.find("<a href")].charWidth, 0);
    EXPECT_EQ(generator.Characters()[written.find("</a> <a>")].charWidth, 0);
    EXPECT_GT(generator.Characters()[written.find("<a>")].charWidth, 0);
    // The tags take no room, and the quad's size reads as the plain number.
    const int tag = static_cast<int>(written.find("<link=bag"));
    EXPECT_EQ(generator.Characters()[tag].charWidth, 0);
    const int quad = static_cast<int>(written.find("<quad"));
    EXPECT_NEAR(vertices[4 * quad + 1].position.x - vertices[4 * quad].position.x, 30, 0.01);

    // A plain text has no links to report; nor has a rich one with rich text off.
    rich->SetSupportRichText(false);
    Canvas::ForceUpdateCanvases();
    // The tags are now drawn and the word has moved; middleOf() reads the new records, so the
    // point still lies on it.
    EXPECT_EQ(rich->LinkAt(middleOf(shop), nullptr), std::nullopt);
}

TEST_F(Texts, LinesBreakBetweenWordsInEachScript) {
    Resize({85, 200});
    EXPECT_THAT(LinesOf("one two three\n\nx"), ElementsAre("one two ", "three\n", "\n", "x"));
    EXPECT_THAT(LinesOf("mmmmmm"), ElementsAre("mmmm", "mm"));
    // Four characters of 20 units would fit in 85, but a line may not begin with the comma, so the
    // character before it moves down too.
    EXPECT_THAT(LinesOf("正在加载，请稍候"), ElementsAre("正在加", "载，请稍", "候"));
    EXPECT_THAT(LinesOf("กำลังตรวจสอบเวอร์ชัน"), ElementsAre("กำลัง", "ตรวจสอบ", "เวอร์ชัน"));
    Resize({1, 200});
    // Even with no room at all a line takes one consonant with its marks, which are never parted.
    EXPECT_THAT(LinesOf("ที่นี่"), ElementsAre("ที่", "นี่"));
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_THAT(LinesOf("one two"), ElementsAre("one two"));
}

TEST_F(Texts, ThaiMarksStackAboveTheirConsonant) {
    const TextGenerator& generator = Show("ที่");
    EXPECT_EQ(generator.Characters()[1].charWidth, 0);
    for (const int mark : {1, 2}) {
        EXPECT_GE(QuadAt(mark).Center().y, QuadAt(mark - 1).Max().y);
        EXPECT_NEAR(QuadAt(mark).Max().x, QuadAt(0).Max().x, 2);
    }
}

TEST_F(Texts, LinesThatDoNotFitAreTruncatedUnlessBestFitShrinksThem) {
    Resize({85, 50});
    // Two lines fit, each of five letters and a blank. The units after them keep their quads, but
    // with no area.
    EXPECT_EQ(Show("aaaaa bbbbb ccccc").CharacterCountVisible(), 12);
    EXPECT_EQ(QuadAt(12).width, 0);
    text->SetLineSpacing(10000);
    // Spacing counts from the second line on, so the first still fits.
    EXPECT_EQ(Show("aaaaa bbbbb ccccc").CharacterCountVisible(), 6);

    text->SetLineSpacing(1);
    text->SetResizeTextForBestFit(true);
    const int fitted = Show("aaaaa bbbbb ccccc").FontSizeUsed();
    EXPECT_EQ(text->CachedTextGenerator().CharacterCountVisible(), 17);
    text->SetResizeTextForBestFit(false);
    // One size larger must cut the text again, which shows that best fit chose the largest size
    // that holds it.
    text->SetFontSize(fitted + 1);
    EXPECT_LT(Show("aaaaa bbbbb ccccc").CharacterCountVisible(), 17);
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(Show("aaaaa bbbbb ccccc").CharacterCountVisible(), 17);
}

TEST_F(Texts, ThePreferredSizeHoldsTheTextAtAnyScale) {
    text->SetText("Hello wide world\nสวัสดี 你好");
    const Vector2 size{text->PreferredWidth(), text->PreferredHeight()};
    Resize(size);
    // The box has no room to spare, so any rounding of glyph widths at another scale would push a
    // word onto a new line.
    for (const float scale : {1.f, 0.37f, 2.6f}) {
        canvas->SetScaleFactor(scale);
        EXPECT_THAT(LinesOf(text->GetText()), ElementsAre("Hello wide world\n", "สวัสดี 你好"));
        EXPECT_NEAR(QuadAt(15).Max().x, size.x / 2, 2 + 1 / scale);
        // Line positions are in scaled pixels, while the quads are in canvas units.
        EXPECT_NEAR(text->CachedTextGenerator().Lines()[0].topY, size.y / 2 * scale, 0.01);
    }
    Resize(size - Vector2(1, 0));
    // One unit less breaks the widest line, and two lines become three.
    EXPECT_NEAR(text->PreferredHeight(), size.y * 1.5f, 0.01);
}

TEST_F(Texts, AlignmentPutsTheInkInItsNinthOfTheScreen) {
    text->SetText("字");
    for (int anchor = 0; anchor < 9; ++anchor) {
        text->SetAlignment(static_cast<TextAnchor>(anchor));
        const auto picture = Screenshot();
        // Anchors run row by row from the top, while y grows upwards: anchor 5 is column 2 of row
        // 1, at 132, 66. Fields of 68 at steps of 66 overlap by 2 and end exactly at 200.
        const Rect ninth{66.f * (anchor % 3), 66.f * (2 - anchor / 3), 68, 68};
        const int ink = CountPixels(*picture, ninth, testing::Not(IsColor("black")));
        EXPECT_GT(ink, 50);
        EXPECT_EQ(ink, CountPixels(*picture, {0, 0, 200, 200}, testing::Not(IsColor("black"))));
    }
}

TEST_F(Texts, TextStaysRightWhenOthersFillTheAtlas) {
    Show("steady");
    const auto before = Screenshot();
    // Placed beyond the 200 units of the screen, so that only its use of the atlas can alter the
    // picture.
    const auto other = AddAt<Text>(canvas, {300, 0, 5000, 5000});
    other->SetFontSize(250);
    std::u32string many;
    for (char32_t character = U'一'; many.size() < 120; ++character) many += character + 500;
    other->SetText(FromUtf32(many));
    EXPECT_TRUE(std::ranges::equal(Screenshot()->Pixels(), before->Pixels()));
    EXPECT_NE(other->MainTexture(), text->MainTexture());
    const auto quads = other->GetCanvasRenderer()->Vertices();
    // Two opposite corners of the last quad: they differ only if the last character got an area.
    EXPECT_NE(quads.back().position, quads[quads.size() - 3].position);

    // Emptying the text drops its old quads, and showing it again builds them from the texture the
    // other text uses.
    Show("");
    Show("steady");
    EXPECT_TRUE(std::ranges::equal(Screenshot()->Pixels(), before->Pixels()));
    EXPECT_EQ(other->MainTexture(), text->MainTexture());
}

TEST_F(Texts, AnImportedFontFallsBackAndADamagedOneIsRefused) {
    EXPECT_EQ(Resources::Load<Font>("Arial.ttf"), text->GetFont());
    text->SetText("iiii");
    const float proportional = text->PreferredWidth();
    const auto font = New<Font>();
    Bytes file = ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    font->Import(file);
    text->SetFont(font);
    // In a font of fixed width an i is as wide as any letter.
    EXPECT_GT(text->PreferredWidth(), 2 * proportional);
    text->SetText("中");
    // The imported font has no such character, so the width of one full em, 20, comes from a
    // fallback.
    EXPECT_NEAR(text->PreferredWidth(), 20, 0.1);

    // The first 100 bytes keep the start of the file but lose its tables.
    file.resize(100);
    EXPECT_THROW(New<Font>()->Import(file), InvalidDataException);
    EXPECT_THROW(New<Font>()->Import({}), InvalidDataException);
}

}  // namespace
}  // namespace qz::test
