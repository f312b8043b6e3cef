/*
 * Times a press and reports when it becomes, or stops being, ready. Pointer down starts the clock,
 * Update calls back when the two conditions together change, and pointer up reports false only
 * after a true. Init also clears the start time, so a press under way no longer counts.
 */
#include "widgets/input/pointer/PressBehaviour.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace qz {
namespace {

float Now() {
    return static_cast<float>(engine::Time::Unscaled());
}

}  // namespace

void PressTimeCondition::StartPress() {
    _startTime = Now();
}

bool PressTimeCondition::CheckIsConditionReady() const {
    // Without the first test, a start time of -1 would read as a press begun long ago.
    return CheckIsStartPress() && Now() - _startTime >= _needPressTime;
}

bool PressPowerCondition::CheckIsConditionReady() const {
    // A threshold of 0.5 is met by a finger but not without one.
    const float pressure = engine::Input::TouchCount() > 0 ? 1.f : 0.001f;
    return pressure >= _needPressPower;
}

Ref<PressBehaviour> PressBehaviour::Get(const Ref<engine::GameObject>& go) {
    return go->GetOrAddComponent<PressBehaviour>();
}

void PressBehaviour::Remove(const Ref<engine::GameObject>& go) {
    if (const Ref<PressBehaviour> behaviour = go ? go->GetComponent<PressBehaviour>() : nullptr)
        engine::Destroy(behaviour);
}

void PressBehaviour::Init(Callback callBack, float pressTime, float pressPower) {
    _callBack = std::move(callBack);
    _pressTimeCondition.Init(pressTime);
    _pressPowerCondition.Init(pressPower);
}

void PressBehaviour::OnPointerDown(engine::PointerEventData&) {
    _isInPress = true;
    // A second finger does not restart the clock.
    if (!_pressTimeCondition.CheckIsStartPress()) _pressTimeCondition.StartPress();
}

void PressBehaviour::Update() {
    if (!_isInPress) return;
    const bool ready = _pressTimeCondition.CheckIsConditionReady() && _pressPowerCondition.CheckIsConditionReady();
    if (ready == _isPressConditionReady) return;
    _isPressConditionReady = ready;
    // Called through a copy, since the callback may call Init and replace _callBack while it runs.
    if (const Callback callback = _callBack) callback(GetGameObject(), ready);
}

void PressBehaviour::OnPointerUp(engine::PointerEventData&) {
    _isInPress = false;
    _pressTimeCondition.ResetPress();
    if (!std::exchange(_isPressConditionReady, false)) return;
    if (const Callback callback = _callBack) callback(GetGameObject(), false);
}

void PressBehaviour::OnDisable() {
    // A release that comes while it is hidden never reaches it.
    _isInPress = false;
    _isPressConditionReady = false;
    _pressTimeCondition.ResetPress();
}

}  // namespace qz
