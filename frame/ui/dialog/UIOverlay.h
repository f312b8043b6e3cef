#pragma once

#include <deque>

#include "engine/ui/canvas/Canvas.h"
#include "frame/ui/dialog/DialogUtils.h"
#include "frame/ui/dialog/TipsAnchor.h"

namespace qz {

class CCAction;
class CCFiniteTimeAction;
class ImageTips;
class ToolTip;

/// One floating text.
struct TipsData {
    std::string text;
    /// A fraction of the screen's height.
    float normal_y = 0;
    TipsAnchor anchor = TipsAnchor::UpperCenter;
    float lifetime = 0;
    std::shared_ptr<CCAction> tipInAct;
    std::shared_ptr<CCFiniteTimeAction> tipOutAct;
};

/// The tips on the client's top canvas: floating texts, a tooltip and an image tip. Main thread only.
class UIOverlay {
public:
    static constexpr CommonUiAsset Simple_Tips_Define{.resName = "simple_tips"};
    static constexpr CommonUiAsset ToolTips_Define{.resName = "tooltips"};

    static UIOverlay& Instance();

    const Ref<engine::Canvas>& TopCanvas() const { return _topCanvas; }
    /// Its child "ImageTips", if any, becomes the image tip.
    void SetTopCanvas(const Ref<engine::Canvas>& canvas);
    const Ref<ImageTips>& IamgeTips() const { return _iamgeTips; }

    /// Each gives none until it has loaded; the first read starts that.
    Ref<ToolTip> Tips() { return Obtain(_tips, ToolTips_Define); }
    Ref<ToolTip> SimpleTips() { return Obtain(_simpleTips, Simple_Tips_Define); }
    void SetTips(Ref<ToolTip> tips) { _tips.tip = std::move(tips); }
    void SetSimpleTips(Ref<ToolTip> tips) { _simpleTips.tip = std::move(tips); }

    /// Queues a bold text, for the middle of the screen or its upper part.
    void ShowCommonTips(const std::string& text, bool isShowMiddle = true, float lifetime = 2);
    /// With `delayMode` the tip waits for those before it, else it replaces the one on screen. Tips that come before
    /// the template has loaded wait in either case.
    void ShowCommonTipsByPos(std::string text, float normal_y, TipsAnchor anchor = TipsAnchor::UpperCenter,
                             float lifetime = 2, bool delayMode = true, std::shared_ptr<CCAction> tipInAct = nullptr,
                             std::shared_ptr<CCFiniteTimeAction> tipOutAct = nullptr);
    /// Shows the next queued tip.
    void OnFinishSimpleTip();
    /// Ends the tip on screen; the queue goes on.
    void HideCommonTips();

private:
    struct Slot {
        Ref<ToolTip> tip;
        /// Retained from the start of the load.
        std::shared_ptr<LoadedAsset> asset;
        bool isLoading = false;
    };

    Ref<ToolTip> Obtain(Slot& slot, const CommonUiAsset& source);
    void OnTemplateLoaded(Slot& slot, const CommonUiAsset& source, const Ref<engine::GameObject>& tipTemplate);
    void PlayTipSound() const;
    void ShowNextIfIdle();
    void Show(const TipsData& data) const;

    Ref<engine::Canvas> _topCanvas;
    Ref<ImageTips> _iamgeTips;
    Slot _tips;
    Slot _simpleTips;
    std::deque<TipsData> tipsDatas;
};

}  // namespace qz
