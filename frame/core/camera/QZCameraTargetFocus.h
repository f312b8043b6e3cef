#pragma once

#include "frame/core/camera/QZCameraController.h"

namespace qz {

/// Snaps to a view of the target from given angles, and back when its lifetime is over.
class QZCameraTargetFocus : public QZCameraFocusBase {
    QZ_TYPE(QZCameraTargetFocus, QZCameraFocusBase, "QZFrame.QZCameraTargetFocus")

public:
    /// The angles are degrees from the target's own forward direction.
    void StartCameraFocus(const Ref<engine::Transform>& target, float distance, float xAngle, float yAngle, float life);
    void StartCameraFocus(const QZCameraParams& camParams, const Ref<engine::Transform>& target) override;
    void OnStarted();
    void OnEnded();

    bool Activity() const override { return _activity; }
    void ReturnToRest() override;

private:
    void Update() override;

    float _xAngle = 0;
    float _yAngle = 0;
    engine::Quaternion _initalRot{};
    bool _activity = false;
};

}  // namespace qz
