#include "widgets/layout/screen/ScreenAdapterBase.h"

#include "engine/platform/Screen.h"

namespace qz {

using namespace engine;

namespace {

// Authored templates name these classes, so they are known before their first use in code.
[[maybe_unused]] const Type& kCustomVec2 = TypeOf<ScreenAdapterCustomVec2>();
[[maybe_unused]] const Type& kCustomVec3 = TypeOf<ScreenAdapterCustomVec3>();
[[maybe_unused]] const Type& kCustomVec4 = TypeOf<ScreenAdapterCustomVec4>();

}  // namespace

void ScreenAdapterBase::Describe(TypeBuilder<ScreenAdapterBase>& type) {
    type.Field("adapter2_1", &ScreenAdapterBase::adapter2_1);
    type.Field("clamped", &ScreenAdapterBase::clamped);
    type.Field("inited", &ScreenAdapterBase::inited);
    type.Method("ApplyPosition", &ScreenAdapterBase::ApplyPosition);
}

void ScreenAdapterBase::ApplyPosition() {
    // The presets are seeded from the value only while a screen is edited, which never happens in a running game.
    const Vector2 size = Screen::Get().Size();
    const float aspect = size.x / size.y;
    if (adapter2_1 && aspect > ratio_16_9) {
        ApplyLargeValue(Factor((aspect - ratio_16_9) / (ratio_2_1 - ratio_16_9)));
    } else {
        ApplyMiniValue(Factor((aspect - ratio_4_3) / (ratio_16_9 - ratio_4_3)));
    }
}

float ScreenAdapterBase::floatValueRatio(float valMin, float valMax, float v) const {
    return Factor((v - valMin) / (valMax - valMin));
}

void ScreenAdapterCameraSize::Describe(TypeBuilder<ScreenAdapterCameraSize>& type) {
    type.Field("size_4_3", &ScreenAdapterCameraSize::size_4_3);
    type.Field("size_16_9", &ScreenAdapterCameraSize::size_16_9);
    type.Field("size_2_1", &ScreenAdapterCameraSize::size_2_1);
}

Ref<Camera> ScreenAdapterCameraSize::myCamera() {
    if (!_myCamera) _myCamera = GetComponent<Camera>();
    return _myCamera;
}

float ScreenAdapterCameraSize::Value() {
    const Ref<Camera> camera = myCamera();
    return camera ? camera->orthographicSize : 0;
}

void ScreenAdapterCameraSize::SetValue(float value) {
    if (const Ref<Camera> camera = myCamera()) camera->orthographicSize = value;
}

void ScreenAdapterPositionFix::Describe(TypeBuilder<ScreenAdapterPositionFix>& type) {
    type.Field("position_4_3", &ScreenAdapterPositionFix::position_4_3);
    type.Field("position_16_9", &ScreenAdapterPositionFix::position_16_9);
    type.Field("position_2_1", &ScreenAdapterPositionFix::position_2_1);
}

void ScreenAdapterRotationFix::Describe(TypeBuilder<ScreenAdapterRotationFix>& type) {
    type.Field("rotation_4_3", &ScreenAdapterRotationFix::rotation_4_3);
    type.Field("rotation_16_9", &ScreenAdapterRotationFix::rotation_16_9);
    type.Field("rotation_2_1", &ScreenAdapterRotationFix::rotation_2_1);
}

Vector3 ScreenAdapterRotationFix::LerpValue(Vector3 min, Vector3 max, float t) {
    const Quaternion from = FromEuler(min);
    Quaternion to = FromEuler(max);
    // q and -q are the same turn: take the one on the near side, so that the way between stays short.
    if (glm::dot(from, to) < 0) to = -to;
    const Quaternion between = from * (1 - t) + to * t;
    const float length = glm::length(between);
    return ToEuler(length > 1e-6f ? between / length : Quaternion());
}

}  // namespace qz
