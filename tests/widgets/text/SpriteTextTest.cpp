/*
 * Checks widgets that build text out of sprites: rows with one image for each character, images
 * laid over tags in a text, and a number that counts up. Tests make their own sprites, set a value
 * or text, and compare the child images, their sizes and places, and in some cases the pixels
 * drawn. Rows find a sprite by the character's position in a pattern, while tagged text finds it
 * by the sprite's name. The counting test steps time in small amounts, because its results depend
 * on how much time has passed since the delay ended.
 */
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UiTest.h"
#include "widgets/text/GraphicText.h"
#include "widgets/text/ImageText.h"

namespace qz {
namespace {

using namespace engine;

std::shared_ptr<Sprite> MakeSprite(const std::string& name, int width = 10, int height = 10) {
    // Each sprite covers a texture of its own, so painting one leaves the others unchanged.
    const auto sprite = Sprite::Create(std::make_shared<Texture2D>(width, height), {0, 0, float(width), float(height)});
    sprite->SetName(name);
    return sprite;
}

class SpriteTexts : public test::UiTest {
protected:
    // The argument is raw JSON placed right after the pattern. It must begin with a comma, and it
    // may close the ImageText object and open another component, whose closing brace the template
    // then supplies.
    Ref<ImageText> AddRow(std::string_view more = "") {
        const auto row = AddToStage(Format(R"({{"RectTransform": {{"sizeDelta": [300, 40]}},
            "HorizontalLayoutGroup": {{"spacing": 2, "padding": {{"left": 3, "right": 5, "top": 1, "bottom": 1}},
                "childControlWidth": false, "childControlHeight": false}},
            "ImageText": {{"pattern": "0123456789"{0}}}}})",
                                           more))
                             ->GetComponent<ImageText>();
        // Sprite number i belongs to character i of the pattern. Widths run from 10 to 19, so the
        // width of a row tells which digits are in it.
        for (int digit = 0; digit < 10; ++digit)
            row->sprites.push_back(MakeSprite(std::to_string(digit), 10 + digit, 20));
        return row;
    }

    static void Paint(const std::shared_ptr<Sprite>& sprite, Color32 color) {
        const auto& texture = sprite->texture;
        texture->SetPixels(0, 0, texture->Width(), texture->Height(),
                           std::vector(texture->Width() * texture->Height(), color));
    }

    // Describes the children in order: the sprite's name, "none" for an active image without a
    // sprite, or "off" for an inactive child.
    static std::vector<std::string> SpritesOf(const Ref<ImageText>& row) {
        std::vector<std::string> names;
        for (int i = 0; i < row->GetTransform()->ChildCount(); ++i) {
            const auto image = row->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<Image>();
            names.push_back(!image->GetGameObject()->ActiveSelf() ? "off"
                            : image->GetSprite()                  ? image->GetSprite()->Name()
                                                                  : "none");
        }
        return names;
    }
};

TEST_F(SpriteTexts, AStringIsDrawnWithTheSpritesOfItsCharacters) {
    const auto row = AddRow();
    row->SetValue("507");
    Step();
    EXPECT_EQ(SpritesOf(row), (std::vector<std::string>{"5", "0", "7"}));
    // Native sizes, spacing and padding make the row's size.
    EXPECT_EQ(row->GetSize(), Vector2(15 + 10 + 17 + 2 * 2 + 8, 20 + 2));
    // The JSON gave the row 300 by 40, so the equality shows that it resized itself, here to 42 +
    // 4 + 8 = 54 by 22.
    EXPECT_EQ(row->GetComponent<RectTransform>()->GetRect().Size(), row->GetSize());

    // Children are reused, those left over go at once, and a character that the pattern lacks has no sprite.
    const auto first = row->GetTransform()->GetChild(0);
    // One character fewer than before, and one that is not in the pattern. The unknown one still
    // gets an image, just without a sprite.
    row->SetValue("9x");
    Step();
    EXPECT_EQ(SpritesOf(row), (std::vector<std::string>{"9", "none"}));
    EXPECT_EQ(row->GetTransform()->GetChild(0), first);
    // A reused child is renamed to the character it now shows.
    EXPECT_EQ(first->GetGameObject()->Name(), "9");

    EXPECT_EQ(row->GetSpriteWithChar(U'3')->Name(), "3");
    row->pattern = "01";
    EXPECT_EQ(row->GetSpriteWithChar(U'1')->Name(), "1");
    // The pattern still has the character 1 at position 1, but one sprite is left, so the lookup
    // must check the number of sprites and give null.
    row->sprites.resize(1);
    EXPECT_EQ(row->GetSpriteWithChar(U'1'), nullptr);
    row->sprites.clear();
    EXPECT_EQ(row->GetSpriteWithChar(U'0'), nullptr);
}

TEST_F(SpriteTexts, CachedImagesAreReusedAndHidden) {
    const auto row = AddRow(R"(, "useCacheImage": true)");
    row->SetValue("12");
    Step();
    ASSERT_EQ(row->images.size(), 2u);
    EXPECT_EQ(row->images[1]->GetGameObject()->Name(), "2");
    row->SetValue("3");
    Step();
    // With the cache a child that is not needed is switched off and kept, whereas without it the
    // child goes away.
    EXPECT_EQ(SpritesOf(row), (std::vector<std::string>{"3", "off"}));
    row->SetValue("");
    Step();
    EXPECT_EQ(SpritesOf(row), (std::vector<std::string>{"off", "off"}));
    row->sprites = {MakeSprite("b"), MakeSprite("a")};
    // Sorts by name, so b and a change places.
    row->sortSprites();
    EXPECT_EQ(row->sprites[0]->Name(), "a");
}

TEST_F(SpriteTexts, ARowOfCharactersIsDrawnWhereTheRowIs) {
    const auto row = AddRow();
    // The sprites share the row's images by reference, so painting their textures before the value
    // is set is enough.
    for (const auto& sprite : row->sprites) Paint(sprite, {255, 0, 0, 255});
    row->SetValue("88");
    Step(2);
    const auto shot = test::Screenshot();
    const Vector2 middle = test::ScreenPoint(row).position;
    // Two eights are 18 by 20 each, and the row is 46 by 22, well within the 120 by 60 searched
    // around its middle.
    EXPECT_GT(test::CountPixels(*shot, {middle.x - 60, middle.y - 30, 120, 60}, test::IsColor("red")), 100);
}

TEST_F(SpriteTexts, TaggedSpritesAreLaidOverTheRoomKeptForThem) {
    const auto coin = MakeSprite("coin", 20, 10);
    Paint(coin, {255, 200, 0, 255});
    const auto text = AddToStage(R"({"RectTransform": {"sizeDelta": [500, 100]},
        "GraphicText": {"fontSize": 30, "color": "white"}})")
                          ->GetComponent<GraphicText>();
    // The coin is second in the list, so finding it must go by name and not by the order of tags.
    text->SpriteList = {MakeSprite("gem"), coin};
    const std::string written = "x<quad sprite=coin size=40 />y<quad sprite=missing size=30% />z";
    text->SetText(written);
    Step();
    ASSERT_EQ(text->Images().size(), 2u);
    const Ref<GameObject> shown = text->Images()[0];
    // A tag without a matching sprite still has an object in the list, switched off, so the
    // indices keep matching the tags.
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_FALSE(text->Images()[1]->ActiveSelf()) << "no sprite of that name";
    const auto rect = shown->GetComponent<RectTransform>();
    EXPECT_EQ(shown->GetComponent<Image>()->GetSprite(), coin);
    // The size in the tag sets the width, and the sprite's shape of 20 by 10 sets the height to
    // half of that.
    EXPECT_NEAR(rect->GetRect().width, 40 * 0.9052734f, 1e-4);
    EXPECT_NEAR(rect->GetRect().height, 20 * 0.9052734f, 1e-4);

    // Each placeholder draws nothing; the image stands on its foot, raised into the line.
    const auto vertices = text->GetCanvasRenderer()->Vertices();
    const float pixelsPerUnit = text->PixelsPerUnit();
    for (const int unit : {1, Utf16Length("x<quad sprite=coin size=40 />y")}) {
        for (int v = 0; v < 4; ++v) {
            // All four corners fall on one point, the first vertex of the kept room, converted
            // from pixels to units.
            EXPECT_EQ(vertices[4 * unit + v].position,
                      text->CachedTextGenerator().Verts()[4 * unit].position / pixelsPerUnit);
        }
    }
    const Vector2 foot = Vector2(text->CachedTextGenerator().Verts()[4 + 3].position) / pixelsPerUnit;
    // Raised by 30 * 0.4 = 12 less half the image's height, about 9.05, so the image sits about
    // 2.95 above the foot.
    EXPECT_EQ(rect->AnchoredPosition(), foot + Vector2(0, 30 * 0.4f - rect->GetRect().height / 2));
    const auto shot = test::Screenshot();
    EXPECT_GT(test::CountPixels(*shot, {0, 0, float(shot->Width()), float(shot->Height())},
                                test::IsColor(Color32{255, 200, 0, 255})),
              200);

    // The images are reused: one tag fewer hides the second, a second coin shows it again.
    text->SetText("<quad sprite=coin size=40 />");
    // No frame is stepped here or below: SetText updates the images itself.
    EXPECT_TRUE(shown->ActiveSelf());
    text->SetText("<quad sprite=coin size=40 /><quad sprite=coin size=20 />");
    EXPECT_EQ(text->Images().size(), 2u);
    EXPECT_TRUE(text->Images()[1]->ActiveSelf());
    text->SetText("none");
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_FALSE(text->Images()[1]->ActiveSelf());
}

TEST_F(SpriteTexts, ANumberCountsUpAfterItsDelay) {
    struct Case {
        std::string value;
        float duration;
        /// At the first frame that counts, which takes no time.
        std::string atStart;
        std::string afterOneSecond;
    };
    // The cases are a count at half its time, two durations that are not positive and so show the
    // end value at once, and a value that is not a number and stays as written.
    const Case cases[] = {
        {"100", 2, "0", "50"}, {"100", 0, "100", "100"}, {"100", -1, "100", "100"}, {"abc", 2, "abc", "abc"}};
    for (const Case& each : cases) {
        const auto row =
            AddRow(Format(R"(, "value": "{0}"}}, "ImageTextNumScrollAni": {{"delay": 0.5, "duration": {1})", each.value,
                          each.duration));
        Step();
        const auto group = row->GetComponent<CanvasGroup>();
        ASSERT_TRUE(group) << each.value;
        // During the delay the row is hidden by a CanvasGroup with alpha 0, which the JSON does
        // not contain; its removal marks the end of the delay.
        EXPECT_EQ(group->Alpha(), 0);
        // Shown again once its delay is over, at the frame after which no time passes.
        StepFor(0.4);
        EXPECT_TRUE(row->GetComponent<CanvasGroup>());
        // Steps until the group is gone, so the test does not depend on the exact frame. The limit
        // of 12 frames ends the loop if that does not happen.
        for (int frame = 0; frame < 12 && row->GetComponent<CanvasGroup>(); ++frame) Step();
        ASSERT_FALSE(row->GetComponent<CanvasGroup>());
        // A frame of zero length runs the count with no time elapsed, which makes its first value
        // exact.
        Step(1, 0);
        EXPECT_EQ(row->value, each.atStart) << each.value << " over " << each.duration;
        StepFor(1);
        EXPECT_EQ(row->value, each.afterOneSecond) << each.value << " over " << each.duration;
        // Together 2.5 seconds, past the longest duration of 2, so the count must stop at the
        // value and not run beyond it.
        StepFor(1.5);
        EXPECT_EQ(row->value, each.value);
        Destroy(row->GetGameObject());
    }
}

}  // namespace
}  // namespace qz
