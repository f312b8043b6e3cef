/*
 * Compares rebuilding a plain text with rebuilding one of nearly the same wording that also has 10
 * links and 10 inline sprites. Passage writes both forms, and Texts::Seconds times either widget
 * on a canvas of its own, leaving the vertex and image counts in fields. Those fields hold the
 * latest run alone, so the benchmark reads them before it starts the next one.
 */
#include "bench/Bars.h"
#include "engine/ui/canvas/Canvas.h"
#include "runtime/text/Text.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Widgets.h"
#include "widgets/text/LinkImageText.h"

namespace qz::bench {
namespace {

using namespace engine;

/// About 1,000 shown characters of Chinese and Latin, in 10 parts, each with a link and a sprite when `marked`.
std::string Passage(bool marked, char variant) {
    std::string text;
    for (int part = 0; part < 10; ++part) {
        const std::string link = "商店 shop " + std::to_string(part);
        text += "欢迎来到游戏 Welcome to the game, read on and play ";
        // The words of the link stay in the plain form as well, so both passages show nearly the
        // same text and differ in markup.
        text += marked ? "<a href=link" + std::to_string(part) + ">" + link + "</a>" : link;
        text += marked ? "<quad name=Coin size=30 width=1 />" : " ";
        text += " 每日任务 daily quests wait here, 领取金币 and more ";
    }
    // Passages of different variants differ in this last character alone, which is enough to make
    // each SetText a real change.
    text += variant;
    return text;
}

/// Texts of 600 by 2,000 units, rewritten and rebuilt.
struct Texts : test::Sandbox {
    // Works for both widget types, as the markup follows from T. It creates the text, warms it up,
    // times it, records the counts and removes it again.
    template <class T>
    double Seconds() {
        const auto text = test::AddAt<T>(canvas, {0, 0, 600, 2000});
        text->SetFontSize(20);
        const bool marked = std::is_same_v<T, LinkImageText>;
        const std::string texts[] = {Passage(marked, 'a'), Passage(marked, 'b')};
        // Starts with texts[0], as the warm-up below leaves texts[1] in place and the first timed
        // run would otherwise set the same text again.
        int turn = 0;
        // The glyphs are in the atlas before timing starts.
        text->SetText(texts[1]);
        Canvas::ForceUpdateCanvases();
        const double seconds = BestSeconds(30, [&] {
            // Alternates between the two passages, so the text differs from the one before in each
            // run and has to be rebuilt.
            text->SetText(texts[turn++ % 2]);
            Canvas::ForceUpdateCanvases();
        });
        // Must be read before the object is destroyed below. The vertices are those of the text's
        // own renderer, while the images are searched for among its children too.
        vertices = text->GetCanvasRenderer()->Vertices().size();
        images = text->template GetComponentsInChildren<Image>().size();
        Destroy(text->GetGameObject());
        // Gives the destruction a frame, so the next widget is not timed with this one still on
        // the canvas.
        Step();
        return seconds;
    }

    Ref<Canvas> canvas = GameObject::Create()->AddComponent<Canvas>();
    std::size_t vertices = 0;
    std::size_t images = 0;
};

}  // namespace

QZ_BENCHMARK(TextWithLinksAndSpritesRebuilds) {
    Texts texts;
    const double plain = texts.Seconds<Text>();
    Note("vertices of the plain text", texts.vertices, "vertices");
    const double marked = texts.Seconds<LinkImageText>();
    Note("vertices of the marked text", texts.vertices, "vertices");
    Note("inline images", texts.images, "images");
    // Counted on the unmarked passage, because the tags of the marked one are not shown
    // characters. The unit is UTF-16, not bytes, so a Chinese character here counts as 1 and not
    // as 3.
    Note("shown characters", Utf16Length(Passage(false, 'a')), "characters");
    Note("plain text of 1,000 characters rebuilt", plain * 1e3, "ms");
    AtMost("the same with 10 links and 10 sprites", marked * 1e3, 4, "ms");
    AtMost("with links and sprites against plain", marked / plain, 2, "times");
}

}  // namespace qz::bench
