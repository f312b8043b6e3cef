#pragma once

#include "frame/core/service/ServiceBehaviour.h"
#include "frame/ui/stage/IStageRunner.h"

namespace qz {

/// A request for a stage, as it is saved for going back.
struct StageLoadParams {
    const Type* StageType = nullptr;
    /// Set once a later stage has replaced the scene.
    bool BNeedSceneLoad = false;
    std::string SceneName;
};

/// The framework's IStageRunner. The old stage leaves; the new one is copied from the game context's stage template
/// and loads unseen; then it replaces the old one and, once it reports itself loaded, enters. A switch in which a step
/// throws is logged and given up, and the next one may begin.
class StageRunner : public ServiceBehaviour, public IStageRunner {
    QZ_TYPE(StageRunner, ServiceBehaviour, "QZFrame.StageRunner", IStageRunner)

public:
    // The hooks, in the order in which a switch calls them.

    /// Gets the current stage or none. The switch waits for the routine that it returns.
    Delegate<Routine(Ref<IStage>)> StageBeforeLeaveCallBack;
    /// Before the stage's own Leave.
    StageCallback StageLeaveCallBack;
    Delegate<void(const Type&, const std::string&)> StageBegunLoadCallback;
    /// After the stage's own Enter.
    StageCallback StageEnterCallBack;

    StageProgressEvent& CreateStageProgressChange() override { return _StageChangeProgressHandler; }
    StageChangeEvent& StageChange() override { return _StageChangeHandler; }
    Ref<IStage> CurrentStage() const override { return currentStage_; }
    void ShowStage(const Type* stageType, std::string sceneName, bool needloadScene,
                   StageCallback loadStageCallBack = nullptr) override;
    void ReleaseGameStage() override { currentStage_->Release(); }

    /// Saves the latest request, even one whose switch has not run yet.
    void PushStage();
    /// Shows the last saved request again.
    void PopStage();
    void ClearSavedStage() { _stageStack.clear(); }

    void NotifyStageStep(STAGE_STEP step);
    void NotifyBegunLoadStage(const Type& stageType, const std::string& sceneName);
    void NotifyEnterStage(Ref<IStage> stage);
    void NotifyLeaveStage(Ref<IStage> stage);

    /// An active copy of the stage template.
    Ref<engine::GameObject> CreateStageObject();
    void DestroyLastStage(const Ref<IStage>& lastStage);

protected:
    Routine BindService() override;

private:
    Routine LoadStage(StageLoadParams request, StageCallback loadStageCallBack);
    Routine ReplaceScene(std::string sceneName);
    Routine BuildStage(StageLoadParams request);
    void ThrottleUnload(float delay);
    Routine DelayRequestUnload(float delay);
    void AbandonSwitch();

    std::vector<std::shared_ptr<StageLoadParams>> _stageStack;
    /// The same object may be on the stack, where a later scene load marks it.
    std::shared_ptr<StageLoadParams> _currentStageParams;
    Ref<IStage> currentStage_;
    StageProgressEvent _StageChangeProgressHandler;
    StageChangeEvent _StageChangeHandler;
    /// The stage that has left and is not yet destroyed.
    Ref<IStage> lastStage_;
    Ref<engine::GameObject> _stageGameObject;
    bool _isLoading = false;
    float lastTime_UnloadUnusedAsset = 0;
};

}  // namespace qz
