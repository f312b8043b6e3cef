#pragma once

#include "engine/scene/Script.h"
#include "engine/ui/text/Text.h"
#include "widgets/tips/TipPlacement.h"

namespace qz {

class CCAction;
class CCFiniteTimeAction;

/// A text bubble beside a screen point. Its first child is the panel that holds the text. It starts hidden, and shows
/// only on a screen-space canvas that has a camera.
class ToolTip : public engine::Script {
    QZ_TYPE(ToolTip, engine::Script, "QZFrame.ToolTip")

public:
    /// The bubble's size at the last placement, and its gaps from the point.
    float width = 0;
    float height = 0;
    float YShift = 100;
    float xShift = 100;
    /// Cleared and called when the life time ends, even if the bubble was hidden before.
    Action OnTipFinish;

    /// MiddleCenter centres the bubble, Center puts it up and to the right, and AutoAnchor on the side where it fits.
    /// `resize` fits it to the text. The life time is in unscaled seconds.
    void SetTooltip(std::string ttext, engine::Vector3 pointerPos, TipsAnchor anchor, bool needAutoClose, float offsetX,
                    float offsetY, bool resize, float lifeTime, std::shared_ptr<CCAction> tipInAct = nullptr,
                    std::shared_ptr<CCFiniteTimeAction> tipOutAct = nullptr);
    /// Leaves a copy of the panel behind that runs `tipOutAct`, or else fades and floats away.
    void HideTooltip();

protected:
    void Awake() override { SetUp(); }
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetUp();
    bool CanShow() const { return _guiMode == engine::RenderMode::ScreenSpaceCamera && _guiCamera; }
    void FitToText();
    void Place();
    Ref<engine::GameObject> CopyPanel() const;
    void CountDown();

    Ref<engine::Text> _text;
    Ref<engine::RectTransform> _rectTransform;
    bool _inside = false;
    /// The widest that a resized text may be.
    float _rawTextWidth = 0;
    engine::RenderMode _guiMode = engine::RenderMode::ScreenSpaceOverlay;
    float _distanceCanvasPlane = 0;
    Ref<engine::Camera> _guiCamera;
    engine::Vector2 _canvasLowerLeft;
    engine::Vector2 _canvasUpperRight;
    engine::Vector3 _mousePosition;
    TipsAnchor _tipsAnchor = TipsAnchor::UpperLeft;
    float _totalCountTime = 2;
    /// The life time that is left.
    float _deltaTime = 0;
    bool _needAutoHideTips = false;
    std::shared_ptr<CCFiniteTimeAction> fadeOutAct;
};

}  // namespace qz
