/*
 * Checks how UI roots and backgrounds adapt to the screen's shape and notch. Each test sets the
 * simulated resolution and insets first, then builds components from JSON below a fixed 720 by
 * 1280 parent and reads back their offsets, size or scale. The order matters because the safe area
 * is measured once and then kept. Changing the special screen type makes components that already
 * exist adapt again.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "frame/core/env/StorageController.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/ui/screen/SafeAreaRootAdapter.h"
#include "frame/ui/screen/ScreenBgScaler.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestContent.h"

namespace qz {
namespace {

using namespace engine;

class ScreenAdapter : public test::EngineTest {
protected:
    // Takes the members of a JSON object without the outer braces and builds them as a child of
    // the parent, so stretched results are relative to its 720 by 1280 rather than to the screen's
    // resolution.
    Ref<RectTransform> Make(const std::string& components) {
        return test::MakeObject("{" + components + "}", parent->GetTransform())->GetRectTransform();
    }

    Ref<GameObject> parent = test::MakeObject(R"({"RectTransform": {"sizeDelta": [720, 1280]}})");
    Screen& screen = Screen::Get();
};

TEST_F(ScreenAdapter, InsetsAreSymmetricAndMeasuredOnce) {
    // A landscape screen, with its notch at the left.
    screen.SetResolution(1280, 720);
    screen.insets.left = 80;
    const auto inset = Make(R"("RectTransform": {}, "SafeAreaRootAdapter": {"fullScreenAdapterType": "Normal"})");
    // The left inset of 80 is applied to both sides, which keeps the content centred.
    EXPECT_EQ(inset->OffsetMin(), Vector2(80, 0));
    EXPECT_EQ(inset->OffsetMax(), Vector2(-80, 0));
    inset->GetComponent<SafeAreaRootAdapter>()->RestoreRootScale();
    EXPECT_EQ(inset->GetRect().Size(), Vector2(720, 1280));

    screen.insets.left = 10;
    // The first measurement still counts: the new inset of 10 is not picked up.
    EXPECT_EQ(SpecialScreenAdapter::GetScreenSafeArea().ToString(), "[SafeArea] leftTop 80, rightBottom 80");
    const auto alone = Make(R"("RectTransform": {}, "SafeAreaRootAdapter": {"fullScreenAdapterType": "NotAdapter"})");
    // With NotAdapter the rect keeps a size of 100 by 100 instead of being stretched over its
    // parent.
    EXPECT_EQ(alone->GetRect().Size(), Vector2(100));
}

TEST_F(ScreenAdapter, APortraitScreenIsInsetAtTheTopAndTheBottom) {
    screen.insets = {.left = 30, .bottom = 34, .right = 0, .top = 44};
    // The top inset of 44 is used at both ends. Neither the 34 at the bottom nor the 30 at the
    // left shows in the result.
    EXPECT_EQ(SpecialScreenAdapter::GetScreenSafeArea(), (SafeArea{44, 44}));
    const auto inset = Make(R"("RectTransform": {}, "SafeAreaRootAdapter": {"fullScreenAdapterType": "Normal"})");
    EXPECT_EQ(inset->OffsetMin(), Vector2(0, 44));
    EXPECT_EQ(inset->OffsetMax(), Vector2(0, -44));
    EXPECT_EQ(inset->GetRect().Size(), Vector2(720, 1280 - 88));
}

TEST_F(ScreenAdapter, StoredNotchHeightAndDeviceModelCount) {
    screen.insets.right = 40;
    InstanceManager::GetController<StorageController>()->setInt("KEY_NOTCH_HEIGHT", 100);
    // The stored height takes precedence over the screen's own insets and serves for both ends.
    EXPECT_EQ(SpecialScreenAdapter::GetScreenSafeArea(), (SafeArea{100, 100}));
    // The model identifier is recognised inside a longer string.
    Device::Get().model = "An iPhone11,6";
    EXPECT_EQ(SpecialScreenAdapter::GetScreenType(), SpecialScreenType::iPhone_XS_MAX);
}

TEST_F(ScreenAdapter, ReservedBandShrinksOnWiderScreens) {
    // The band is 96 up to a width of 1920 and gone from 2340 on, with a straight line between: at
    // 2160 it is 96 * (2340 - 2160) / (2340 - 1920), about 41.1.
    for (const auto& [width, band] : {std::pair{720, 96.f}, {1920, 96.f}, {2160, 41.1f}, {2340, 0.f}, {3000, 0.f}}) {
        screen.SetResolution(width, 1080);
        const auto root = Make(R"("RectTransform": {}, "SafeAreaRootAdapter": {})");
        root->GetComponent<SafeAreaRootAdapter>()->AdaptScreen();
        // The minimum offset is negative and the maximum positive, so the root reaches beyond its
        // parent by the band on both sides.
        EXPECT_NEAR(root->OffsetMin().x, -band, 0.1) << width;
        EXPECT_NEAR(root->OffsetMax().x, band, 0.1) << width;
        EXPECT_EQ(root->GetRect().height, 1280);
    }
}

TEST_F(ScreenAdapter, BackgroundsScaleWithTheScreensShape) {
    screen.SetResolution(2340, 1080);
    const auto scaleOf = [&](const std::string& size, const std::string& type) {
        return Make(R"("RectTransform": {"sizeDelta": )" + size + R"(}, "ScreenBgScaler": {"adapteType": ")" + type +
                    "\"}")
            ->LocalScale()
            .x;
    };
    // The screen is 2340 wide at the image's height of 1080, and 2340 / 1920 is 1.21875. An image
    // that is already wide enough stays at 1, and so does one of zero width, which has no ratio to
    // work out.
    EXPECT_FLOAT_EQ(scaleOf("[1920, 1080]", "Scale"), 1.21875f);
    EXPECT_EQ(scaleOf("[3000, 1080]", "Scale"), 1);
    EXPECT_EQ(scaleOf("[0, 1080]", "Scale"), 1);
    screen.SetResolution(720, 1280);
    // This type can go below 1, where the Scale cases above stop at 1.
    EXPECT_NEAR(scaleOf("[1, 1]", "SpriteMask"), 0.8205, 0.001);
}

TEST_F(ScreenAdapter, AdaptingAgainAddsTheInsetsOnlyOnce) {
    screen.insets.top = 60;
    const auto tiled = Make(R"("RectTransform": {"sizeDelta": [0, 0]},
                               "ScreenBgScaler": {"adapteType": "Tile", "fullScreenAdapterUpdate": "OnEnable"})");
    const auto raised = Make(R"("RectTransform": {"anchoredPosition": [0, 5]},
                                "ScreenBgScaler": {"adapteType": "RootOffsetScale", "fullScreenAdapterUpdate": "Start"})");
    // Lets the components adapt for the first time, so that the type change below is a second
    // pass.
    Step();
    SpecialScreenAdapter::SetScreenType(SpecialScreenType::iPhone_X);
    // 1280 plus 60 at each end is 1400; adding the insets twice would give 1520. The raised root
    // moves by half the inset, from 5 to 35.
    EXPECT_EQ(tiled->GetRect().Size(), Vector2(720, 1400));
    EXPECT_EQ(raised->AnchoredPosition(), Vector2(0, 35));

    tiled->GetComponent<ScreenBgScaler>()->RestoreBgScale();
    // This type is already set, so the restored height stays. Only the change to another type
    // below stretches the background again.
    SpecialScreenAdapter::SetScreenType(SpecialScreenType::iPhone_X);
    EXPECT_EQ(tiled->GetRect().height, 1280);

    const auto menu = Make(R"("RectTransform": {}, "children": {"screen_masks": {"children": {
                              "iPhone_X": {}, "iPhone_XS_MAX": {"active": false}}}})");
    // Shows the mask named after the chosen type and hides the other. These masks state no size,
    // and the inset of 60 remains in force.
    SpecialScreenAdapter::SetScreenTypeByDebugCanvas(menu, SpecialScreenType::iPhone_XS_MAX);
    EXPECT_EQ(tiled->GetRect().height, 1400);
    EXPECT_FALSE(menu->Find("screen_masks/iPhone_X")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(menu->Find("screen_masks/iPhone_XS_MAX")->GetGameObject()->ActiveSelf());
}

TEST_F(ScreenAdapter, ANotchTriedFromTheMenuInsetsAsDeepAsItsMask) {
    const auto menu = Make(R"("RectTransform": {}, "children": {"screen_masks": {"children": {
                              "iPhone_X": {"active": false, "RectTransform": {"sizeDelta": [300, 44]}},
                              "iPhone_XS_MAX": {"active": false, "RectTransform": {"sizeDelta": [340, 48]}}}}})");
    const auto root = Make(R"("RectTransform": {}, "SafeAreaRootAdapter": {"fullScreenAdapterType": "Normal"})");
    EXPECT_EQ(root->GetRect().height, 1280);
    SpecialScreenAdapter::SetScreenTypeByDebugCanvas(menu, SpecialScreenType::iPhone_XS_MAX);
    // The depth comes from the height of the chosen mask, 48 here and 44 for the other. It
    // replaces the area already measured, and the existing root follows without being built again.
    EXPECT_EQ(SpecialScreenAdapter::GetScreenSafeArea(), (SafeArea{48, 48}));
    EXPECT_EQ(root->GetRect().height, 1280 - 96);
    SpecialScreenAdapter::SetScreenTypeByDebugCanvas(menu, SpecialScreenType::iPhone_X);
    EXPECT_EQ(root->GetRect().height, 1280 - 88);
    // Back to the device's own, which has none.
    SpecialScreenAdapter::SetScreenTypeByDebugCanvas(menu, SpecialScreenType::Normal);
    EXPECT_EQ(SpecialScreenAdapter::GetScreenSafeArea(), SafeArea());
    EXPECT_EQ(root->GetRect().height, 1280);
}

}  // namespace
}  // namespace qz
