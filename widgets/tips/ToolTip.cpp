/*
 * Shows a text bubble beside a point and hides it on request or when its life time ends.
 * SetTooltip fills, fits and places the bubble before activating it, since the placement needs the
 * final size. A frame-loop callback counts the time down and ends in HideTooltip. The bubble then
 * goes inactive at once while a copy of its panel plays the closing action, so the bubble itself
 * is free to be shown again meanwhile.
 */
#include "widgets/tips/ToolTip.h"

#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "frame/action/Actions.h"
#include "frame/action/node/CCNodeRGBA.h"

namespace qz {

using namespace engine;

namespace {

/// How much larger than its text a resized bubble is.
constexpr float kPadding = 16;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFadeRise = 10;

void RunOn(const Ref<GameObject>& object, std::shared_ptr<CCAction> action) {
    const auto node = New<CCNodeRGBA>();
    node->CombineGameObject(object);
    node->RunAction(std::move(action));
}

// Both actions run side by side, so the fade and the rise end together.
std::shared_ptr<CCFiniteTimeAction> FloatAway() {
    return New<CCSpawn>(New<CCFadeTo>(kFadeSeconds, 0), New<CCMoveBy>(kFadeSeconds, CCPoint(0, kFadeRise)));
}

}  // namespace

void ToolTip::SetUp() {
    // Awake and SetTooltip both come here. Without this check a second pass would subscribe
    // CountDown twice and hide the bubble again.
    if (_rectTransform) return;
    _rectTransform = GetGameObject()->GetOrAddComponent<RectTransform>();
    _text = GetComponentInChildren<Text>(true);
    // Measured before FitToText first narrows the label; read later, the limit would shrink with
    // each short text.
    if (_text) _rawTextWidth = _text->GetRect().Size().x;
    if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>(true)) {
        _distanceCanvasPlane = canvas->PlaneDistance();
        _guiCamera = canvas->WorldCamera();
        _guiMode = canvas->GetRenderMode();
        const Ref<CanvasScaler> scaler = canvas->RootCanvas()->GetComponent<CanvasScaler>();
        // Half the resolution, for coordinates with their origin in the middle: 1920 by 1080 gives
        // the corners (960, 540) and (-960, -540).
        _canvasUpperRight = (scaler ? scaler->referenceResolution : canvas->PixelRect().Size()) / 2.f;
        _canvasLowerLeft = -_canvasUpperRight;
    }
    // Not in Update, which would stop while the bubble is hidden.
    FrameLoop::On(Phase::Animation) += {this, &ToolTip::CountDown};
    GetGameObject()->SetActive(false);
}

void ToolTip::OnEnable() {
    // Lays the panel out now, so that its size is right as soon as the bubble appears.
    if (GetTransform()->ChildCount() > 0)
        LayoutRebuilder::ForceRebuildLayoutImmediate(GetTransform()->GetChild(0)->GetRectTransform());
}

void ToolTip::OnDestroy() {
    FrameLoop::On(Phase::Animation) -= {this, &ToolTip::CountDown};
}

void ToolTip::SetTooltip(std::string ttext, Vector3 pointerPos, TipsAnchor anchor, bool needAutoClose, float offsetX,
                         float offsetY, bool resize, float lifeTime, std::shared_ptr<CCAction> tipInAct,
                         std::shared_ptr<CCFiniteTimeAction> tipOutAct) {
    SetUp();
    _mousePosition = pointerPos;
    _needAutoHideTips = needAutoClose;
    // The countdown is set even when the canvas cannot show the bubble, so with needAutoClose
    // OnTipFinish is still called in time.
    _totalCountTime = _deltaTime = lifeTime;
    xShift = offsetX;
    YShift = offsetY;
    if (CanShow()) {
        _text->SetText(std::move(ttext));
        if (resize) FitToText();
        _tipsAnchor = anchor;
        Place();
        GetGameObject()->SetActive(true);
        _inside = true;
    }
    if (tipInAct) RunOn(GetGameObject(), std::move(tipInAct));
    fadeOutAct = std::move(tipOutAct);
}

void ToolTip::FitToText() {
    RectTransform& label = *_text->GetRectTransform();
    const float textWidth = std::min(_text->PreferredWidth(), _rawTextWidth);
    // The width has to be set before the height is asked for, because wrapping depends on it. With
    // a limit of 300, a text that prefers 420 becomes 300 wide; if it then needs a height of 60,
    // the bubble measures 316 by 76.
    label.SetSizeWithCurrentAnchors(0, textWidth);
    const float textHeight = _text->PreferredHeight();
    label.SetSizeWithCurrentAnchors(1, textHeight);
    _rectTransform->SetSizeDelta({textWidth + kPadding, textHeight + kPadding});
}

void ToolTip::Place() {
    const Vector3 point = PointBesideTip(*_rectTransform, _mousePosition, _guiCamera, _distanceCanvasPlane);
    const Vector2 size = _rectTransform->GetRect().Size();
    const Vector2 shift(xShift, YShift);
    width = size.x;
    height = size.y;

    Vector2 direction = TipDirection(_tipsAnchor, TipsAnchor::MiddleCenter);
    const bool isAutomatic = _tipsAnchor == TipsAnchor::AutoAnchor;
    for (int axis = 0; isAutomatic && axis < 2; ++axis) {
        const float reach = size[axis] + shift[axis];
        // Flips an axis only if the bubble overflows on the positive side and fits on the other;
        // if neither fits, it stays positive. With the right edge at 960, a point at 900, a width
        // of 200 and a gap of 100, the reach is 300: 1200 is too far and 600 fits, so the centre
        // goes to 900 - 200 = 700.
        if (point[axis] + reach > _canvasUpperRight[axis] && point[axis] - reach >= _canvasLowerLeft[axis])
            direction[axis] = -1;
    }
    Vector2 centre = Vector2(point) + direction * (size / 2.f + shift);
    // Lifts a bubble with a fixed side until its lower edge is on the canvas; the other three
    // edges are not limited.
    if (!isAutomatic) centre.y = std::max(centre.y, _canvasLowerLeft.y + height / 2);
    _rectTransform->SetLocalPosition({centre, point.z});
}

void ToolTip::HideTooltip() {
    // Lets one call through for each showing, so that no second copy is made.
    if (!std::exchange(_inside, false)) return;
    const Ref<GameObject> copy = CopyPanel();
    GetGameObject()->SetActive(false);
    RunOn(copy, New<CCSequence>(fadeOutAct ? fadeOutAct : FloatAway(), New<CCCallFunc>([copy] { Destroy(copy); })));
}

Ref<GameObject> ToolTip::CopyPanel() const {
    const Ref<RectTransform> panel = _rectTransform->GetChild(0)->GetRectTransform();
    const Ref<RectTransform> copy =
        Instantiate(panel->GetGameObject(), _rectTransform->Parent(), true)->GetRectTransform();
    copy->SetLocalScale(Vector3(1));
    if (copy->ChildCount() > 0) copy->GetChild(0)->SetLocalScale(panel->LocalScale());
    // A panel that is stretched over the bubble would otherwise stretch over the bubble's parent.
    copy->SetAnchors(_rectTransform->AnchorMin(), _rectTransform->AnchorMax());
    // Set after the anchors, since the same size needs a different size delta under different
    // anchors.
    for (const int axis : {0, 1}) copy->SetSizeWithCurrentAnchors(axis, panel->GetRect().Size()[axis]);
    copy->SetAnchoredPosition(_rectTransform->AnchoredPosition());
    LayoutRebuilder::ForceRebuildLayoutImmediate(copy);
    return copy->GetGameObject();
}

void ToolTip::CountDown() {
    if (!_needAutoHideTips) return;
    _deltaTime -= Time::UnscaledDeltaTime();
    if (_deltaTime > 0) return;
    // The flag and OnTipFinish are both cleared before the callback runs, so it can show the next
    // tip and set a new OnTipFinish without either being wiped afterwards.
    _needAutoHideTips = false;
    _deltaTime = _totalCountTime;
    HideTooltip();
    if (const Action onFinish = std::exchange(OnTipFinish, nullptr)) onFinish();
}

}  // namespace qz
