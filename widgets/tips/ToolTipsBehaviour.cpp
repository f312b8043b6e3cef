/*
 * Turns a long press into a tooltip. A press starts a timer that LateUpdate advances, and passing
 * DelayTime shows the tip; release or disabling goes through EndPress, which resets the timer and
 * hides it.
 */
#include "widgets/tips/ToolTipsBehaviour.h"

#include "engine/scene/Time.h"

namespace qz {

namespace {

constexpr float kLifeSeconds = 2;

}  // namespace

void CommonTipsContent::Describe(TypeBuilder<CommonTipsContent>& type) {
    type.Field("TipsContent", &CommonTipsContent::TipsContent);
    type.Field("tipsAnchor", &CommonTipsContent::tipsAnchor);
}

void ToolTipsBehaviour::Describe(TypeBuilder<ToolTipsBehaviour>& type) {
    type.Field("AutoClose", &ToolTipsBehaviour::AutoClose);
    type.Field("OffsetX", &ToolTipsBehaviour::OffsetX);
    type.Field("OffsetY", &ToolTipsBehaviour::OffsetY);
    type.Field("DelayTime", &ToolTipsBehaviour::DelayTime);
    type.Field("ToolTip", &ToolTipsBehaviour::ToolTip);
}

void ToolTipsBehaviour::SetTipsEnable(bool enable) {
    // LateUpdate calls this every frame once the delay has passed, so only a change of state gets
    // through. The flag flips even when content or ToolTip is missing, so one press tries once.
    if (std::exchange(_tipsEnable, enable) == enable) return;
    if (!_tipsContent) _tipsContent = GetComponent<ITipsContent>();
    if (!_tipsContent || !ToolTip) return;
    if (!enable) return ToolTip->HideTooltip();
    ToolTip->SetTooltip(_tipsContent->TipsText(), _pointerPos, _tipsContent->Anchor(), AutoClose, OffsetX, OffsetY,
                        true, kLifeSeconds);
}

void ToolTipsBehaviour::OnPointerDown(engine::PointerEventData& event) {
    _timePassed = 0;
    _pointerDown = true;
    _pointerPos = {event.position, 0};
}

void ToolTipsBehaviour::LateUpdate() {
    if (!_pointerDown) return;
    _timePassed += engine::Time::UnscaledDeltaTime();
    // With a delay of 0.5 and frames of 0.2 s, the third call shows the tip, at 0.6.
    if (_timePassed > DelayTime) SetTipsEnable(true);
}

void ToolTipsBehaviour::EndPress() {
    _timePassed = 0;
    // Left set, this would let LateUpdate show the tip again.
    _pointerDown = false;
    SetTipsEnable(false);
}

}  // namespace qz
