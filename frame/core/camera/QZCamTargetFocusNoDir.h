#pragma once

#include "frame/core/camera/QZCameraController.h"

namespace qz {

/// Slides, without turning, until the target is in front of the camera, stays, and slides back.
/// A target that moves meanwhile is not followed.
class QZCamTargetFocusNoDir : public QZCameraFocusBase {
    QZ_TYPE(QZCamTargetFocusNoDir, QZCameraFocusBase, "QZFrame.QZCamTargetFocusNoDir")

public:
    void StartCameraFocus(const Ref<engine::Transform>& target, float distance, float enterTime, float exitTime,
                          float life);
    void StartCameraFocus(const QZCameraParams& camParams, const Ref<engine::Transform>& target) override;
    void OnStarted();

    /// One frame of each phase.
    void UpdateEnterState();
    void UpdateLifeState();
    void UpdateExitState();

    bool Activity() const override { return !(_secondSinceStarted > _lifeTime + _enterTime + _exitTime); }
    void ReturnToRest() override;

private:
    void Update() override;
    void Slide(engine::Vector3 from, engine::Vector3 to, float elapsed, float duration);

    float _enterTime = 0;
    float _exitTime = 0;
    engine::Vector3 _initialDir{};
    engine::Vector3 _targetPostion{};
    /// Whether there is a remembered position still to go back to.
    bool moving_ = false;
};

}  // namespace qz
