/*
 * Five small display scripts that share no state: a staged count-down, a switcher that shows one
 * child of many, a stepped spinner, a timed hider and an event relay. In the count-down every
 * progress change ends in SetProgress, which picks a stage, swaps the visible graphic and writes
 * the shader value. In the list, both slider setters turn a fraction into an index and leave the
 * switch to SetData. The last three only react to engine calls.
 */
#include "widgets/misc/DisplayWidgets.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "runtime/Exception.h"
#include "runtime/text/Format.h"

namespace qz {

using namespace engine;

void countDownData::Describe(TypeBuilder<countDownData>& type) {
    type.Field("timeStart", &countDownData::timeStart);
    type.Field("graphic", &countDownData::graphic);
}

void UICountDown::Describe(TypeBuilder<UICountDown>& type) {
    type.Field("progressToGraphics", &UICountDown::progressToGraphics);
    type.Method("Init", &UICountDown::Init);
    type.Method("SetProgress", &UICountDown::SetProgress);
    type.Method("AddProgress", &UICountDown::AddProgress);
}

// Runs its body once, from Awake or from the first SetProgress, whichever comes first, so the
// progress can be set before Awake. Without the copies, writing the shader value would change the
// material the graphic started with.
void UICountDown::CopyMaterials() {
    if (isInit) return;
    isInit = true;
    graphicsMaterials.clear();
    for (const countDownData& stage : progressToGraphics) {
        if (!stage.graphic) {
            // The empty entry keeps graphicsMaterials in step with progressToGraphics, since
            // SetProgress uses one index for both.
            graphicsMaterials.push_back(nullptr);
            continue;
        }
        const auto copy = stage.graphic->GetMaterial()->Clone();
        stage.graphic->SetMaterial(copy);
        graphicsMaterials.push_back(copy);
    }
}

void UICountDown::OnDestroy() {
    for (const auto& copy : graphicsMaterials) {
        if (copy) DestroyImmediate(copy);
    }
    graphicsMaterials.clear();
    currentMaterial = nullptr;
}

void UICountDown::Init(float initProgress) {
    // No stage has index -1, so SetProgress sees a change and shows its graphic again, even if the
    // same stage was current before.
    currentIndex = -1;
    for (const countDownData& stage : progressToGraphics) {
        if (stage.graphic) stage.graphic->GetGameObject()->SetActive(false);
    }
    SetProgress(initProgress);
}

void UICountDown::SetProgress(float progress) {
    CopyMaterials();
    currentProgress = Clamp(progress, 0.f, 1.f);
    const int count = CountOf(progressToGraphics);
    if (count == 0) return;
    // Stage 0 is the fallback for a progress below the first timeStart. With starts 0, 0.5 and
    // 0.8, a progress of 0.6 picks stage 1; of two stages with equal starts, the later one is
    // picked.
    int found = 0;
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        if (currentProgress >= progressToGraphics[i].timeStart &&
            (last || currentProgress < progressToGraphics[i + 1].timeStart)) {
            found = i;
            break;
        }
    }
    if (found != currentIndex) {
        if (currentIndex >= 0 && progressToGraphics[currentIndex].graphic) {
            progressToGraphics[currentIndex].graphic->GetGameObject()->SetActive(false);
        }
        currentIndex = found;
        if (progressToGraphics[found].graphic) progressToGraphics[found].graphic->GetGameObject()->SetActive(true);
        currentMaterial = At(graphicsMaterials, found);
    }
    // Runs even if the stage stayed the same: progress 0.25 writes 0.75. Only the current stage's
    // copy is written, so a stage gets its value when it is shown.
    if (currentMaterial) currentMaterial->SetFloat("_CurrentTime", 1 - currentProgress);
}

void UIList::Describe(TypeBuilder<UIList>& type) {
    type.Method("SetData", &UIList::SetData);
    type.Property("CurIndex", &UIList::CurIndex);
    // Written by authored events (a slider's value, say) under the names that loaded code uses.
    type.Method("Value", &UIList::SetValue);
    type.Method("ValueZero", &UIList::SetValueZero);
}

void UIList::Awake() {
    _childs.clear();
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        _childs.push_back(child->GetGameObject());
        child->GetGameObject()->SetActive(false);
    }
    if (!_childs.empty()) SetData(0);
}

void UIList::SetData(int index) {
    const int count = CountOf(_childs);
    // Tested before the range, so with fewer than two children any index is ignored without an
    // exception. The same holds before Awake has filled the list.
    if (count < 2) return;
    if (index < 0 || index >= count) {
        throw ArgumentOutOfRangeException(Format("UIList has no child {0} of {1}", index, count));
    }
    if (index == curIndex_) return;
    if (curIndex_ >= 0 && _childs[curIndex_]) _childs[curIndex_]->SetActive(false);
    curIndex_ = index;
    if (_childs[index]) _childs[index]->SetActive(true);
}

void UIList::SetValue(float v) {
    const int count = CountOf(_childs);
    // With 4 children, 0.6 gives floor(2.4) = 2, and 1 gives 4, which the clamp brings back to 3.
    SetData(Clamp(Truncate<int>(std::floor(static_cast<float>(count) * v)), 0, count - 1));
}

void UIList::SetValueZero(float v) {
    if (v == 0) return SetData(0);
    const int count = CountOf(_childs);
    // With 5 children, 0.5 gives 1 + floor(2) = 3, and 1 gives 1 + 3 = 4 after the clamp. The
    // smallest positive values give child 1.
    SetData(1 + Clamp(Truncate<int>(std::floor(static_cast<float>(count - 1) * v)), 0, count - 2));
}

void RotatingAnimation::Describe(TypeBuilder<RotatingAnimation>& type) {
    type.Field("RotateAngle", &RotatingAnimation::RotateAngle);
    type.Field("RotateInterval", &RotatingAnimation::RotateInterval);
}

void RotatingAnimation::Update() {
    const auto now = static_cast<float>(Time::Scaled());
    if (now <= nextRotateTime) return;
    const Ref<Transform> transform = GetTransform();
    transform->SetLocalRotation(transform->LocalRotation() * AngleAxis(RotateAngle, -kForward));
    // Counted from this frame, not from the missed deadline, so a long frame causes one turn and
    // no catching up. With an interval of 0 it turns every frame in which game time advances.
    nextRotateTime = now + RotateInterval;
}

void AutoHide::Describe(TypeBuilder<AutoHide>& type) {
    type.Field("Delay", &AutoHide::Delay);
}

void AutoHide::OnEnable() {
    StartCoroutine(HideLater());
}

Routine AutoHide::HideLater() {
    co_yield WaitForSeconds(Delay);
    GetGameObject()->SetActive(false);
}

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type) {
    type.Method("OnEventCallback", &AnimationEvent::OnEventCallback);
}

void AnimationEvent::OnEventCallback(int /*a*/) {
    // The local copy stays valid if the handler replaces or clears OnEvent while it runs.
    if (const Action callback = OnEvent; callback) callback();
}

}  // namespace qz
