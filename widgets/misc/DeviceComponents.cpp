/*
 * Gathers small components that tie scenes to the device and the animator: tilting by gravity or
 * pointer, drag threshold scaling, blinking, state events, screenshots, avatar reset and photo
 * picking. They share no state with one another. The frame-driven ones keep their progress in
 * their own fields between updates, while the photo proxy waits in two stages, one callback for
 * the platform's answer and one for the caller.
 */
#include "widgets/misc/DeviceComponents.h"

#include "engine/input/Gyroscope.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Console.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/events/EventSystem.h"
#include "frame/core/app/QZFrameConfig.h"
#include "frame/core/scene/GameObjectList.h"
#include "runtime/io/File.h"

namespace qz {

using namespace engine;

void SensorRotator::Describe(TypeBuilder<SensorRotator>& type) {
    type.Field("sensorMult", &SensorRotator::sensorMult);
    type.Field("touchMult", &SensorRotator::touchMult);
    type.Field("rotLimit_X", &SensorRotator::rotLimit_X);
    type.Field("rotLimit_Y", &SensorRotator::rotLimit_Y);
    type.Field("defaultH", &SensorRotator::defaultH);
    type.Field("ObjScene", &SensorRotator::ObjScene);
    type.Method("ShowScene", &SensorRotator::ShowScene);
    type.Method("CloseScene", &SensorRotator::CloseScene);
    type.Method("OnPressMove", &SensorRotator::OnPressMove);
    type.Method("OnPressDouble", &SensorRotator::OnPressDouble);
}

// The sensor is switched on before use, and its support decides which branch Update takes from
// then on.
void SensorRotator::Awake() {
    Gyroscope::Get().enabled = true;
    sensorEnable = Gyroscope::Get().supported;
}

// Euler angles may be read back as 0 to 360, so 350 has to become -10 before clamping; otherwise
// it would land on the upper limit instead of staying a small tilt. z passes through unchanged.
Vector3 SensorRotator::limitAngle(float x, float y, float z) const {
    if (x > 180) x -= 360;
    if (y > 180) y -= 360;
    return {Clamp(x, -rotLimit_X, rotLimit_X), Clamp(y, -rotLimit_Y, rotLimit_Y), z};
}

void SensorRotator::Update() {
    if (!ObjScene) return;
    const Ref<Transform> scene = ObjScene->GetTransform();
    if (sensorEnable) {
        const Vector3 gravity = Gyroscope::Get().gravity;
        // With the default values, a gravity y of -0.5 gives (-0.5 + 0.3) * -40 = 8 degrees about
        // x. At gravity y equal to defaultH that angle is 0.
        scene->SetLocalEulerAngles(limitAngle((gravity.y - defaultH) * -sensorMult, gravity.x * -sensorMult, 0));
        return;
    }
    const Vector2 pointer = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) {
        // Pointer and angle are stored together at the press. Later frames compute from this pair
        // instead of adding to the last result, so the clamped angle does not build up errors. At
        // 0.05 degrees a pixel, 100 pixels to the right turn the object by 5 degrees.
        lastMouseDown = {pointer, 0};
        lastAngle = scene->LocalEulerAngles();
        isDraging = true;
    } else if (Input::GetMouseButtonUp(0)) {
        isDraging = false;
    }
    if (!isDraging) return;
    scene->SetLocalEulerAngles(limitAngle(lastAngle.x - (pointer.y - lastMouseDown.y) * touchMult,
                                          lastAngle.y + (pointer.x - lastMouseDown.x) * touchMult, 0));
}

void SensorRotator::ShowScene() {
    Console::Log("Show");
    if (ObjScene) ObjScene->SetActive(true);
}

void SensorRotator::CloseScene() {
    if (ObjScene) Destroy(ObjScene);
    Destroy(GetGameObject());
    // The switch belongs to the shared gyroscope and not to this object, so other readers of it
    // are affected too.
    Gyroscope::Get().enabled = false;
}

void DragThresholdFix::Describe(TypeBuilder<DragThresholdFix>& type) {
    type.Field("normalWidth", &DragThresholdFix::normalWidth);
}

// A threshold of 10 on a screen 1080 wide gives 10800 / 720 = 15 pixels, with fractions cut off.
// The result replaces the old threshold, so running this twice would scale twice.
void DragThresholdFix::Start() {
    const Ref<EventSystem> events = GetComponent<EventSystem>();
    if (!events) return;
    const int product = events->pixelDragThreshold * Screen::Get().Width();
    events->pixelDragThreshold = Truncate<int>(static_cast<float>(product) / normalWidth);
}

void MopherControler::Describe(TypeBuilder<MopherControler>& type) {
    type.Field("animator", &MopherControler::animator);
}

void MopherControler::Start() {
    animator = GetComponent<Animator>();
    time = static_cast<float>(Time::Scaled());
}

// Outside the two resting states nothing is changed, so a blink that falls due meanwhile happens
// as soon as one of them returns.
void MopherControler::Update() {
    if (!animator || !animator->IsActiveAndEnabled()) return;
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (!state.IsName("normal01") && !state.IsName("idle01")) return;
    const float now = static_cast<float>(Time::Scaled());
    if (now > time) blink = true;
    if (!blink) return;
    x = Random::Range(1.f, 4.f);
    // At time 10 with an interval of 2.5, the next blink is due once the time passes 12.5.
    time = now + x;
    animator->SetBool(str, true);
    blink = false;
}

// Clears the switch later in the same frame in which Update set it, which keeps each blink to a
// single pulse.
void MopherControler::LateUpdate() {
    if (animator) animator->SetBool(str, false);
}

void VisualFSMHandler::OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
    Raise("OnStateEnter", animator, stateInfo, layerIndex);
}

void VisualFSMHandler::OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
    Raise("OnStateExit", animator, stateInfo, layerIndex);
}

// Both state callbacks end here and differ only in the event name. Without a listener no event
// objects are built.
void VisualFSMHandler::Raise(const char* name, Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
    if (!_eventRaise) return;
    ValueList parameters{Value(stateInfo), Value(animator.GetCurrentAnimatorStateInfo(layerIndex))};
    const auto args = New<EventRaiseEventArgs>(New<events::Event>(name, std::move(parameters)));
    // The call goes through a copy, so a listener may replace or clear the field while it runs.
    const EventRaiseEvent listeners = _eventRaise;
    listeners(*this, *args);
}

std::string ScreenShotTexture::ScreenShotPath() {
    return Application::Get().persistentPath + "/Resources/ScreenShot/screenshot.png";
}

// Width and height are cut to whole pixels and raised to at least 1, so 0.6 becomes 1. The
// rectangle's position plays no part. Rendering, reading back and releasing must stay in this
// order, because the pixels come from the active target.
std::shared_ptr<Texture2D> ScreenShotTexture::ScreenShot(const Ref<Camera>& camera, Rect rectangle) {
    const int width = std::max(Truncate<int>(rectangle.width), 1);
    const int height = std::max(Truncate<int>(rectangle.height), 1);
    const auto target = New<RenderTexture>(width, height);
    if (camera) {
        camera->targetTexture = target;
        camera->Render();
    }
    RenderTexture::active = target;
    const auto picture = New<Texture2D>(width, height);
    // The target is only as large as the rectangle, so all of it is read, from its corner.
    picture->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)});
    // The pixels are edited in a copy and written back, with alpha forced to 255 so that
    // transparent areas of the render do not show in the picture.
    std::vector<Color32> opaque(picture->Pixels().begin(), picture->Pixels().end());
    for (Color32& pixel : opaque) pixel.a = 255;
    picture->SetPixels(0, 0, width, height, opaque);
    // The camera and the active slot let go of the target before it is destroyed, so neither keeps
    // pointing at it.
    if (camera) camera->targetTexture = nullptr;
    RenderTexture::active = nullptr;
    DestroyImmediate(target);
    const std::string path = ScreenShotPath();
    try {
        // This also makes the folders on the way.
        WriteAtomically(path, picture->EncodeToPNG());
    } catch (const std::exception& error) {
        Console::Error("[ScreenShotTexture] could not save " + path + ": " + error.what());
    }
    return picture;
}

void AvatarRestore::Describe(TypeBuilder<AvatarRestore>& type) {
    type.Field("renderer", &AvatarRestore::renderer);
    type.Field("root", &AvatarRestore::root);
    type.Method("reset", &AvatarRestore::reset);
}

void AvatarRestore::reset() {
    if (!GetGameObject()) return;
    if (renderer) {
        for (int i = 0; i < renderer->BlendShapeCount(); ++i) renderer->SetBlendShapeWeight(i, 0);
    }
    // Absent and already inactive objects are left alone, so no needless deactivation is
    // triggered.
    const auto hide = [](const Ref<GameObject>& object) {
        if (object && object->ActiveSelf()) object->SetActive(false);
    };
    if (root) {
        // The loop walks a copy of the child list, so it does not depend on that list staying
        // unchanged while children are being hidden.
        for (const Ref<Transform>& child : std::vector(root->Children())) hide(child->GetGameObject());
    }
    if (const Ref<GameObjectList> list = GetComponent<GameObjectList>(); list) {
        for (const Ref<GameObject>& object : list->GameObjectLst) hide(object);
    }
}

// The handler is set before the picker starts, so that an answer finds it in place. The path then
// travels from getPhotoPathEntry through handleImagePath to pickCallBack.
void PhotoManageProxy::startGetPhotoFromAndroid() {
    funcHandlePhotoCallBack = {this, &PhotoManageProxy::handleImagePath};
    try {
        const auto activity = JavaBridge::GetStatic<JavaObject>(kJavaPlayerClass, "currentActivity");
        activity.Call("startPhotoActivity", QZFrameConfig::Instance().AppStoragePath());
    } catch (const std::exception&) {
        // The picker is optional: without it no path ever comes back.
    }
}

void PhotoManageProxy::startGetPhotoFromIOS() {
    funcHandlePhotoCallBack = {this, &PhotoManageProxy::handleImagePath};
}

// The handler stays set after an answer, so a second path is passed on as well.
void PhotoManageProxy::getPhotoPathEntry(const std::string& imagePath) {
    if (const PathCallback pending = funcHandlePhotoCallBack; pending) pending(imagePath);
}

// After clearGetPhotoCallBack a late path still arrives here but goes no further.
void PhotoManageProxy::handleImagePath(const std::string& fileName) {
    if (const PathCallback callback = pickCallBack; callback) callback(fileName);
}

}  // namespace qz
