#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Script.h"
#include "frame/core/event/QZEventArgs.h"

namespace qz {

/// Tilts a scene object by the device's gravity, or, on a device without a motion sensor, by dragging the primary
/// pointer, within `rotLimit_X` and `rotLimit_Y` degrees.
class SensorRotator : public engine::Script {
    QZ_TYPE(SensorRotator, engine::Script, "QZFrame.SensorRotator")

public:
    static void Describe(TypeBuilder<SensorRotator>& type);

    /// Logs "Show" and activates the scene object.
    void ShowScene();
    /// Destroys the scene object and this object, and switches the sensor off.
    void CloseScene();
    void OnPressMove() {}
    void OnPressDouble() {}
    /// Angles above 180 become negative, then x and y are clamped to their limits.
    engine::Vector3 limitAngle(float x, float y, float z) const;

    float sensorMult = 40;
    float touchMult = 0.05f;
    float rotLimit_X = 20;
    float rotLimit_Y = 20;
    /// The gravity y of the resting device.
    float defaultH = -0.3f;
    /// Whether the device has a motion sensor; found out when created.
    bool sensorEnable = true;
    engine::Vector3 lastAngle;
    engine::Vector3 lastMouseDown;
    bool isDraging = false;
    Ref<engine::GameObject> ObjScene;

protected:
    void Awake() override;
    void Update() override;
};

/// Scales the drag threshold of the event system on its object to the screen's width, against `normalWidth` pixels.
class DragThresholdFix : public engine::Script {
    QZ_TYPE(DragThresholdFix, engine::Script, "QZFrame.DragThresholdFix")

public:
    static void Describe(TypeBuilder<DragThresholdFix>& type);

    float normalWidth = 720;

protected:
    void Start() override;
};

/// Makes a character blink at random: every 1 to 4 seconds of game time, while layer 0 of its animator rests in
/// "normal01" or "idle01", the animator's switch "blink" is on for one frame.
class MopherControler : public engine::Script {
    QZ_TYPE(MopherControler, engine::Script, "QZFrame.MopherControler")

public:
    static void Describe(TypeBuilder<MopherControler>& type);

    Ref<engine::Animator> animator;
    /// The game time of the next blink.
    float time = 0;
    /// Set when created, so that the first blink comes at once.
    bool blink = true;
    std::string str = "blink";
    /// The last interval, in seconds.
    float x = 0;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
};

/// A state behaviour that reports its state being entered and left as the framework events "OnStateEnter" and
/// "OnStateExit", with the state passed in and the layer's current state as parameters.
class VisualFSMHandler : public engine::StateMachineBehaviour {
    QZ_TYPE(VisualFSMHandler, engine::StateMachineBehaviour, "QZFrame.VisualFSMHandler")

public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    /// Set by the caller; nothing is raised while it has no listener.
    EventRaiseEvent _eventRaise;

private:
    void Raise(const char* name, engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
               int layerIndex);
};

/// Renders a camera into a picture, which is also saved as PNG.
class ScreenShotTexture : public engine::Script {
    QZ_TYPE(ScreenShotTexture, engine::Script, "QZFrame.ScreenShotTexture")

public:
    /// The picture has the rectangle's size and is opaque. It is written to "Resources/ScreenShot/screenshot.png" in
    /// the storage folder; a failed write is logged and the picture still returned.
    static std::shared_ptr<engine::Texture2D> ScreenShot(const Ref<engine::Camera>& camera, engine::Rect rectangle);
    /// Where ScreenShot saves.
    static std::string ScreenShotPath();
};

/// Puts an avatar back to its plain state: no blend shape, no optional part shown.
class AvatarRestore : public engine::Script {
    QZ_TYPE(AvatarRestore, engine::Script, "QZFrame.AvatarRestore")

public:
    static void Describe(TypeBuilder<AvatarRestore>& type);

    /// Zeroes every blend-shape weight of `renderer` and hides the active children of `root` and the active objects of
    /// a GameObjectList on this object.
    void reset();

    Ref<engine::SkinnedMeshRenderer> renderer;
    /// Its children are the optional parts.
    Ref<engine::Transform> root;
};

/// Starts the device's photo picker and reports the picked file's path.
class PhotoManageProxy : public Object {
    QZ_TYPE(PhotoManageProxy, Object, "QZFrame.PhotoManageProxy")

public:
    using PathCallback = Delegate<void(const std::string&)>;

    explicit PhotoManageProxy(PathCallback callback = nullptr) : pickCallBack(std::move(callback)) {}

    /// Calls "startPhotoActivity" on the current activity with the storage folder; a failure of the call is ignored.
    void startGetPhotoFromAndroid();
    /// Only waits for an answer: there is no picker to start.
    void startGetPhotoFromIOS();
    /// The platform's answer; nothing happens unless a start is pending.
    void getPhotoPathEntry(const std::string& imagePath);
    void handleImagePath(const std::string& fileName);
    void clearGetPhotoCallBack() { pickCallBack = nullptr; }
    void handlePhotoPathError(const std::string& /*error*/) {}

    PathCallback pickCallBack;
    PathCallback funcHandlePhotoCallBack;
};

}  // namespace qz
