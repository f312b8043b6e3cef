/*
 * Shares one pop-up among all requests by counting them: the first creates it, and it is disposed
 * of when the count is back at zero. Each request also schedules a time-out on a private node, and
 * disposing of the pop-up cancels those still pending.
 */
#include "frame/ui/dialog/Waiting.h"

#include "frame/action/Actions.h"
#include "frame/action/node/CCNodeRGBA.h"
#include "runtime/Immortal.h"

namespace qz {

namespace {

constexpr float kFadeSeconds = 1;

/// Carries the time-outs.
CCNode& sNode() {
    static Immortal<std::shared_ptr<CCNode>> node(New<CCNode>());
    return **node;
}

void TimeOut() {
    // The callback starts while the request still counts, so HasWaiting is true in it.
    if (Waiting::overtimeCallback) engine::Guarded(Waiting::overtimeCallback);
    Waiting::NotifyDispose();
}

}  // namespace

void Waiting::NotifyShow(float delayTime, float duration) {
    // OnLoaded reads this later, so a further request made before the pop-up has loaded changes
    // its delay.
    delayShowTime = delayTime;
    if (++showCount == 1) ShowIndicator();
    // A selector of its own, since the node would take an equal one for the time-out that is already pending.
    sNode().ScheduleOnce([](float) { TimeOut(); }, duration);
}

void Waiting::ShowIndicator() {
    if (!s_wait_asset)
        s_wait_asset =
            ResourceUtil::LoadAssetToReleaseList<engine::GameObject>(s_assetBundle(), s_resName(), nullptr, nullptr);
    waiting = New<Waiting>(s_assetBundle(), s_resName(), "", true, true);
    waiting->AddNotifyLoadedCB(&Waiting::OnLoaded);
    waiting->isBlurBackGround = false;
    waiting->isAlphaMask = false;
    waiting->AlphaMask = 0;
    waiting->show();
}

void Waiting::NotifyDispose() {
    if (showCount > 0) --showCount;
    if (showCount == 0) ForceDispose();
}

void Waiting::ForceDispose() {
    showCount = 0;
    // Count and pointer are cleared before Dispose, so a nested call finds nothing left to dispose
    // of.
    const std::shared_ptr<Waiting> indicator = std::exchange(waiting, nullptr);
    if (!indicator) return;
    sNode().StopAllActions();
    sNode().UnscheduleAllSelectors();
    indicator->Dispose();
}

void Waiting::OnLoaded(const std::shared_ptr<PopLayout>& /*pop*/) {
    // The pop-up may have been dropped while its template was loading.
    if (!waiting || !waiting->prefab_GameObject) return;
    const auto node = New<CCNodeRGBA>();
    node->CombineGameObject(waiting->prefab_GameObject);
    node->SetOpacity(0);
    // With a delay of 0.5 the pop-up is fully opaque 1.5 seconds after loading.
    node->RunAction(
        New<CCSequence>(New<CCDelayTime>(delayShowTime), New<CCEaseCubicOut>(New<CCFadeTo>(kFadeSeconds, 255))));
}

}  // namespace qz
