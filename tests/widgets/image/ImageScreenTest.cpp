#include <numbers>

#include "engine/platform/Screen.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestContent.h"
#include "tests/support/UiTest.h"
#include "tests/widgets/image/Shots.h"
#include "widgets/image/NetImageView.h"
#include "widgets/image/UIImageBase.h"
#include "widgets/input/pointer/EventPermeate.h"

namespace qz {
namespace {

using namespace engine;
using test::IsColor;
using test::ScreenPoint;
using Fault = test::HttpResponse::Fault;

std::string Png(Color32 color) {
    return std::string(AsText(EncodePng({8, 8}, std::vector<Color32>(64, color))));
}

/// The sample's image screen on a screen of 480 by 800, and a picture server: "/a.png" red and answered only on
/// Release, "/b.png" green; and a slower server with "/late.png".
class ImageScreen : public test::UiTest {
protected:
    ImageScreen() {
        Screen::Get().SetResolution(480, 800);
        content.packer.AddRoot(QZ_SOURCE_DIR "/sample/content", "Assets/Game/UI/Widgets");
        server.Serve("/a.png", {.body = Png({255, 0, 0, 255}), .fault = Fault::Hang});
        server.Serve("/b.png", {.body = Png({0, 255, 0, 255})});
        slowServer.Serve("/late.png", {.body = Png({255, 0, 0, 255}), .fault = Fault::Hang});
    }
    ~ImageScreen() override {
        server.Release();
        slowServer.Release();
    }

    void SetUp() override {
        UiTest::SetUp();
        const auto original =
            test::OpenPackaged("assets/game/ui/widgets.vessel3d")->LoadAsset<GameObject>("ImageScreen");
        ASSERT_TRUE(original);
        screen = Instantiate(original, stage->UIList->GetTransform());
        Step();
    }

    Ref<GameObject> Part(std::string_view path) const { return screen->GetTransform()->Find(path)->GetGameObject(); }
    /// The screen point at that share of the part's rectangle, from its lower left corner.
    Vector2 Inside(std::string_view path, Vector2 share) const {
        const Ref<GameObject> part = Part(path);
        const auto corners = part->GetTransform()->AsRect()->WorldCorners();
        const Ref<Camera> camera = part->GetComponentInParent<Canvas>(true)->EventCamera();
        const Vector2 low = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
        const Vector2 high = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
        return low + (high - low) * share;
    }
    Color32 PixelAt(ScreenPoint at, const std::shared_ptr<Texture2D>& shot) const {
        return shot->GetPixel(static_cast<int>(at.position.x), static_cast<int>(at.position.y));
    }

    test::HttpServer server;
    /// Holds its answers until it is released, however long that takes.
    test::HttpServer slowServer;
    Ref<GameObject> screen;
};

TEST_F(ImageScreen, ShowsEveryImageWidget) {
    StepFor(1);
    const auto shot = test::Screenshot(test::ShotPath("image-screen.png"));
    // The cut pictures show their face in the middle and the background beyond their rim.
    for (const char* part : {"Disc", "Avatar", "Pie"})
        EXPECT_THAT(PixelAt(Part(part), shot), IsColor("#FF8C00")) << part;
    // The ring's hole, its rim towards +y and the quarter it leaves out.
    EXPECT_THAT(PixelAt(Inside("Ring", {0.5f, 0.5f}), shot), IsColor("#202838"));
    EXPECT_THAT(PixelAt(Inside("Ring", {0.5f, 0.96f}), shot), IsColor("#FFC878"));
    EXPECT_THAT(PixelAt(Inside("Ring", {0.96f, 0.4f}), shot), IsColor("#202838"));
    // The banner runs from red at the left through yellow to blue.
    EXPECT_THAT(PixelAt(Inside("Banner", {0.02f, 0.5f}), shot), IsColor("#FF3030", 12));
    EXPECT_THAT(PixelAt(Inside("Banner", {0.5f, 0.5f}), shot), IsColor("#FFE040", 12));
    EXPECT_THAT(PixelAt(Inside("Banner", {0.98f, 0.5f}), shot), IsColor("#3060FF", 12));
    EXPECT_THAT(PixelAt(Inside("Sky", {0.5f, 0.02f}), shot), IsColor("#FF8000", 12));
    // Its top row of pixels wholly inside it: one that its edge crosses is blended with what lies beyond.
    EXPECT_THAT(PixelAt(Inside("Plate", {0.5f, 1}) - Vector2(0, 1.5f), shot), IsColor("#40E0FF", 12));
    EXPECT_NE(Part("Dots")->GetComponent<Text>()->GetText(), "Loading");
    // The later depth is drawn over the earlier where they overlap: the badge's white middle over the avatar's face.
    EXPECT_THAT(PixelAt(Inside("Layers", {0.5f, 0.5f}), shot), IsColor("white"));
    EXPECT_TRUE(Part("Layers/AndroidOnly")->ActiveSelf());
}

TEST_F(ImageScreen, CutPicturesShowARoundFaceOnALargeScreen) {
    // Where the face is drawn several screen pixels to each pixel of its picture, its rim is a circle, not steps.
    Screen::Get().SetResolution(1080, 2400);
    StepFor(0.5);
    const auto shot = test::Screenshot(test::ShotPath("image-screen-large.png"));
    // The green channel, read between the pixels' centres.
    const auto green = [&](Vector2 at) {
        const int x = static_cast<int>(std::floor(at.x - 0.5f));
        const int y = static_cast<int>(std::floor(at.y - 0.5f));
        const float fx = at.x - 0.5f - static_cast<float>(x);
        const float fy = at.y - 0.5f - static_cast<float>(y);
        const auto g = [&](int dx, int dy) { return static_cast<float>(shot->GetPixel(x + dx, y + dy).g); };
        return (g(0, 0) * (1 - fx) + g(1, 0) * fx) * (1 - fy) + (g(0, 1) * (1 - fx) + g(1, 1) * fx) * fy;
    };
    // The face is 0x8C green, the background around it 0xC8.
    constexpr float kHalfway = (0x8C + 0xC8) / 2.f;
    struct Cut {
        const char* part;
        float fromDegrees;
        float toDegrees;
    };
    for (const Cut& cut : {Cut{"Disc", 0, 360}, Cut{"Avatar", 0, 360}, Cut{"Pie", 10, 200}}) {
        const Vector2 centre = Inside(cut.part, {0.5f, 0.5f});
        const float outer = (Inside(cut.part, {1, 0.5f}) - centre).x;
        std::vector<float> rim;
        for (float degrees = cut.fromDegrees; degrees < cut.toDegrees; degrees += 1.5f) {
            const float angle = degrees * std::numbers::pi_v<float> / 180;
            const Vector2 way(std::cos(angle), std::sin(angle));
            float before = green(centre);
            for (float radius = 0.5f * outer; radius < 0.95f * outer; radius += 0.1f) {
                const float now = green(centre + way * radius);
                if (now < kHalfway) {
                    before = now;
                    continue;
                }
                rim.push_back(radius - 0.1f * (now - kHalfway) / (now - before));
                break;
            }
        }
        ASSERT_GT(rim.size(), 100u) << cut.part;
        std::vector<float> sorted = rim;
        std::ranges::sort(sorted);
        const float middle = sorted[sorted.size() / 2];
        float furthest = 0;
        for (const float radius : rim) furthest = std::max(furthest, std::abs(radius - middle));
        EXPECT_LT(furthest, 1.f) << cut.part << ": the face's rim strays from a circle of radius " << middle
                                 << " pixels by up to " << furthest;
    }
}

TEST_F(ImageScreen, AvatarsFromTheServerEndOnTheNewestAndSurviveFailuresAndDestruction) {
    const auto avatar = Part("Avatar")->GetComponent<UICircleImage>();
    const ScreenPoint middle(Part("Avatar"));
    avatar->LoadHttp(server.Url("/a.png"), nullptr);
    avatar->LoadHttp(server.Url("/b.png"), nullptr);
    ASSERT_TRUE(StepUntil([&] { return avatar->IsLoadedComplete(); }));
    server.Release();
    StepFor(0.3);
    EXPECT_THAT(PixelAt(middle, test::Screenshot(test::ShotPath("avatar-b.png"))), IsColor("lime"));

    // A picture that is not there fails and keeps the one shown; asked again once it is there, it comes.
    const std::string missing = server.Url("/c.png");
    avatar->LoadHttp(missing, nullptr);
    ASSERT_TRUE(StepUntil([&] { return avatar->IsLoadedComplete(); }));
    EXPECT_EQ(avatar->loadState, UIImageLoadState::LoadedFail);
    EXPECT_GE(TakeLogs("404"), 1);
    EXPECT_THAT(PixelAt(middle, test::Screenshot()), IsColor("lime"));
    server.Serve("/c.png", {.body = Png({0, 0, 255, 255})});
    avatar->LoadHttp(missing, nullptr);
    ASSERT_TRUE(StepUntil([&] { return avatar->IsLoadedComplete(); }));
    EXPECT_THAT(PixelAt(middle, test::Screenshot()), IsColor("blue"));

    // A view destroyed while its picture is on the way hears nothing of it.
    const auto net = Part("NetAvatar")->GetComponent<NetImageView>();
    bool heard = false;
    net->Load(slowServer.Url("/late.png"), true, false, false, [&](const Ref<NetImageView>&, bool) { heard = true; });
    StepFor(0.1);
    EXPECT_FALSE(net->IsLoaded());
    DestroyImmediate(net->GetGameObject());
    slowServer.Release();
    StepFor(0.5);
    EXPECT_FALSE(heard);
}

TEST_F(ImageScreen, ASpotlightShrinksOntoItsTargetAndLetsOnlyItActOnce) {
    int target = 0;
    int other = 0;
    Part("Guide/Target")->GetComponent<Button>()->onClick += [&] { ++target; };
    Part("Guide/Other")->GetComponent<Button>()->onClick += [&] { ++other; };
    const ScreenPoint onTarget(Part("Guide/Target"));
    const ScreenPoint onOther(Part("Guide/Other"));
    // Inside the guide, above the target, where the hole has shrunk away at the end.
    const Vector2 beside = Inside("Guide/Target", {0.5f, 1.6f});
    Part("Guide/Shade")->SetActive(true);
    Step();
    const auto early = test::Screenshot(test::ShotPath("spotlight-early.png"));
    EXPECT_THAT(PixelAt(onOther, early), IsColor("#C03060"));
    EXPECT_THAT(PixelAt(beside, early), IsColor("#202838"));

    StepFor(3);
    const auto late = test::Screenshot(test::ShotPath("spotlight-late.png"));
    EXPECT_THAT(PixelAt(onTarget, late), IsColor("#30C060"));
    EXPECT_THAT(PixelAt(onOther, late), testing::Not(IsColor("#C03060", 40)));
    EXPECT_THAT(PixelAt(beside, late), testing::Not(IsColor("#202838", 8)));

    user.Tap(onOther);
    user.Tap(beside);
    EXPECT_EQ(target + other, 0);
    user.Tap(onTarget);
    EXPECT_EQ(target, 1);
    EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace qz
