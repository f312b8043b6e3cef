/*
 * Runs stage switches as coroutines, one at a time. ShowStage checks and records a request, and
 * LoadStage waits behind _isLoading for its turn, then drives ReplaceScene and BuildStage. While a
 * switch runs, currentStage_ and lastStage_ tell the new stage from the one that has left, and
 * AbandonSwitch relies on them to clean up after a failure. Going back is an ordinary switch too:
 * PopStage feeds a saved request to ShowStage.
 */
#include "frame/ui/stage/StageRunner.h"

#include "engine/platform/Application.h"
#include "frame/assets/service/IAssetService.h"
#include "frame/core/app/QZApplication.h"
#include "frame/core/log/Log.h"
#include "frame/core/routine/VesselCoroutine.h"
#include "frame/ui/stage/BaseStage.h"
#include "frame/ui/stage/SceneLoader.h"
#include "widgets/misc/GameContext.h"
#include "widgets/render/GrabScreenTransition.h"

namespace qz {

using engine::GameObject;
using enum STAGE_STEP;

namespace {

constexpr float kSecondsBetweenUnloads = 60;

void RequestUnload() {
    Services::GetAssetService()->RequestUnloadVesselUnusedAsset();
}

}  // namespace

Routine StageRunner::BindService() {
    Services::AddService<IStageRunner>(this);
    const Ref<GameContext> context = GetComponent<GameContext>();
    // A missing template is no error yet; CreateStageObject throws when the first stage is built.
    if (context && context->StageObject) _stageGameObject = context->StageObject;
    GrabScreenTransition::Init(*this);
    co_return;
}

void StageRunner::ShowStage(const Type* stageType, std::string sceneName, bool needloadScene,
                            StageCallback loadStageCallBack) {
    if (!stageType) throw ArgumentNullException("The stage \"" + sceneName + "\" has no type");
    if (!stageType->IsA(TypeOf<BaseStage>()) || !stageType->CanCreate())
        throw ArgumentException(stageType->FullName() + " is not a stage that can be shown");

    // Marking the top entry is enough. With A and B saved, a scene load marks B; popping B then
    // calls ShowStage with a scene load, which marks A.
    if (needloadScene && !_stageStack.empty()) _stageStack.back()->BNeedSceneLoad = true;
    _currentStageParams = std::make_shared<StageLoadParams>(stageType, false, sceneName);
    // Sent at once, even if this switch still has to wait for an earlier one.
    NotifyStageStep(STAGE_STEP_INIT);
    VesselCoroutine::StartCoroutine(
        this, LoadStage({stageType, needloadScene, std::move(sceneName)}, std::move(loadStageCallBack)),
        {this, [this](Coroutine&, const CoroutineExceptionEventArgs&) { AbandonSwitch(); }});
}

void StageRunner::PushStage() {
    if (!_currentStageParams) return Log::Warn(" can not push stage, current stage null...! ");
    _stageStack.push_back(_currentStageParams);
}

void StageRunner::PopStage() {
    if (_stageStack.empty()) return Log::Warn(" pop stage error, stage stack empty. ");
    const StageLoadParams saved = *_stageStack.back();
    // Popped before ShowStage, so that a scene load marks the entry below and not this one. The
    // copy above outlives the removal.
    _stageStack.pop_back();
    ShowStage(saved.StageType, saved.SceneName, saved.BNeedSceneLoad);
}

// Takes the request by value, because the routine outlives the temporary that ShowStage passes.
Routine StageRunner::LoadStage(StageLoadParams request, StageCallback loadStageCallBack) {
    while (_isLoading) co_yield NextFrame();
    // No yield lies between the end of the wait above and this line, so only one waiting switch
    // gets through.
    _isLoading = true;
    while (Transition && Transition->Enable() && !Transition->IsPrepared()) co_yield NextFrame();

    if (StageBeforeLeaveCallBack) {
        // A hook that has nothing to wait for still costs the frame that a routine would.
        const Routine beforeLeave = StageBeforeLeaveCallBack(currentStage_);
        if (beforeLeave) {
            co_yield beforeLeave;
        } else {
            co_yield NextFrame();
        }
    }
    NotifyLeaveStage(currentStage_);
    // Until BuildStage or ReplaceScene changes currentStage_, both fields hold the old stage.
    lastStage_ = currentStage_;
    NotifyBegunLoadStage(*request.StageType, request.SceneName);

    if (request.BNeedSceneLoad) co_yield ReplaceScene(request.SceneName);
    co_yield BuildStage(request);
    // After a scene load the old component is already destroyed, and this does nothing. The field
    // is cleared first, so a failure in here does not make AbandonSwitch destroy the stage again.
    DestroyLastStage(std::exchange(lastStage_, nullptr));
    if (currentStage_) {
        ThrottleUnload(currentStage_->UnloadDelay());
        currentStage_->setEventEnable(true);
    }
    // Comes when the content routine has ended, which may be before the stage reports itself
    // loaded and enters.
    NotifyStageStep(STAGE_STEP_END);

    while (currentStage_ && !currentStage_->Stage_Loaded()) co_yield NextFrame();
    NotifyEnterStage(currentStage_);
    _isLoading = false;
    // A failure here must not reach AbandonSwitch: the callback may already have begun the next switch.
    if (loadStageCallBack) engine::Guarded([&] { loadStageCallBack(CurrentStage()); });
}

Routine StageRunner::ReplaceScene(std::string sceneName) {
    NotifyStageStep(STAGE_STEP_START);
    if (Transition) co_yield Coroutine::WaitForSeconds(Transition->ShowAnimTime());
    if (currentStage_) {
        currentStage_->Release();
        // Only the component: its object goes with the scene.
        engine::DestroyImmediate(Cast<BaseStage>(std::exchange(currentStage_, nullptr)));
    }
    NotifyStageStep(STAGE_STEP_LOAD_SCENE);
    const Ref<ISceneLoad> loader = Services::GetService<ISceneLoad>();
    // The wait below goes by the asset service as a whole, so other loads in progress prolong it.
    loader->LoadScene(sceneName);
    while (loader->Loading()) co_yield NextFrame();
}

Routine StageRunner::BuildStage(StageLoadParams request) {
    const Ref<GameObject> object = CreateStageObject();
    object->SetName("[Stage]" + request.SceneName);
    const Ref<BaseStage> stage = Cast<BaseStage>(object->AddComponent(*request.StageType));
    // Set before the content loads, so if a later step throws, the next switch finds this stage as
    // the current one, makes it leave and destroys it.
    currentStage_ = stage;
    stage->stageName = request.SceneName;
    stage->BindLuaType(request.SceneName);

    BaseStage::HideByCanvasGroup(object);
    // Input stays off until LoadStage has destroyed the old stage, although the content is shown
    // earlier, at the end of this routine.
    stage->setEventEnable(false);
    NotifyStageStep(STAGE_STEP_LOAD_CONTENT);
    co_yield stage->LoadStage();
    // The object may have been destroyed while its content was loading.
    if (object) BaseStage::ShowByCanvasGroup(object);
}

// Runs when a step of LoadStage throws. If the old stage is still current, it is kept for the next
// switch to replace; otherwise it is destroyed here.
void StageRunner::AbandonSwitch() {
    // No stage will enter to end the freeze, which would hide even an error dialog.
    if (RenderLastFrame::RenderInstance) RenderLastFrame::RenderInstance->DisableEnable();
    // A stage that is no longer current is beyond the reach of the next switch.
    if (const Ref<IStage> last = std::exchange(lastStage_, nullptr); last != currentStage_)
        engine::Guarded([&] { DestroyLastStage(last); });
    // Without this, every later switch would wait at the start of LoadStage for good.
    _isLoading = false;
}

void StageRunner::ThrottleUnload(float delay) {
    const float now = QZApplication::realtimeSinceStartup();
    // After an unload scheduled at 100 seconds, a stage shown at 150 schedules none and one shown
    // at 161 does. As the time starts at 0, the first 60 seconds schedule none either.
    if (delay < 0 || now - lastTime_UnloadUnusedAsset <= kSecondsBetweenUnloads) return;
    lastTime_UnloadUnusedAsset = now;
    StartCoroutine(DelayRequestUnload(delay));
}

Routine StageRunner::DelayRequestUnload(float delay) {
    co_yield WaitForSeconds(delay);
    SystemManager::getInstance()->AddDynamicTask(this, "StageRunner.DelayRequestUnload", &RequestUnload,
                                                 DynamicTask::PRIORITY_NORMAL);
}

void StageRunner::NotifyStageStep(STAGE_STEP step) {
    // A listener may replace the transition.
    if (const auto transition = Transition; transition && transition->Enable()) transition->NotifyStageStep(step);
}

void StageRunner::NotifyBegunLoadStage(const Type& stageType, const std::string& sceneName) {
    if (StageBegunLoadCallback) StageBegunLoadCallback(stageType, sceneName);
}

void StageRunner::NotifyEnterStage(Ref<IStage> stage) {
    if (!stage) return;
    stage->Enter();
    if (StageEnterCallBack) StageEnterCallBack(stage);
    if (const Ref<BaseStage> entered = Cast<BaseStage>(stage))
        engine::Application::Get().stageEntered(entered->stageName);
}

void StageRunner::NotifyLeaveStage(Ref<IStage> stage) {
    if (!stage) return;
    if (StageLeaveCallBack) StageLeaveCallBack(stage);
    // Tested again because the hook may have destroyed the stage.
    if (stage) stage->Leave();
    if (const Ref<BaseStage> left = Cast<BaseStage>(stage)) {
        left->setEventEnable(false);
        left->UnRegisterFromObjectRegistor();
    }
}

Ref<GameObject> StageRunner::CreateStageObject() {
    if (!_stageGameObject) throw InvalidOperationException("The game context has no StageObject");
    const Ref<GameObject> copy = engine::Instantiate(_stageGameObject);
    // The copy is made active whatever the state of the template.
    copy->SetActive(true);
    return copy;
}

void StageRunner::DestroyLastStage(const Ref<IStage>& lastStage) {
    const Ref<BaseStage> stage = Cast<BaseStage>(lastStage);
    if (!stage) return;
    // Fetched while the stage is still intact, before Release. Unlike ReplaceScene, this destroys
    // the whole object, since no scene change removes it.
    const Ref<GameObject> object = stage->GetGameObject();
    stage->Release();
    engine::DestroyImmediate(object);
}

}  // namespace qz
