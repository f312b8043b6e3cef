/*
 * Exercises components that touch the device or the drawn scene: tilting by gravity or drag, drag
 * threshold, screenshots, avatar reset, blend shapes, photo picking, blinking and animator state
 * events. Each test sets up the device state it needs, builds objects from JSON, steps frames or
 * simulates touches, and reads back the result. Gyroscope, Screen, Application and the Java bridge
 * are reached through global access, so the order of setup matters: a component may read them as
 * soon as it is created.
 */
#include "engine/input/Gyroscope.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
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

// Rotations are compared by where they point the forward axis, which avoids the two quaternions
// that stand for one rotation. A roll about that axis would go unnoticed.
Vector3 Facing(const Ref<GameObject>& object) {
    return object->GetTransform()->LocalRotation() * kForward;
}
Vector3 FacingAt(Vector3 degrees) {
    return FromEuler(degrees) * kForward;
}

TEST_F(DeviceComponents, GravityTiltsTheSceneWithinItsLimits) {
    // Must come before the object is made, because the component chooses between sensor and drag
    // when it comes up.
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
    // The angles fit 40 degrees per unit of gravity, with y at rest at -0.3. In the third case
    // 0.05 off rest gives -2. In the second, x = 1 would give -40 and is held at -20; in the last,
    // 0.7 off rest would give 28 and is held at 20, while x = -0.1 gives 4.
    const Case cases[] = {{{0, -0.3f, 0}, {0, 0, 0}},
                          {{1, -0.3f, 0}, {0, -20, 0}},
                          {{0, -0.25f, 0}, {-2, 0, 0}},
                          {{-0.1f, -1, 0}, {20, 4, 0}}};
    for (const Case& test : cases) {
        Gyroscope::Get().gravity = test.gravity;
        Step();
        EXPECT_THAT(Facing(scene), IsNear(FacingAt(test.degrees))) << test.gravity.x << ", " << test.gravity.y;
    }
    // Angles are first brought into the range around zero: 350 becomes -10, and 190 becomes -170,
    // which the limit then holds at -20. The third value passes through unchanged.
    EXPECT_EQ(rotator->limitAngle(350, 190, 5), Vector3(-10, -20, 5));

    rotator->ShowScene();
    EXPECT_EQ(TakeLogs("Show"), 1);
    rotator->CloseScene();
    Step();
    // The references are still held, but test false once their objects are destroyed.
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
    // A drag of 50 across and 20 up at 0.05 degrees a pixel turns 2.5 about y and -1 about x.
    EXPECT_THAT(Facing(scene), IsNear(FacingAt({-1, 2.5f, 0})));
    user.MoveTo({1000, 120});
    // The 900 pixels from the press would make 45 degrees, so the limit of 20 applies.
    EXPECT_THAT(Facing(scene), IsNear(FacingAt({-1, 20, 0})));
    user.Release();
    EXPECT_FALSE(rotator->isDraging);
    user.Press({0, 0});
    user.MoveTo({-20, 0});
    // The new drag goes on from the limited 20, not from 45: 20 pixels back make 1 degree, hence
    // 19. The tilt about x stays from the first drag.
    EXPECT_THAT(Facing(scene), IsNear(FacingAt({-1, 19, 0})));
}

TEST_F(DeviceComponents, TheDragThresholdFollowsTheScreenWidth) {
    Screen::Get().SetResolution(1080, 1920);
    const auto object = MakeObject(R"({"EventSystem": {}, "DragThresholdFix": {}})");
    // The threshold is read after a frame, which gives the component time to set it on the
    // EventSystem beside it.
    Step();
    EXPECT_EQ(object->GetComponent<EventSystem>()->pixelDragThreshold, 15);
}

TEST_F(DeviceComponents, AScreenShotIsTheWholeCameraPictureAndIsSaved) {
    const auto camera = MakeObject(R"({"Camera": {"backgroundColor": "blue"}})")->GetComponent<Camera>();
    // Another target is active beforehand, to show that the call ends with none active instead of
    // putting this one back.
    RenderTexture::active = New<RenderTexture>(4, 4);
    // The rectangle's width and height give the size of the picture. Its offset of 30, 40 must not
    // shift or cut the image, so all 64 x 32 pixels carry the background.
    const auto picture = ScreenShotTexture::ScreenShot(camera, {30, 40, 64, 32});
    ASSERT_TRUE(picture);
    // Both targets are let go: drawing goes to the screen again.
    EXPECT_FALSE(RenderTexture::active);
    EXPECT_EQ(picture->Width(), 64);
    EXPECT_EQ(picture->Height(), 32);
    EXPECT_EQ(CountPixels(*picture, {0, 0, 64, 32}, IsColor("blue")), 64 * 32);
    EXPECT_FALSE(camera->targetTexture);

    const auto saved = New<Texture2D>();
    // Reads the file back and decodes it, which proves that a complete image was written and not
    // just that a file exists.
    saved->Import(ReadFile(ScreenShotTexture::ScreenShotPath()));
    EXPECT_EQ(saved->Width(), 64);
    EXPECT_EQ(saved->Height(), 32);
    EXPECT_THAT(saved->GetPixel(10, 10), IsColor("blue"));

    // A folder that cannot be made is logged, and the picture still comes back.
    const std::string storage = Application::Get().persistentPath;
    // A plain file now has the name that is needed as a folder, so making folders below it fails
    // on any platform.
    WriteAtomically(storage + "/blocked", std::string_view("a file"));
    Application::Get().persistentPath = storage + "/blocked";
    EXPECT_TRUE(ScreenShotTexture::ScreenShot(camera, {0, 0, 8, 8}));
    EXPECT_EQ(TakeLogs("[ScreenShotTexture] could not save"), 1);
    // The path is global state and would otherwise leak into later tests.
    Application::Get().persistentPath = storage;
}

TEST_F(DeviceComponents, AnAvatarIsRestoredToItsPlainShapeWithoutItsParts) {
    // Covers both sources of hidden parts: the children of root and the objects in the list. One
    // of each is already inactive, and must stay so.
    const auto avatar = MakeObject(R"({"AvatarRestore": {"renderer": "Body", "root": "Parts"},
        "GameObjectList": {"GameObjectLst": ["Hat", "Scarf"]},
        "children": {
            "Body": {"SkinnedMeshRenderer": {"blendShapes": [{"name": "smile", "deltaVertices": [[0, 1, 0], [0, 1, 0]]},
                                                             {"name": "blink", "deltaVertices": [[2, 0, 0]]}]}},
            "Parts": {"children": {"Glasses": {}, "Beard": {}, "Off": {"active": false}}},
            "Hat": {}, "Scarf": {"active": false}}})");
    const auto restore = avatar->GetComponent<AvatarRestore>();
    const auto body = restore->renderer;
    ASSERT_TRUE(body);
    ASSERT_EQ(body->BlendShapeCount(), 2);
    body->SetBlendShapeWeight(0, 50);
    body->SetBlendShapeWeight(1, 100);
    // Valid indices are 0 and 1; the count itself is already out of range.
    EXPECT_THROW(body->SetBlendShapeWeight(2, 1), ArgumentOutOfRangeException);

    restore->reset();
    EXPECT_EQ(body->GetBlendShapeWeight(0), 0);
    EXPECT_EQ(body->GetBlendShapeWeight(1), 0);
    for (const char* part : {"Parts/Glasses", "Parts/Beard", "Parts/Off", "Hat", "Scarf"}) {
        EXPECT_FALSE(avatar->GetTransform()->Find(part)->GetGameObject()->ActiveSelf()) << part;
    }
    // Only the children of the root are hidden. If the root went too, a part switched on later
    // would still not be seen.
    EXPECT_TRUE(avatar->GetTransform()->Find("Parts")->GetGameObject()->ActiveSelf());

    // With neither renderer nor root only the listed objects are hidden.
    const auto bare = MakeObject(R"({"AvatarRestore": {}, "GameObjectList": {"GameObjectLst": ["A"]},
        "children": {"A": {}, "B": {}}})");
    bare->GetComponent<AvatarRestore>()->reset();
    EXPECT_FALSE(bare->GetTransform()->Find("A")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(bare->GetTransform()->Find("B")->GetGameObject()->ActiveSelf());
}

TEST_F(DeviceComponents, BlendShapesMoveTheDrawnMesh) {
    Screen::Get().SetResolution(100, 100);
    MakeObject(
        R"({"Transform": {"localPosition": [0, 0, -10]}, "Camera": {"orthographic": true, "orthographicSize": 5}})");
    // Four offsets, one for each corner of the quad set below, so the whole quad moves up by 4
    // without changing shape.
    const auto body = MakeObject(R"({"SkinnedMeshRenderer": {"blendShapes": [{"name": "up",
        "deltaVertices": [[0, 4, 0], [0, 4, 0], [0, 4, 0], [0, 4, 0]]}]}})")
                          ->GetComponent<SkinnedMeshRenderer>();
    const auto quad = New<Mesh>();
    // The camera shows 10 units over 100 pixels, so this quad of 2 by 2 units covers pixels 40 to
    // 60 each way.
    quad->SetQuad({-1, -1, 2, 2}, {0, 0, 1, 1}, {255, 0, 0, 255});
    body->mesh = quad;
    body->SetSharedMaterial(New<Material>(Shader::Find("UI/Default")));
    EXPECT_THAT(Screenshot()->GetPixel(50, 50), IsColor("red"));
    // At full weight the quad's centre moves 4 units, or 40 pixels, up: pixel 50, 50 falls back to
    // the background and 50, 90 turns red.
    body->SetBlendShapeWeight(0, 100);
    const auto moved = Screenshot();
    EXPECT_THAT(moved->GetPixel(50, 50), IsColor("black"));
    EXPECT_THAT(moved->GetPixel(50, 90), IsColor("red"));
    body->SetBlendShapeWeight(0, 0);
    EXPECT_THAT(Screenshot()->GetPixel(50, 50), IsColor("red"));
}

TEST_F(DeviceComponents, ThePhotoPickerReportsOnlyWhatWasAskedFor) {
    std::vector<std::string> picked;
    std::vector<ValueList> started;
    const auto proxy = New<PhotoManageProxy>([&](const std::string& path) { picked.push_back(path); });
    // A path that arrives before anything was requested is dropped.
    proxy->getPhotoPathEntry("/early.png");
    EXPECT_TRUE(picked.empty());

    // No activity answers: the failure is swallowed.
    proxy->startGetPhotoFromAndroid();
    // The fake bridge answers in two steps, as the call needs: the player class yields the current
    // activity, and that activity takes the start call and records its arguments.
    JavaBridge::Register(kJavaPlayerClass, "currentActivity",
                         [](const ValueList&) { return Value::Of(JavaObject{"test.Activity"}); });
    JavaBridge::Register("test.Activity", "startPhotoActivity", [&](const ValueList& arguments) {
        started.push_back(arguments);
        return Value();
    });
    proxy->startGetPhotoFromAndroid();
    ASSERT_EQ(started.size(), 1u);
    // The activity is told the app's storage folder.
    EXPECT_EQ(started[0].at(0).As<std::string>(), QZFrameConfig::Instance().AppStoragePath());
    proxy->getPhotoPathEntry("/photo.png");
    EXPECT_EQ(picked, std::vector<std::string>{"/photo.png"});

    proxy->clearGetPhotoCallBack();
    // Once the callback is cleared, a late answer goes nowhere and the count stays at one.
    proxy->getPhotoPathEntry("/other.png");
    EXPECT_EQ(picked.size(), 1u);

    const auto apple = New<PhotoManageProxy>([&](const std::string& path) { picked.push_back(path); });
    apple->startGetPhotoFromIOS();
    apple->getPhotoPathEntry("/ios.png");
    EXPECT_EQ(picked.back(), "/ios.png");
    // The iOS path must not start the Android activity, so its count is unchanged.
    EXPECT_EQ(started.size(), 1u);
}

/// Notes, after the others' Update, whether the animator's "blink" is on.
class BlinkProbe : public Script {
    QZ_TYPE(BlinkProbe, Script, "Test.BlinkProbe")

public:
    // Scaled times of the frames in which the switch was seen on; the gaps between them are the
    // blink intervals.
    std::vector<double> onAt;
    /// Whether it was ever still on after the frame.
    bool lateOn = false;

protected:
    void Update() override {
        if (GetComponent<Animator>()->GetBool("blink")) onAt.push_back(Time::Scaled());
    }
    // Once set, the flag stays set, so a single frame that ends with the switch still on is enough
    // to fail the test.
    void LateUpdate() override { lateOn = lateOn || GetComponent<Animator>()->GetBool("blink"); }
};

TEST_F(DeviceComponents, ACharacterBlinksForOneFrameEveryOneToFourSecondsWhileAtRest) {
    // A fixed seed makes the random waits the same on each run.
    Random::InitState(7);
    const auto character = MakeObject(R"({"Animator": {"layers": [{"states": [{"name": "idle01"}, {"name": "run"}]}]},
        "MopherControler": {}, "BlinkProbe": {}})");
    const auto probe = character->GetComponent<BlinkProbe>();
    const auto animator = character->GetComponent<Animator>();
    StepFor(30);
    const std::vector<double> blinks = probe->onAt;
    // Waits of at most 4 seconds fit at least seven times into 30. Waits of at least 1 second
    // allow 30, and the blink at the start makes 31.
    ASSERT_GE(blinks.size(), 7u);
    ASSERT_LE(blinks.size(), 31u);
    // The first comes at once, in the first frame.
    EXPECT_LE(blinks.front(), 2 * kFrameSeconds);
    for (std::size_t i = 1; i < blinks.size(); ++i) {
        EXPECT_GE(blinks[i] - blinks[i - 1], 1 - 1e-6) << i;
        // A wait ends on a frame boundary, so it may run slightly past 4 seconds.
        EXPECT_LE(blinks[i] - blinks[i - 1], 4 + 2 * kFrameSeconds) << i;
    }
    // Each blink lasts one frame: after each frame the switch is off again.
    EXPECT_FALSE(animator->GetBool("blink"));
    EXPECT_FALSE(probe->lateOn);
    EXPECT_NE(character->GetComponent<MopherControler>()->x, 0);

    // Away from the resting states it never blinks.
    ASSERT_TRUE(animator->Play("run"));
    // Drops the blinks seen at rest, so that one made while running would stand out.
    probe->onAt.clear();
    StepFor(10);
    EXPECT_TRUE(probe->onAt.empty());
    ASSERT_TRUE(animator->Play("idle01"));
    StepFor(1);
    // The ten seconds away outlast the longest wait, so a blink is due as soon as the character
    // rests, and the next is at least a second off.
    EXPECT_EQ(probe->onAt.size(), 1u);
}

TEST_F(DeviceComponents, AnAnimatorStateReportsBeingEnteredAndLeft) {
    const auto animator = MakeObject(R"({"Animator": {"layers": [{"name": "Face", "states": [
        {"name": "smile", "behaviours": [{"type": "QZFrame.VisualFSMHandler"}]}, {"name": "frown"}]}]}})")
                              ->GetComponent<Animator>();
    // Behaviours are held by their base type; the cast reaches the event and fails if the JSON
    // type name made something else.
    const auto handler = std::dynamic_pointer_cast<VisualFSMHandler>(animator->layers[0].states[0].behaviours[0]);
    ASSERT_TRUE(handler);
    // Without listeners nothing is raised, and nothing fails.
    ASSERT_TRUE(animator->Play("frown"));

    struct Raised {
        std::string name;
        AnimatorStateInfo passed;
        AnimatorStateInfo current;
        bool fromHandler;
    };
    std::vector<Raised> raised;
    // Subscribing only now keeps the earlier change to "frown" out of the record.
    handler->_eventRaise += [&](Object& sender, const EventRaiseEventArgs& args) {
        const auto& parameters = args.RaisedEvent->Parameters;
        ASSERT_EQ(parameters.size(), 2u);
        // The first parameter is the state the event is about; the second is the state the layer
        // is in when the event is raised.
        raised.push_back({args.RaisedEvent->EventName, parameters[0].As<AnimatorStateInfo>(),
                          parameters[1].As<AnimatorStateInfo>(), &sender == handler.get()});
    };
    ASSERT_TRUE(animator->Play("smile"));
    ASSERT_TRUE(animator->Play("frown"));
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0].name, "OnStateEnter");
    EXPECT_TRUE(raised[0].passed.IsName("smile"));
    // The state answers to its short name and to the name prefixed with its layer.
    EXPECT_TRUE(raised[0].passed.IsName("Face.smile"));
    EXPECT_TRUE(raised[0].current.IsName("smile"));
    EXPECT_EQ(raised[1].name, "OnStateExit");
    EXPECT_TRUE(raised[1].passed.IsName("smile"));
    // The layer has left the state when it is told.
    EXPECT_FALSE(raised[1].current.IsName("smile"));
    // The sender must be the handler itself, so that a listener on several handlers can tell them
    // apart.
    EXPECT_TRUE(raised[0].fromHandler && raised[1].fromHandler);
}

}  // namespace
}  // namespace qz::test
