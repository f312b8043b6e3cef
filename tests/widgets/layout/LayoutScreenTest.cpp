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

/// The sample's layout screen, on a screen of the given size, with a notch of `notch` pixels at the left.
class LayoutScreen : public EngineTest {
protected:
    void Open(int width, int height, float notch = 0) {
        Screen::Get().SetResolution(width, height);
        Screen::Get().insets.left = notch;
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
        return {Rect("TopBar")->AnchoredPosition().y, Rect("LeftButton")->LocalPosition(),
                Rect("RightButton")->LocalPosition(), Rect("Card")->LocalScale().x, Rect("Backdrop")->GetRect().width};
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

TEST_F(LayoutScreen, At16By9TheScreenIsAsAuthored) {
    Open(960, 540);
    const Placement authored{0, {-760, -440, 0}, {760, -440, 0}, 1, 1920};
    ExpectPlaced(authored);
    // The fan of chips: the middle one straight up the radius, the first turned 24 degrees to the left of it.
    EXPECT_THAT(Rect("Chips/Chip2")->LocalPosition(), IsNear(Vector3(0, 480, 0)));
    EXPECT_THAT(Rect("Chips/Chip0")->LocalPosition(),
                IsNear(480.f * Vector3(-std::sin(glm::radians(24.f)), std::cos(glm::radians(24.f)), 0)));

    const auto picture = Shot("layout-16x9.png");
    EXPECT_THAT(picture->GetPixel(100, 535), IsColor(kBar));
    EXPECT_THAT(picture->GetPixel(10, 270), IsColor(kEdge));
    EXPECT_THAT(picture->GetPixel(950, 270), IsColor(kEdge));
    // The left button: centre (-760, -440) of the canvas, at half scale.
    EXPECT_THAT(picture->GetPixel(480 - 380, 270 - 220), IsColor("#2A9D8F"));
    ExpectStaysPut(authored);
}

TEST_F(LayoutScreen, At19Point5By9TheBarClearsTheNotchOnce) {
    Open(1170, 540, 44);
    // Wider than 2:1, so the buttons take the 2:1 preset; the card and the backdrop are as authored.
    const Placement notched{-44, {-760, -380, 0}, {760, -380, 0}, 1, 1920};
    ExpectPlaced(notched);

    const auto picture = Shot("layout-19.5x9-notch.png");
    const float scale = 1170.f / 1920;
    // The bar starts 44 units below the top: the backdrop shows above it.
    EXPECT_THAT(picture->GetPixel(585, 539), IsColor(kBackdrop));
    EXPECT_THAT(picture->GetPixel(100, 540 - static_cast<int>((44 + 60) * scale)), IsColor(kBar));
    EXPECT_THAT(picture->GetPixel(585 - static_cast<int>(760 * scale), 270 - static_cast<int>(380 * scale)),
                IsColor("#2A9D8F"));
    ExpectStaysPut(notched);
}

TEST_F(LayoutScreen, At4By3TheBackdropKeepsItsShapeAndTheCardGrows) {
    Open(720, 540);
    const Placement tall{0, {-760, -620, 0}, {760, -620, 0}, 4.f / 3, 2560};
    ExpectPlaced(tall);

    const auto picture = Shot("layout-4x3.png");
    // The backdrop's edges now lie outside the screen.
    EXPECT_THAT(picture->GetPixel(5, 270), IsColor(kBackdrop));
    EXPECT_THAT(picture->GetPixel(715, 270), IsColor(kBackdrop));
    // The card, 880 wide grown by 4/3, at 0.375 pixels per unit: its left edge lies near x = 360 - 220.
    EXPECT_THAT(picture->GetPixel(360 - 210, 270 + 22), IsColor("#F2F4FF"));
    ExpectStaysPut(tall);
}

}  // namespace
}  // namespace qz::test
