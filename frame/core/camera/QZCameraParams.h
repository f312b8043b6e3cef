#pragma once

#include "engine/assets/Asset.h"

namespace qz {

enum class ECameraCtrlType { ECam_Focus, ECam_FocusNoDir };
QZ_ENUM(ECameraCtrlType, "QZFrame.ECameraCtrlType", ECam_Focus, ECam_FocusNoDir)

/// The authored description of a camera move, in seconds, scene units and degrees.
class QZCameraParams : public engine::Asset {
    QZ_TYPE(QZCameraParams, engine::Asset, "QZFrame.QZCameraParams")

public:
    static void Describe(TypeBuilder<QZCameraParams>& type);

    ECameraCtrlType camCtrl = ECameraCtrlType::ECam_Focus;
    float delay = 0;
    float lifeTime = 0;
    /// Only for ECam_FocusNoDir.
    float enterTime = 0;
    float exitTime = 0;
    float distance = 0;
    /// Only for ECam_Focus.
    float xAngle = 0;
    float yAngle = 0;
};

}  // namespace qz
