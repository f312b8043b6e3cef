/*
 * Places its transform at a fixed distance from LookAt in every update and turns it towards that
 * point.
 */
#include "widgets/render/camera/CameraLookAt.h"

namespace qz {

using namespace engine;

void CameraLookAt::Describe(TypeBuilder<CameraLookAt>& type) {
    type.Field("_distance", &CameraLookAt::_distance);
    type.Field("_angleY", &CameraLookAt::_angleY);
    type.Field("_angleX", &CameraLookAt::_angleX);
    type.Field("LookAt", &CameraLookAt::LookAt);
}

void CameraLookAt::Update() {
    if (!LookAt || !_tran) return;
    // The turn about kRight applies first and the one about kUp second, which keeps the view free
    // of roll. With both angles at 0 the position is _distance along -kForward from the target.
    const Quaternion turn = AngleAxis(_angleY, kUp) * AngleAxis(_angleX, kRight);
    _tran->SetPosition(LookAt->Position() + turn * -kForward * _distance);
    _tran->SetRotation(turn);
}

}  // namespace qz
