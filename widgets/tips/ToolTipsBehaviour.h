#pragma once

#include "engine/ui/events/Handlers.h"
#include "widgets/tips/ToolTip.h"

namespace qz {

/// What the ToolTipsBehaviour of the same object shows.
class ITipsContent {
    QZ_INTERFACE(ITipsContent, "QZFrame.ITipsContent")

    virtual std::string TipsText() const = 0;
    virtual TipsAnchor Anchor() const = 0;
};

/// A fixed text for a press tooltip.
class CommonTipsContent : public engine::Script, public ITipsContent {
    QZ_TYPE(CommonTipsContent, engine::Script, "QZFrame.CommonTipsContent", ITipsContent)

public:
    static void Describe(TypeBuilder<CommonTipsContent>& type);

    std::string TipsContent;
    TipsAnchor tipsAnchor = TipsAnchor::UpperLeft;

    std::string TipsText() const override { return TipsContent; }
    TipsAnchor Anchor() const override { return tipsAnchor; }
};

/// Shows its object's ITipsContent once the object has been held down for a moment, until the pointer is released.
class ToolTipsBehaviour : public engine::Script,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerExitHandler {
    QZ_TYPE(ToolTipsBehaviour, engine::Script, "QZFrame.ToolTipsBehaviour", engine::IPointerDownHandler,
            engine::IPointerUpHandler, engine::IPointerExitHandler)

public:
    static void Describe(TypeBuilder<ToolTipsBehaviour>& type);

    /// Whether the tip also goes after two seconds.
    bool AutoClose = false;
    float OffsetX = 100;
    float OffsetY = 100;
    /// In unscaled seconds.
    float DelayTime = 0.5f;
    Ref<qz::ToolTip> ToolTip;

    bool TipsEnable() const { return _tipsEnable; }
    void SetTipsEnable(bool enable);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& /*event*/) override { EndPress(); }
    void OnPointerExit(engine::PointerEventData& /*event*/) override {}

protected:
    /// The release does not reach a hidden object.
    void OnDisable() override { EndPress(); }

private:
    void LateUpdate() override;
    void EndPress();

    float _timePassed = 0;
    engine::Vector3 _pointerPos;
    bool _pointerDown = false;
    bool _tipsEnable = false;
    Ref<ITipsContent> _tipsContent;
};

}  // namespace qz
