/*
 * Shows short texts one after another through a single ToolTip on the top canvas.
 * ShowCommonTipsByPos queues a text, and ShowNextIfIdle hands the queue to OnFinishSimpleTip,
 * which shows the front text and installs itself as the tip's OnTipFinish so that the queue goes
 * on. The tip's template is loaded on first use; texts that come earlier stay queued until
 * OnTemplateLoaded starts the queue.
 */
#include "frame/ui/dialog/UIOverlay.h"

#include "engine/platform/Screen.h"
#include "frame/core/log/Log.h"
#include "runtime/Immortal.h"
#include "widgets/audio/QZPluginAudioPlayDelegate.h"
#include "widgets/tips/ImageTips.h"
#include "widgets/tips/ToolTip.h"

namespace qz {

using namespace engine;

UIOverlay& UIOverlay::Instance() {
    static Immortal<UIOverlay> overlay;
    return *overlay;
}

void UIOverlay::SetTopCanvas(const Ref<Canvas>& canvas) {
    _topCanvas = canvas;
    const Ref<Transform> child = canvas ? canvas->GetTransform()->Find("ImageTips") : nullptr;
    if (!child) return;
    _iamgeTips = child->GetGameObject()->GetOrAddComponent<ImageTips>();
    _iamgeTips->Init();
}

Ref<ToolTip> UIOverlay::Obtain(Slot& slot, const CommonUiAsset& source) {
    // A pending load blocks a second one. After a load that gave no tip both fields are clear, so
    // the next read tries again.
    if (slot.tip || slot.isLoading) return slot.tip;
    // The callback keeps references to `slot` and `source`, so both must outlive the load. Tips
    // and SimpleTips pass members and static constants.
    const auto asset = Services::GetAssetService()->LoadAsset<GameObject>(
        source.assetBundle, source.resName,
        [this, &slot, &source](const Ref<GameObject>& tipTemplate, const std::string&) {
            OnTemplateLoaded(slot, source, tipTemplate);
        });
    if (!asset) return nullptr;
    slot.isLoading = true;
    // Retaining before releasing keeps the count above zero when a retry returns the handle
    // already held.
    asset->Retain();
    if (const auto previous = std::exchange(slot.asset, asset)) previous->Release();
    return nullptr;
}

void UIOverlay::OnTemplateLoaded(Slot& slot, const CommonUiAsset& source, const Ref<GameObject>& tipTemplate) {
    slot.isLoading = false;
    if (!tipTemplate) return Log::Error("The tip template {0} of {1} did not load", source.resName, source.assetBundle);
    if (!_topCanvas) return Log::Error("There is no top canvas for the tip {0}", source.resName);
    slot.tip = Instantiate(tipTemplate, _topCanvas->GetTransform())->GetOrAddComponent<ToolTip>();
    ShowNextIfIdle();
}

void UIOverlay::ShowCommonTips(const std::string& text, bool isShowMiddle, float lifetime) {
    ShowCommonTipsByPos("<b>" + text + "</b>", isShowMiddle ? 0.5f : 0.775f,
                        isShowMiddle ? TipsAnchor::MiddleCenter : TipsAnchor::UpperCenter, lifetime);
}

void UIOverlay::ShowCommonTipsByPos(std::string text, float normal_y, TipsAnchor anchor, float lifetime, bool delayMode,
                                    std::shared_ptr<CCAction> tipInAct, std::shared_ptr<CCFiniteTimeAction> tipOutAct) {
    PlayTipSound();
    TipsData data{std::move(text), normal_y, anchor, lifetime, std::move(tipInAct), std::move(tipOutAct)};
    // SimpleTips is called in delay mode too, because that read is what starts the load. `data` is
    // still whole if the branch is not taken.
    if (const Ref<ToolTip> tip = SimpleTips(); tip && !delayMode) {
        tip->HideTooltip();
        return Show(data);
    }
    tipsDatas.push_back(std::move(data));
    ShowNextIfIdle();
}

void UIOverlay::PlayTipSound() const {
    // The image tip's object is the source of the sound, so there is none without it.
    if (!_iamgeTips || !QZPluginAudioPlayDelegate::PlayWwiseBankFunc) return;
    const auto sound = New<WwisePlayBankData>();
    sound->gameObject = _iamgeTips->GetGameObject();
    sound->wwise_bankName = "SFX.bnk";
    sound->wwise_eventName = "commonTips";
    QZPluginAudioPlayDelegate::PlayWwiseBankFunc(sound);
}

void UIOverlay::ShowNextIfIdle() {
    // A set OnTipFinish means that a tip is having its turn and will call for the next one itself.
    if (_simpleTips.tip && !_simpleTips.tip->OnTipFinish) OnFinishSimpleTip();
}

void UIOverlay::OnFinishSimpleTip() {
    if (tipsDatas.empty() || !SimpleTips()) return;
    // The text leaves the queue before it is shown, so a nested call cannot show it twice.
    const TipsData data = std::move(tipsDatas.front());
    tipsDatas.pop_front();
    _simpleTips.tip->OnTipFinish = {this, &UIOverlay::OnFinishSimpleTip};
    Show(data);
}

void UIOverlay::HideCommonTips() {
    if (!_simpleTips.tip) return;
    _simpleTips.tip->HideTooltip();
    // Cleared so that the tip counts as idle if the queue is empty; otherwise the next call sets
    // it again.
    _simpleTips.tip->OnTipFinish = nullptr;
    OnFinishSimpleTip();
}

void UIOverlay::Show(const TipsData& data) const {
    const Ref<Camera> camera = Camera::Main();
    const Vector2 size = camera ? camera->PixelRect().Size() : Screen::Get().Size();
    // On a 1920 by 1080 view a `normal_y` of 0.5 gives (960, 540), and 0.775 gives a y of 837.
    const Vector3 position(std::floor(size.x / 2), size.y * data.normal_y, 0);
    _simpleTips.tip->SetTooltip(data.text, position, data.anchor, true, 0, 0, false, data.lifetime, data.tipInAct,
                                data.tipOutAct);
}

}  // namespace qz
