/*
 * Packs a small interface scene and runs the player program on it, once without a display and once
 * in a window. The first run is judged by counting coloured pixels in the screenshot it saves, the
 * second by watching the display before and after a click. Since parts of the scene have colours
 * of their own, a count or a single pixel tells which part is showing.
 */
#include "runtime/io/File.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestContent.h"
#include "tests/support/VirtualDisplay.h"

namespace qz::test {
namespace {

using namespace engine;

/// A white picture of 12 by 12 with a blue border of 4.
Bytes FramePicture() {
    // The pixels start out blue, and the loop whitens columns 4 to 7 of rows 4 to 7; row 4, for
    // example, begins at index 4 * 12 + 4 = 52.
    const auto picture = New<Texture2D>(12, 12);
    std::vector<Color32> pixels(12 * 12, Color::Parse("blue"));
    for (int y = 4; y < 8; ++y) std::fill_n(&pixels[y * 12 + 4], 4, Color::White());
    picture->SetPixels(0, 0, 12, 12, pixels);
    return picture->EncodeToPNG();
}

/// A packed scene of 300 by 300: a framed text on top, and below it a scroll view and a button that lights a lamp.
class InterfaceScene : public EngineTest {
protected:
    // Positions count from the centre of the canvas at (150, 150). The frame therefore covers x 10
    // to 290 and y 110 to 290, and the list, the button and the lamp are centred at x = 50, 150
    // and 250 with y = 50. Point filtering and slicing keep the border exactly 4 pixels wide,
    // which the pixel counts rely on.
    InterfaceScene() {
        TestContent()
            .Add("Common/Frame.png", FramePicture())
            .Add("Common/Frame.sprite.json", R"({"border": [4, 4, 4, 4], "filterMode": "Point"})")
            .Add("scene/Start.scene.json", R"({"Canvas": {"Canvas": {}, "GraphicRaycaster": {}, "children": {
                "Frame": {"RectTransform": {"sizeDelta": [280, 180], "anchoredPosition": [0, 50]},
                    "Image": {"sprite": "@Common/Frame", "type": "Sliced"},
                    "children": {"Words": {"RectTransform": {"sizeDelta": [260, 160]}, "Text": {"fontSize": 18, "text":
"<color=#FF0000>กำลังดาวน์โหลดทรัพยากรของเกมกรุณารอสักครู่</color>\n<color=#008000>正在下载游戏资源，请稍候，不要关闭游戏</color>\n<color=#000000>Downloading the game's resources, please wait</color>"}}}},
                "List": {"RectTransform": {"sizeDelta": [80, 80], "anchoredPosition": [-100, -100]}, "RectMask2D": {},
                    "ScrollRect": {"content": "Rows", "horizontal": false},
                    "children": {"Rows": {"RectTransform": {"sizeDelta": [80, 400]}, "Image": {"color": "#FF00FF"}}}},
                "Switch": {"RectTransform": {"sizeDelta": [80, 40], "anchoredPosition": [0, -100]}, "Image": {"color": "#FFFF00"},
                    "Button": {"onClick": [{"target": "../Lamp", "method": "SetActive", "argument": true}]}},
                "Lamp": {"active": false, "RectTransform": {"sizeDelta": [40, 40], "anchoredPosition": [100, -100]},
                    "Image": {"color": "#00FFFF"}}}}})")
            .Set("firstScene", "scene/Start")
            .PackTo(folder / "game");
    }

    // Both tests start from this command; the windowed one uses it unchanged and so sets no limit
    // on the frames.
    std::vector<std::string> command{QZ_BINARY_DIR "/qz-player", "--package", folder / "game", "--data",
                                     folder / "played",          "--size",    "300x300"};
};

/// How many rows of pixels lie between the first and the last that show the colour.
int HeightOf(const Texture2D& picture, std::string_view color) {
    // The rows and columns searched, 114 to 286 and 14 to 286, are the inside of the frame without
    // its border of 4. The wider colour tolerance lets blended glyph edges count. Rows 120 and 150
    // as first and last give 30, gaps between lines included; no match gives 0.
    std::vector<int> rows;
    for (int y = 114; y < 286; ++y) {
        if (CountPixels(picture, {14, static_cast<float>(y), 272, 1}, IsColor(color, 60)) > 0) rows.push_back(y);
    }
    return rows.empty() ? 0 : rows.back() - rows.front();
}

TEST_F(InterfaceScene, LooksRightWithoutADisplay) {
    command.insert(command.end(), {"--headless", "--frames", "3", "--screenshot", folder / "shot.png"});
    EXPECT_EQ(RunProgram(command), "");
    const auto picture = New<Texture2D>();
    picture->Import(ReadFile(folder / "shot.png"));
    const auto count = [&](std::string_view color) { return CountPixels(*picture, {0, 0, 300, 300}, IsColor(color)); };
    // The border is the whole frame less its inside: 50400 - 46784 = 3616 pixels.
    EXPECT_EQ(count("blue"), 280 * 180 - 272 * 172);
    // The rows are 400 high, but the mask cuts them to the list's 80 by 80.
    EXPECT_EQ(count("#FF00FF"), 80 * 80);
    EXPECT_EQ(count("#FFFF00"), 80 * 40);
    // The lamp starts inactive, so none of its colour may appear.
    EXPECT_EQ(count("#00FFFF"), 0);
    // Each script has its own colour and is measured alone. The bounds are about one and a half
    // and three times the font size of 18, so a text that did not wrap, or wrapped once too often,
    // falls outside.
    for (const char* script : {"#FF0000", "#008000", "#000000"})
        EXPECT_THAT(HeightOf(*picture, script), testing::AllOf(testing::Gt(26), testing::Lt(54)))
            << "two lines of " << script;
}

TEST_F(InterfaceScene, AnswersARealClickInAWindow) {
    // The display is declared before the player, so it outlives the process that draws on it.
    const VirtualDisplay display(300, 300);
    ChildProcess player(command);
    const auto shows = [&](int x, const char* color) { return IsColor(color).Matches(display.Pixel(x, 50)); };
    // The list's colour shows that the scene has been drawn, so the click cannot come before there
    // is a button to hit.
    ASSERT_TRUE(StepUntil([&] { return shows(50, "#FF00FF"); })) << player.Output();
    EXPECT_FALSE(shows(250, "#00FFFF"));
    // The click lands in the middle of the button, whose onClick makes the lamp active.
    display.Click(150, 50);
    EXPECT_TRUE(StepUntil([&] { return shows(250, "#00FFFF"); })) << player.Output();
}

}  // namespace
}  // namespace qz::test
