/*
 * Gives a pop-up without an Animation of its own a shared opening and closing clip, and holds back
 * its disposal while the closing one plays. NotifyLoaded sets up the delay and the closing action,
 * which Dispose then uses. Without a delay, a visible pop-up or a host for the coroutine, disposal
 * is immediate.
 */
#include "frame/ui/popup/AnimatedPopLayout.h"

#include "engine/animation/Animation.h"
#include "engine/assets/Resources.h"
#include "frame/core/app/SystemManager.h"
#include "frame/core/routine/VesselCoroutine.h"
#include "frame/ui/popup/AlphaBackGroundUtil.h"
#include "frame/ui/stage/BaseStage.h"
#include "runtime/Immortal.h"

namespace qz {

using namespace engine;

namespace {

constexpr float kClosingSeconds = 0.34f;

/// A built-in clip that all animated pop-ups share.
struct CommonClip {
    std::string resource;
    std::string name;
    std::shared_ptr<AnimationClip> clip = nullptr;

    void PlayOn(Animation& animation) {
        // The clip is loaded on first use and kept for later pop-ups. A failed load leaves it
        // null, so the next pop-up tries again.
        if (!clip) clip = Resources::Load<AnimationClip>(resource);
        if (!clip) return;
        clip->wrapMode = CurveWrapMode::Once;
        animation.AddClip(clip, name);
        animation.clip = clip;
        animation.Play(name);
    }
};

}  // namespace

void AnimatedPopLayout::NotifyLoaded() {
    static Immortal<CommonClip> animOpenClip(CommonClip{"Animations/DialogCommonAnim_open_an", "popAnim"});
    // A template that brings its own Animation keeps its DisposeDelay and closing action as they
    // are.
    if (prefab_GameObject && !GetScript<Animation>()) {
        animOpenClip->PlayOn(*prefab_GameObject->AddComponent<Animation>());
        DisposeDelay = kClosingSeconds;
        _disposeAnimateDelegate = {this, &AnimatedPopLayout::PlayDisposeAnimate};
    }
    PopLayout::NotifyLoaded();
}

void AnimatedPopLayout::PlayDisposeAnimate() {
    static Immortal<CommonClip> animCloseClip(CommonClip{"Animations/DialogCommonAnim_close_an", "closeAnim"});
    if (const Ref<Animation> animation = GetScript<Animation>()) animCloseClip->PlayOn(*animation);
}

void AnimatedPopLayout::Dispose() {
    const auto self = Shared(this);
    // Taking the action out first means that a repeated Dispose does not restart the closing clip.
    if (const Action animate = std::exchange(_disposeAnimateDelegate, nullptr)) animate();
    const bool isOnScreen = Holder && prefab_GameObject && prefab_GameObject->ActiveInHierarchy();
    if (DisposeDelay <= 0 || !isOnScreen) return DisposeImmediate();

    if (isAlphaMask) AlphaBackGroundUtil::AlphaMaskDisposeAct(this);
    const Ref<Script> host = DelayHost();
    if (!host) return DisposeImmediate();
    VesselCoroutine::StartCoroutine(host, delayDispose());
}

// A system dialog waits on the system manager, independent of the stage. Others need an active
// stage to run their coroutine.
Ref<Script> AnimatedPopLayout::DelayHost() const {
    if (IsSystemDialog) return SystemManager::getInstance();
    const Ref<BaseStage> stage = Cast<BaseStage>(SystemManager::GetStage());
    return stage && stage->IsActiveAndEnabled() ? stage : nullptr;
}

Routine AnimatedPopLayout::delayDispose() {
    // Keeps the pop-up alive through the delay, even if its other owners let go of it.
    const auto self = Shared(this);
    co_yield WaitForSeconds(DisposeDelay);
    DisposeImmediate();
}

}  // namespace qz
