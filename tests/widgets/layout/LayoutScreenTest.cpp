#include <cmath>
#include <cstdlib>

#include "engine/math/Color.h"
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "frame/ui/screen/SpecialScreenAdapter.h"
#include "runtime/io/File.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestContent.h"
#include "widgets/layout/screen/ScreenAdapters.h"

namespace qz::test {
namespace {

using namespace engine;

constexpr const char* kBackdrop = "#1B2A4A";
constexpr const char* kEdge = "#3D5A99";
constexpr const char* kBar = "#F29F05";

/// The sample's layout screen, on a screen of the given size, with a notch of `notch` pixels at the top.
class LayoutScreen : public EngineTest {
protected:
    void Open(int width, int height, float notch = 0) {
        Screen::Get().SetResolution(width, height);
        Screen::Get().insets.top = notch;
        screen = MakeObject(ReadTextFile(std::string(QZ_SOURCE_DIR) +
                                         "/sample/content/Assets/Game/UI/Widgets/LayoutScreen.template.json"));
        Step();
    }

    Ref<RectTransform> Rect(std::string_view path) const { return screen->GetTransform()->Find(path)->AsRect(); }

    /// What the adapters decide, in the canvas's units.
    struct Placement {
        float barY;
        Vector3 leftButton;
        Vector3 rightButton;
        float cardScale;
        float backdropWidth;
    };

    Placement Measure() const {
        return {Rect("TopBar")->AnchoredPosition().y, Rect("Corners/LeftButton")->LocalPosition(),
                Rect("Corners/RightButton")->LocalPosition(), Rect("Card")->LocalScale().x,
                Rect("Backdrop")->GetRect().width};
    }

    void ExpectPlaced(const Placement& expected) const {
        const Placement now = Measure();
        EXPECT_NEAR(now.barY, expected.barY, 1e-3);
        EXPECT_THAT(now.leftButton, IsNear(expected.leftButton));
        EXPECT_THAT(now.rightButton, IsNear(expected.rightButton));
        EXPECT_NEAR(now.cardScale, expected.cardScale, 1e-4);
        EXPECT_NEAR(now.backdropWidth, expected.backdropWidth, 1e-2);
    }

    /// Switched off and on three times, and the screen type changed under it: nothing moves.
    void ExpectStaysPut(const Placement& expected) {
        for (int round = 0; round < 3; ++round) {
            screen->SetActive(false);
            Step();
            screen->SetActive(true);
            Step();
            ExpectPlaced(expected);
        }
        SpecialScreenAdapter::SetScreenType(SpecialScreenType::iPhone_X);
        Step();
        ExpectPlaced(expected);
    }

    std::shared_ptr<Texture2D> Shot(const std::string& name) const {
        const char* shots = std::getenv("QZ_SHOTS");
        return Screenshot(shots ? std::string(shots) + "/" + name : std::string());
    }

    Ref<GameObject> screen;
};

TEST_F(LayoutScreen, At9By16TheScreenIsAsAuthored) {
    Open(720, 1280);
    // Narrower than 4:3, so the boxes take the 4:3 preset.
    const Placement authored{0, {-220, 70, 0}, {220, 70, 0}, 1, 720};
    ExpectPlaced(authored);
    // The fan of chips: the middle one straight up the radius, the first turned 24 degrees to the left of it.
    EXPECT_THAT(Rect("Chips/Chip2")->LocalPosition(), IsNear(Vector3(0, 320, 0)));
    EXPECT_THAT(Rect("Chips/Chip0")->LocalPosition(),
                IsNear(320.f * Vector3(-std::sin(glm::radians(24.f)), std::cos(glm::radians(24.f)), 0)));

    const auto picture = Shot("layout-9x16.png");
    EXPECT_THAT(picture->GetPixel(100, 1275), IsColor(kBar));
    EXPECT_THAT(picture->GetPixel(10, 640), IsColor(kEdge));
    EXPECT_THAT(picture->GetPixel(710, 640), IsColor(kEdge));
    // The left box: 220 left of the middle and 70 above the bottom, one pixel a unit.
    EXPECT_THAT(picture->GetPixel(360 - 220, 70), IsColor("#2A9D8F"));
    ExpectStaysPut(authored);
}

TEST_F(LayoutScreen, At9By20TheBarClearsTheNotchOnceAndTheCardGrows) {
    Open(1080, 2400, 66);
    // The canvas keeps its 720 units of width, so it is 1600 high: the card grows by 1600 / 1280 and the backdrop
    // widens by as much, its edges beyond the sides.
    const Placement notched{-66, {-220, 70, 0}, {220, 70, 0}, 1.25f, 900};
    ExpectPlaced(notched);

    const auto picture = Shot("layout-9x20-notch.png");
    constexpr float kScale = 1.5f;
    // The bar starts 66 units below the top: the backdrop shows above it.
    EXPECT_THAT(picture->GetPixel(540, 2395), IsColor(kBackdrop));
    EXPECT_THAT(picture->GetPixel(100, 2400 - static_cast<int>((66 + 45) * kScale)), IsColor(kBar));
    EXPECT_THAT(picture->GetPixel(5, 1200), IsColor(kBackdrop));
    EXPECT_THAT(picture->GetPixel(1075, 1200), IsColor(kBackdrop));
    // The card, 560 wide grown to 700, centred 120 above the middle: its left edge lies near x = 540 - 525.
    EXPECT_THAT(picture->GetPixel(540 - 515, 1200 + static_cast<int>(120 * kScale)), IsColor("#F2F4FF"));
    EXPECT_THAT(picture->GetPixel(540 - static_cast<int>(220 * kScale), static_cast<int>(70 * kScale)),
                IsColor("#2A9D8F"));
    ExpectStaysPut(notched);
}

TEST_F(LayoutScreen, At3By4NothingGrows) {
    Open(960, 1280);
    // As wide as the reference or wider: neither scaler does anything.
    const Placement wide{0, {-220, 70, 0}, {220, 70, 0}, 1, 720};
    ExpectPlaced(wide);
    const auto picture = Shot("layout-3x4.png");
    EXPECT_THAT(picture->GetPixel(480 - static_cast<int>(220 * 960.f / 720), 90), IsColor("#2A9D8F"));
    ExpectStaysPut(wide);
}

}  // namespace
}  // namespace qz::test
