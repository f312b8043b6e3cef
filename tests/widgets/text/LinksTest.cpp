/*
 * Checks the text widgets that turn markup into clickable links and inline images. A test gives a
 * text its markup and steps a frame, then compares the parsed records with the displayed text,
 * taps the middle of chosen characters and looks at what the handlers recorded. Positions are
 * counted in UTF-16 units, and a unit owns four consecutive vertices, which is how the tests get
 * from a place in the string to a point on the screen. The last test feeds in long broken markup
 * to see that parsing ends and finds nothing.
 */
#include "engine/platform/Application.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "tests/widgets/text/TextFixture.h"
#include "widgets/text/HyperText.h"
#include "widgets/text/HyperlinkHandler.h"
#include "widgets/text/InlineMarkup.h"
#include "widgets/text/LinkImageText.h"

namespace qz {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A link of a HyperText, written as its markup.
std::string Link(std::string_view key, std::string_view value, std::string_view shown) {
    // The key becomes an attribute name: key msg with value M gives msg=M inside the anchor tag.
    return Format("<u><a click=1 {0}={1}>{2}</a></u>", key, value, shown);
}

// Adds to the text fixture a way to create any of the text classes and to find the screen position
// of a piece of their text.
class Links : public test::TextFixture {
protected:
    /// A component of the class, which is a text, with its text and font size 30, in a box of that size.
    template <class T>
    Ref<T> AddText(std::string_view text, Vector2 size = {500, 300}) {
        // The class name from TypeOf is used as the JSON key, so one template serves every text
        // class. Doubled braces are literal braces for Format.
        const Ref<T> component = AddToStage(Format(R"({{"RectTransform": {{"sizeDelta": [{0}, {1}]}},
            "{2}": {{"fontSize": 30, "color": "white"}}}})",
                                                   size.x, size.y, TypeOf<T>().Name()))
                                     ->template GetComponent<T>();
        // Set on the component instead of in the JSON, so quotes and backslashes in the markup
        // need no escaping.
        component->SetText(std::string(text));
        // The frame lays the text out, so that its vertices and boxes can be read by the caller.
        Step();
        return component;
    }

    /// The middle of a unit of the text as displayed, found by what it shows there.
    static Vector2 MiddleOf(const Ref<Text>& text, const std::string& shown, std::string_view part, int offset = 0) {
        // Takes the first place where the part occurs, so a part that also stands inside a tag
        // needs more context, such as a following bracket.
        const std::size_t at = shown.find(part);
        // An expectation and not an assertion, because a gtest assertion returns without a value
        // and cannot stand in a function that returns one.
        EXPECT_NE(at, shown.npos) << part;
        // The search gives a byte offset, while characters are laid out by UTF-16 unit: 包 is three
        // bytes but one unit. The offset is then added in units.
        return MiddleOfUnit(text, InlineMarkup::Utf16Index(shown, at) + offset);
    }
    // Searches the shown text, in which the link markup has already become colour tags, since that
    // is the string the characters were laid out from.
    static Vector2 MiddleOf(const Ref<HyperText>& text, std::string_view part, int offset = 0) {
        return MiddleOf(text, text->ShownText(), part, offset);
    }

    // Grows through the whole test unless it is cleared, so later expectations list the earlier
    // entries too.
    std::vector<std::string> heard;
};

TEST_F(Links, HyperTextLinksBecomeColourTagsThatRecordWhereTheyStand) {
    // The doubled backslash puts a backslash and the letter n into the text, not a line break.
    // Cleaning turns the pair into a real line break and drops the br tag.
    const std::string written =
        "Go " + Link("url", "http://a.example", "Apple") + "\\nor<br/> " + Link("msg", "bag", "包 Bag") + ".";
    const auto text = AddText<HyperText>(written);
    const std::string cleaned =
        "Go " + Link("url", "http://a.example", "Apple") + "\nor " + Link("msg", "bag", "包 Bag") + ".";
    EXPECT_EQ(text->GetText(), cleaned);
    EXPECT_EQ(text->ShownText(), "Go <color=#92210DFF>Apple</color>\nor <color=#92210DFF>包 Bag</color>.");
    ASSERT_EQ(text->Links().size(), 2u);
    const HyperTextInfo& apple = text->Links()[0];
    const HyperTextInfo& bag = text->Links()[1];
    EXPECT_EQ(apple.key, "url");
    EXPECT_EQ(apple.value, "http://a.example");
    EXPECT_EQ(apple.startIndex, 3 + 10);
    EXPECT_EQ(apple.index, apple.startIndex);
    EXPECT_EQ(apple.length, 5);
    EXPECT_EQ(bag.key, "msg");
    // The start is counted in the cleaned text, with the markup of the earlier link included, and
    // in UTF-16 units. The search from the end finds the second link.
    EXPECT_EQ(bag.startIndex, Utf16Length(cleaned.substr(0, cleaned.rfind("<u>"))) + 10);
    // 包, a space and Bag are 1 + 1 + 3 = 5 units, though they take 7 bytes.
    EXPECT_EQ(bag.length, 5);
    EXPECT_EQ(TakeLogs("UpdateContent"), 2) << "when created and when written";
    EXPECT_EQ(TakeLogs("keymsg--valuebag--colorRGBA(0.573, 0.129, 0.051, 1.000)"), 1);

    EXPECT_EQ(HyperText::GetColorStr(HyperText::ParseColorStr("#00FF00")), "#92210DFF");
    // Tinting scales red, green and blue and leaves alpha alone: 146 * 0.7 = 102 is hex 66, 33 *
    // 0.7 = 23 is 17, and 13 * 0.7 = 9 is 09.
    EXPECT_EQ(HyperText::GetColorStr(HyperText::TintColor(HyperText::ParseColorStr(""), 0.7f)), "#661709FF");
    // Channels are clamped to 0 to 1 and then cut, not rounded: 2 becomes FF, -1 becomes 00, 0.5 *
    // 255 = 127.5 becomes 7F and 0.25 * 255 = 63.75 becomes 3F.
    EXPECT_EQ(HyperText::GetColorStr({2, -1, 0.5f, 0.25f}), "#FF007F3F");

    // Without link markup the text is shown as written.
    text->SetText("<u>plain</u> <b>bold</b>");
    EXPECT_THAT(text->Links(), IsEmpty());
    EXPECT_EQ(text->ShownText(), "<u>plain</u> <b>bold</b>");
}

TEST_F(Links, HyperTextHitAreasLieOnTheShownCharactersOneForEachLine) {
    const auto text =
        AddText<HyperText>("Tap " + Link("msg", "m", "one two three four five six seven") + " end", {260, 300});
    const HyperTextInfo& link = text->Links().at(0);
    // The unit of the link's first letter in the shown text, after the colour tag. It also selects
    // the letter's vertices.
    const int first = InlineMarkup::Utf16Index(text->ShownText(), text->ShownText().find("one"));
    const auto& lines = text->CachedTextGenerator().Lines();
    ASSERT_GE(lines.size(), 3u);
    // One box for each line that the link reaches; none is tripled.
    int reached = 0;
    for (const UILineInfo& line : lines) {
        // Counts the lines that begin inside the link. The line on which the link itself begins is
        // not among them, hence the 1 added below.
        reached += line.startCharIdx > first && line.startCharIdx < first + link.length;
    }
    ASSERT_EQ(CountOf(link.rectList), reached + 1);
    const auto vertices = text->GetCanvasRenderer()->Vertices();
    const Rect area = text->GetRect();
    for (int unit = first; unit < first + link.length; ++unit) {
        // Vertices 0 and 2 are opposite corners of a character's quad, so their mean is its
        // middle.
        const Vector2 middle = (Vector2(vertices[4 * unit].position) + Vector2(vertices[4 * unit + 2].position)) / 2.f;
        // Each character of the link, the spaces included, must lie in some box, so no line may be
        // left without its area.
        EXPECT_LT(link.Distance(middle, 1), 0.01f) << "unit " << unit;
    }
    for (const Rect& box : link.rectList) {
        EXPECT_GE(box.x, area.x - 0.5f);
        EXPECT_LE(box.Max().x, area.Max().x + 0.5f);
        // At font size 30 a box of at most 40 covers a single line; one box drawn around several
        // lines would be taller.
        EXPECT_LE(box.height, 40);
    }
    // "Tap" lies beside the link, outside its boxes; within the border it counts, at its distance.
    const Vector2 tap = (Vector2(vertices[0].position) + Vector2(vertices[2].position)) / 2.f;
    EXPECT_EQ(link.Distance(tap, 10), std::numeric_limits<float>::max());
    const Rect& firstBox = link.rectList[0];
    // The point is 3 to the left of the corner and 4 below it. The distance is the sum, 7, and not
    // the straight line, 5.
    EXPECT_NEAR(link.Distance(firstBox.Min() - Vector2(3, 4), 10), 7, 0.01);
}

TEST_F(Links, AHyperTextReleaseOnTheLinkReportsItByItsKey) {
    const auto text = AddText<HyperText>(Link("url", "U", "address") + "\\n" + Link("msg", "M", "message") + "\\n" +
                                         Link("param", "P", "parameter"));
    std::vector<std::string> opened;
    // Records addresses in place of opening them.
    Application::Get().urlOpener = [&](const std::string& url) { opened.push_back(url); };
    // Without handlers an address opens and a message goes nowhere.
    user.Tap(MiddleOf(text, "address"));
    user.Tap(MiddleOf(text, "message"));
    user.Tap(MiddleOf(text, "parameter"));
    EXPECT_THAT(opened, ElementsAre("U"));
    // A key that is neither url nor msg is only logged with its value.
    EXPECT_EQ(TakeLogs("click:P"), 1);

    text->NotifyUrl = [&](const std::string& value) { heard.push_back("url " + value); };
    text->NotifyMsg = [&](const std::string& value) { heard.push_back("msg " + value); };
    user.Tap(MiddleOf(text, "address"));
    user.Tap(MiddleOf(text, "message"));
    EXPECT_THAT(heard, ElementsAre("url U", "msg M"));
    // With NotifyUrl set, the handler takes the place of opening the address, so the list still
    // has the one entry from before.
    EXPECT_THAT(opened, ElementsAre("U"));

    // Dragged out of the border the link lets go; back on it, it is pressed again and reports.
    const Vector2 message = MiddleOf(text, "message", 2);
    user.Press(message);
    user.MoveBy({0, 200}, 3);
    // The button is still held here. The pressed colour is already gone from the shown text, so
    // moving away is enough to end the highlight.
    EXPECT_EQ(text->ShownText().find("#661709FF"), std::string::npos);
    user.Release();
    user.Press(message);
    user.MoveBy({0, 200}, 3);
    user.MoveTo(message, 3);
    EXPECT_NE(text->ShownText().find("#661709FF"), std::string::npos);
    user.Release();
    // Two presses were made but one report was added: the release outside the link counts for
    // nothing.
    EXPECT_THAT(heard, ElementsAre("url U", "msg M", "msg M"));

    // A press away from every link highlights nothing.
    user.Tap(ScreenOf(text, text->GetRect().Max() - Vector2(5)));
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(text->ShownText().find("#661709FF"), std::string::npos);
}

TEST_F(Links, AnchorsAndRichTextLinksReportTheClickedOne) {
    const std::string written = R"(<a href="first">AAAA</a> and <a href="second">BBBB</a>)";
    const auto anchors = AddText<Text>(written);
    const auto handler = anchors->GetGameObject()->AddComponent<HyperlinkHandler>();
    handler->onHyperlinkClick.Add([&](const std::string& address) { heard.push_back(address); });
    user.Tap(MiddleOf(anchors, written, "AAAA", 1));
    // This word lies between the two anchors, and the tap on it must not be credited to either
    // neighbour.
    user.Tap(MiddleOf(anchors, written, "and", 1));
    user.Tap(MiddleOf(anchors, written, "BBBB", 2));
    EXPECT_THAT(heard, ElementsAre("first", "second"));
    // A position outside the text gives -1 instead of the nearest character.
    EXPECT_EQ(HyperlinkHandler::GetCharacterIndexAtPosition({-1000, -1000}, *anchors), -1);
    // The anchors' tags are drawn as none: the first letter drawn is the one after the first tag.
    const int first = static_cast<int>(written.find("AAAA"));
    // The result is an index into the written text, tags included: the first tag has 16
    // characters, so the second A is number 17.
    EXPECT_EQ(HyperlinkHandler::GetCharacterIndexAtPosition(
                  anchors->GetCanvasRenderer()->Vertices()[4 * (first + 1) + 2].position, *anchors),
              first + 1);

    heard.clear();
    const std::string rich = R"(Visit the <link="forum">forum</link> or the <link=shop>shop</link>)";
    const auto label = AddText<RichTextLabel>(rich);
    // Both texts are created at the same place in boxes 300 high, so this one is moved down by
    // that height to keep it clear of the other one's taps.
    label->GetRectTransform()->SetAnchoredPosition({0, -300});
    Step();
    label->GetGameObject()->AddComponent<HyperlinkHandlerRich>()->onHyperlinkClick.Add(
        [&](const std::string& link) { heard.push_back(link); });
    // The bracket after the word picks the displayed forum: inside the tag the same word is
    // followed by a quote. The search for shop below works the same way.
    user.Tap(MiddleOf(label, rich, "forum<", 2));
    user.Tap(MiddleOf(label, rich, "Visit", 1));
    user.Tap(MiddleOf(label, rich, "shop<", 1));
    EXPECT_THAT(heard, ElementsAre("forum", "shop"));
}

TEST_F(Links, AnAnchorBecomesABlueLinkRecordedByItsVertices) {
    const auto text = AddText<LinkImageText>("<a href=home>Home</a> page and <a href=next>下一页 next</a>");
    EXPECT_EQ(text->GetText(), "<a href=home>Home</a> page and <a href=next>下一页 next</a>");
    EXPECT_EQ(text->OutputText(), "<color=blue>Home</color> page and <color=blue>下一页 next</color>");
    ASSERT_EQ(text->HrefInfos().size(), 2u);
    // Starts and ends are vertex numbers. The opening colour tag is 12 units long, so Home starts
    // at vertex 4 * 12 = 48, and its four letters end at 63, the last vertex included.
    EXPECT_EQ(text->HrefInfos()[0].startIndex, 48);
    EXPECT_EQ(text->HrefInfos()[0].endIndex, 48 + 4 * 4 - 1);
    EXPECT_EQ(text->HrefInfos()[0].name, "home");
    // The text up to the second link is 46 units long, so that link runs from vertex 184 to 4 * 54
    // - 1 = 215; its own text has 3 + 1 + 4 = 8 units.
    const int next = Utf16Length("<color=blue>Home</color> page and <color=blue>");
    EXPECT_EQ(text->HrefInfos()[1].startIndex, 4 * next);
    EXPECT_EQ(text->HrefInfos()[1].endIndex, 4 * (next + 8) - 1);
    EXPECT_EQ(text->HrefInfos()[1].boxes.size(), 1u);

    text->onHrefClick().Add([&](const std::string& name) { heard.push_back(name); });
    user.Tap(MiddleOf(text, text->OutputText(), "Home", 1));
    user.Tap(MiddleOf(text, text->OutputText(), "page", 1));
    user.Tap(MiddleOf(text, text->OutputText(), "下一页", 1));
    EXPECT_THAT(heard, ElementsAre("home", "next"));
    const auto shot = test::Screenshot();
    // Blue pixels must appear around the link's letters and none around the plain word, so the
    // colour tag is closed where the link ends.
    EXPECT_GT(CountAround(*shot, MiddleOf(text, text->OutputText(), "Home", 1), 10, {0, 0, 255, 255}, 60), 3);
    EXPECT_EQ(CountAround(*shot, MiddleOf(text, text->OutputText(), "page", 1), 10, {0, 0, 255, 255}, 60), 0);
}

TEST_F(Links, AWrappedAnchorHasABoxOnEachLineAndNoneBeyondItsEnd) {
    const auto text = AddText<LinkImageText>("<a href=w>one two three four five six</a> tail", {200, 300});
    const HrefInfo& link = text->HrefInfos().at(0);
    // Dividing by four turns vertex numbers back into units.
    const int first = link.startIndex / 4;
    const int last = link.endIndex / 4;
    int lines = 1;
    for (const UILineInfo& line : text->CachedTextGenerator().Lines()) {
        // The end is inclusive here, so a line that begins with the link's last character counts
        // too. The sum starts at 1 for the line on which the link begins.
        lines += line.startCharIdx > first && line.startCharIdx <= last;
    }
    // Makes sure that the narrow box really wrapped the link; on one line the comparison of boxes
    // would show little.
    ASSERT_GE(lines, 3);
    EXPECT_EQ(CountOf(link.boxes), lines);

    text->onHrefClick().Add([&](const std::string& name) { heard.push_back(name); });
    // The plain word after the link is tapped first and must stay silent, then a word late in the
    // link reports once.
    user.Tap(MiddleOf(text, text->OutputText(), "tail", 1));
    user.Tap(MiddleOf(text, text->OutputText(), "five", 1));
    EXPECT_THAT(heard, ElementsAre("w"));
}

TEST_F(Links, QuadTagsShowLoadedSpritesOverRoomThatDrawsNothing) {
    const auto star = Sprite::Create(std::make_shared<Texture2D>(8, 8), {0, 0, 8, 8});
    star->SetName("star");
    // The loader is a static member shared by all texts of this class. It knows one name and gives
    // null for the other.
    LinkImageText::funLoadSprite = [&](const std::string& name) { return name == "star" ? star : nullptr; };
    const auto text =
        AddText<LinkImageText>("a<quad name=star size=24% width=1 />b<quad name=gone size=30 width=2 />c");
    ASSERT_EQ(text->Images().size(), 2u);
    const Ref<Image> shown = text->Images()[0];
    const Ref<Image> missing = text->Images()[1];
    EXPECT_TRUE(shown->Enabled());
    EXPECT_EQ(shown->GetSprite(), star);
    // The percent sign is accepted and the number taken as it stands, 24.
    EXPECT_EQ(shown->GetRectTransform()->GetRect().Size(), Vector2(24, 24));
    EXPECT_TRUE(missing->Enabled());
    EXPECT_EQ(missing->GetSprite(), nullptr);
    // An image without a sprite keeps its place in the list and its size. It is square although
    // the tag has width 2.
    EXPECT_EQ(missing->GetRectTransform()->GetRect().Size(), Vector2(30, 30));

    // Each image stands on the foot of the room kept for it, whose quad is a point.
    const auto vertices = text->GetCanvasRenderer()->Vertices();
    // Pairs each image with the unit at which its tag begins: the first follows the letter a, the
    // second follows the whole first tag and the letter b.
    for (const auto& [image, unit] :
         {std::pair{shown, 1}, std::pair{missing, 1 + Utf16Length("<quad name=star size=24% width=1 />b")}}) {
        // The generator's vertices still hold the room kept for the tag, while the drawn ones are
        // collapsed. The last vertex is the foot, and half the image's size leads from there to
        // its middle.
        const Vector2 foot = text->CachedTextGenerator().Verts()[4 * unit + 3].position;
        EXPECT_EQ(image->GetRectTransform()->AnchoredPosition(),
                  foot + image->GetRectTransform()->GetRect().Size() / 2.f);
        for (int v = 1; v < 4; ++v) EXPECT_EQ(vertices[4 * unit + v].position, vertices[4 * unit].position) << unit;
    }

    // Without quad tags every image is disabled; with one again, the first comes back.
    text->SetText("plain");
    Step();
    EXPECT_FALSE(shown->Enabled());
    EXPECT_FALSE(missing->Enabled());
    text->SetText("<quad name=star size=10 width=1 />");
    Step();
    EXPECT_TRUE(shown->Enabled());
    EXPECT_FALSE(missing->Enabled());
    // Must be reset before the test ends, because the loader holds a reference to the local sprite
    // and would outlive it.
    LinkImageText::funLoadSprite = {};
}

TEST_F(Links, LongOrMalformedMarkupNeitherHangsNorBreaksTheTexts) {
    // The inputs open tags thousands of times without completing a link or a quad. A pattern that
    // scanned to the end from each opening would need time that grows with the square of the
    // length.
    std::string unclosed;
    std::string repeated;
    for (int i = 0; i < 3000; ++i) unclosed += "<u><a click=";
    for (int i = 0; i < 2000; ++i) repeated += "<a href=x><quad name=a size=1";
    const std::string malformed[] = {unclosed, repeated, std::string(30000, '<'), "<u>" + std::string(30000, 'x'),
                                     "<a href=>" + std::string(20000, '>') + "</a"};
    for (const std::string& text : malformed) {
        const auto hyper = AddText<HyperText>(text);
        EXPECT_THAT(hyper->Links(), IsEmpty());
        const auto links = AddText<LinkImageText>(text);
        EXPECT_THAT(links->Images(), IsEmpty());
        // Removes both texts before the next input, so that the large texts do not pile up on the
        // stage.
        Destroy(hyper->GetGameObject());
        Destroy(links->GetGameObject());
    }
    // Takes the lines that the HyperTexts logged; their number does not matter here.
    TakeLogs("UpdateContent");
}

}  // namespace
}  // namespace qz
