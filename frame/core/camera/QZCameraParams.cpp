/*
 * Lists the camera parameters for the type builder under names that match the members; a field
 * added to the class is not described until it is listed here.
 */
#include "frame/core/camera/QZCameraParams.h"

namespace qz {

void QZCameraParams::Describe(TypeBuilder<QZCameraParams>& type) {
    type.Field("camCtrl", &QZCameraParams::camCtrl);
    type.Field("delay", &QZCameraParams::delay);
    type.Field("lifeTime", &QZCameraParams::lifeTime);
    type.Field("enterTime", &QZCameraParams::enterTime);
    type.Field("exitTime", &QZCameraParams::exitTime);
    type.Field("distance", &QZCameraParams::distance);
    type.Field("xAngle", &QZCameraParams::xAngle);
    type.Field("yAngle", &QZCameraParams::yAngle);
}

}  // namespace qz
