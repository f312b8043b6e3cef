#pragma once

#include "frame/core/camera/QZCameraController.h"
#include "frame/core/routine/Coroutine.h"
#include "frame/core/service/ServiceBehaviour.h"

namespace qz {

/// The camera service: knows the scene's UI camera and runs one focus move at a time on that camera's parent.
/// A new move replaces a running one, which goes back to rest without an exit event. A move throws before
/// InitSceneCamera and for a missing target.
class QZCameraManager : public ServiceBehaviour, public IService {
    QZ_TYPE(QZCameraManager, ServiceBehaviour, "QZFrame.QZCameraManager", IService)

public:
    const Ref<engine::Camera>& UICamera() const { return _uiCamera; }
    void SetUICamera(Ref<engine::Camera> camera) { _uiCamera = std::move(camera); }
    /// Raised when a move starts, and after the frame in which it has ended.
    Event<>& CamEnterMovingEvt() { return _camMovingEvt; }
    Event<>& CamExitMovingEvt() { return _camMovingEixtEvt; }

    const Ref<QZCameraController>& CameraController() const { return _currentCamCtrl; }
    /// The controller of exactly that class, added when absent. None while there is no scene camera.
    template <std::derived_from<QZCameraController> T>
    Ref<T> GetCameraController() {
        return Cast<T>(GetCameraController(TypeOf<T>()));
    }

    /// Adopts the first camera at or below the object. Throws when there is none, or it has no parent.
    void InitSceneCamera(const Ref<engine::GameObject>& camParent);

    /// Slides to the target at once, stays for a second and slides back.
    void CameraFocusTarget(const Ref<engine::Transform>& target, float distance);
    /// Starts the move after its delay. Refused, with a log line, while another is waiting.
    void CameraFocusTarget(std::shared_ptr<QZCameraParams> camParams, const Ref<engine::Transform>& target);
    Routine DlayFocusTarget(std::shared_ptr<QZCameraParams> camParams, Ref<engine::Transform> target);
    void DoCameraFocusTarget(const QZCameraParams& camParams, const Ref<engine::Transform>& target);

protected:
    Routine BindService() override;

private:
    void LateUpdate() override;

    Ref<QZCameraController> GetCameraController(const Type& type);
    Ref<QZCameraFocusBase> ControllerFor(ECameraCtrlType kind);

    Ref<QZCameraController> _currentCamCtrl;
    Ref<engine::Camera> _uiCamera;
    Ref<engine::Transform> _camCtrlTrans;
    Event<> _camMovingEvt;
    Event<> _camMovingEixtEvt;
    std::shared_ptr<Coroutine> _delayCoro;
};

}  // namespace qz
