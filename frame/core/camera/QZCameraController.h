#pragma once

#include "engine/render/Camera.h"
#include "frame/core/camera/QZCameraParams.h"
#include "frame/core/component/QZBehaviour.h"

namespace qz {

/// The resting controller, which never ends, and the base of those that move. A controller sits on a camera's parent;
/// creating one makes that camera orthographic with size 1, clearing only depth.
class QZCameraController : public QZBehaviour {
    QZ_TYPE(QZCameraController, QZBehaviour, "QZFrame.QZCameraController")

public:
    static void Describe(TypeBuilder<QZCameraController>& type);

    std::shared_ptr<QZCameraParams> cameraCtrlParams;

    const Ref<engine::Camera>& Cam() const { return _cam; }
    /// False once the controller's move is over.
    virtual bool Activity() const { return true; }
    /// Cuts a running move short and goes back to where it began.
    virtual void ReturnToRest() {}

protected:
    void Awake() override;

private:
    Ref<engine::Camera> _cam;
};

/// What the controllers that look at a target have in common.
class QZCameraFocusBase : public QZCameraController {
    QZ_TYPE(QZCameraFocusBase, QZCameraController, "QZFrame.QZCameraFocusBase")

public:
    static void Describe(TypeBuilder<QZCameraFocusBase>& type);

    Ref<engine::Transform> FocusTarget;
    /// With `cameraCtrlParams`, the target of a move that begins when the component starts.
    Ref<engine::Transform> FocusTransform;

    virtual void StartCameraFocus(const QZCameraParams& camParams, const Ref<engine::Transform>& target) = 0;

protected:
    void Start() override;

    static inline const engine::Vector3 _targetOffset{0, 1, 0};

    float _lifeTime = 0;
    float _distanceTarget = 0;
    float _secondSinceStarted = 0;
    engine::Vector3 _initialPostion{};
};

}  // namespace qz
