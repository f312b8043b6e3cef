#include "engine/input/Gyroscope.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "frame/core/app/QZFrameConfig.h"
#include "runtime/io/File.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestContent.h"
#include "tests/support/User.h"
#include "widgets/misc/DeviceComponents.h"

namespace qz::test {
namespace {

using namespace engine;
using DeviceComponents = EngineTest;

Vector3 Facing(const Ref<GameObject>& object) {
    return object->GetTransform()->LocalRotation() * kForward;
}
Vector3 FacingAt(Vector3 degrees) {
    return FromEuler(degrees) * kForward;
}

TEST_F(DeviceComponents, GravityTiltsTheSceneWithinItsLimits) {
    Gyroscope::Get().supported = true;
    const auto rotator =
        MakeObject(R"({"SensorRotator": {"ObjScene": "Scene", "rotLimit_Y": 20}, "children": {"Scene": {}}})")
            ->GetComponent<SensorRotator>();
    const auto scene = rotator->ObjScene;
    ASSERT_TRUE(scene);
    EXPECT_TRUE(rotator->sensorEnable);
    EXPECT_TRUE(Gyroscope::Get().enabled);
    struct Case {
        Vector3 gravity;
        Vector3 degrees;
    };
    const Case cases[] = {{{0, -0.3f, 0}, {0, 0, 0}},
                          {{1, -0.3f, 0}, {0, -20, 0}},
                          {{0, -0.25f, 0}, {-2, 0, 0}},
                          {{-0.1f, -1, 0}, {20, 4, 0}}};
    for (const Case& test : cases) {
        Gyroscope::Get().gravity = test.gravity;
        Step();
        EXPECT_THAT(Facing(scene), IsNear(FacingAt(test.degrees))) << test.gravity.x << ", " << test.gravity.y;
    }
    EXPECT_EQ(rotator->limitAngle(350, 190, 5), Vector3(-10, -20, 5));

    rotator->ShowScene();
    EXPECT_EQ(TakeLogs("Show"), 1);
    rotator->CloseScene();
    Step();
    EXPECT_FALSE(scene);
    EXPECT_FALSE(rotator);
    EXPECT_FALSE(Gyroscope::Get().enabled);
}

TEST_F(DeviceComponents, WithoutASensorADragTiltsTheScene) {
    const auto scene = MakeObject(R"({})");
    const auto rotator = MakeObject(R"({"SensorRotator": {}})")->GetComponent<SensorRotator>();
    rotator->ObjScene = scene;
    EXPECT_FALSE(rotator->sensorEnable);
    User user{*this};
    user.Press({100, 100});
    EXPECT_TRUE(rotator->isDraging);
    user.MoveTo({150, 120});
    EXPECT_THAT(Facing(scene), IsNear(FacingAt({-1, 2.5f, 0})));
    user.MoveTo({1000, 120});
    EXPECT_THAT(Facing(scene), IsNear(FacingAt({-1, 20, 0})));
    user.Release();
    EXPECT_FALSE(rotator->isDraging);
    user.Press({0, 0});
    user.MoveTo({-20, 0});
    EXPECT_THAT(Facing(scene), IsNear(FacingAt({-1, 19, 0})));
}

TEST_F(DeviceComponents, TheDragThresholdFollowsTheScreenWidth) {
    Screen::Get().SetResolution(1080, 1920);
    const auto object = MakeObject(R"({"EventSystem": {}, "DragThresholdFix": {}})");
    Step();
    EXPECT_EQ(object->GetComponent<EventSystem>()->pixelDragThreshold, 15);
}

TEST_F(DeviceComponents, AScreenShotIsTheWholeCameraPictureAndIsSaved) {
    const auto camera = MakeObject(R"({"Camera": {"backgroundColor": "blue"}})")->GetComponent<Camera>();
    const auto picture = ScreenShotTexture::ScreenShot(camera, {30, 40, 64, 32});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 64);
    EXPECT_EQ(picture->Height(), 32);
    EXPECT_EQ(CountPixels(*picture, {0, 0, 64, 32}, IsColor("blue")), 64 * 32);
    EXPECT_FALSE(camera->targetTexture);

    const auto saved = New<Texture2D>();
    saved->Import(ReadFile(ScreenShotTexture::ScreenShotPath()));
    EXPECT_EQ(saved->Width(), 64);
    EXPECT_EQ(saved->Height(), 32);
    EXPECT_THAT(saved->GetPixel(10, 10), IsColor("blue"));

    // A folder that cannot be made is logged, and the picture still comes back.
    const std::string storage = Application::Get().persistentPath;
    WriteAtomically(storage + "/blocked", std::string_view("a file"));
    Application::Get().persistentPath = storage + "/blocked";
    EXPECT_TRUE(ScreenShotTexture::ScreenShot(camera, {0, 0, 8, 8}));
    EXPECT_EQ(TakeLogs("[ScreenShotTexture] could not save"), 1);
    Application::Get().persistentPath = storage;
}

TEST_F(DeviceComponents, ThePhotoPickerReportsOnlyWhatWasAskedFor) {
    std::vector<std::string> picked;
    std::vector<ValueList> started;
    const auto proxy = New<PhotoManageProxy>([&](const std::string& path) { picked.push_back(path); });
    proxy->getPhotoPathEntry("/early.png");
    EXPECT_TRUE(picked.empty());

    // No activity answers: the failure is swallowed.
    proxy->startGetPhotoFromAndroid();
    JavaBridge::Register(kJavaPlayerClass, "currentActivity",
                         [](const ValueList&) { return Value::Of(JavaObject{"test.Activity"}); });
    JavaBridge::Register("test.Activity", "startPhotoActivity", [&](const ValueList& arguments) {
        started.push_back(arguments);
        return Value();
    });
    proxy->startGetPhotoFromAndroid();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].at(0).As<std::string>(), QZFrameConfig::Instance().AppStoragePath());
    proxy->getPhotoPathEntry("/photo.png");
    EXPECT_EQ(picked, std::vector<std::string>{"/photo.png"});

    proxy->clearGetPhotoCallBack();
    proxy->getPhotoPathEntry("/other.png");
    EXPECT_EQ(picked.size(), 1u);

    const auto apple = New<PhotoManageProxy>([&](const std::string& path) { picked.push_back(path); });
    apple->startGetPhotoFromIOS();
    apple->getPhotoPathEntry("/ios.png");
    EXPECT_EQ(picked.back(), "/ios.png");
    EXPECT_EQ(started.size(), 1u);
}

}  // namespace
}  // namespace qz::test
