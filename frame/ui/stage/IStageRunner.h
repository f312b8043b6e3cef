#pragma once

#include "frame/core/event/QZEventArgs.h"
#include "frame/core/service/Services.h"
#include "frame/ui/stage/IStage.h"
#include "frame/ui/stage/ITransition.h"

namespace qz {

class BaseStage;

class CreateStageProgressChangeEventArgs : public QZEventArgs {
    QZ_TYPE(CreateStageProgressChangeEventArgs, QZEventArgs, "QZFrame.CreateStageProgressChangeEventArgs")

public:
    CreateStageProgressChangeEventArgs(float progress, Ref<IStage> stage)
        : Progress(progress), State(std::move(stage)) {}

    const float Progress;
    const Ref<IStage> State;
};

class StageChangeEventArgs : public QZEventArgs {
    QZ_TYPE(StageChangeEventArgs, QZEventArgs, "QZFrame.StageChangeEventArgs")

public:
    explicit StageChangeEventArgs(Ref<BaseStage> stage) : GameStage(std::move(stage)) {}

    const Ref<BaseStage> GameStage;
};

/// The service that switches from one stage to the next. Main thread only.
class IStageRunner : public IService {
    QZ_INTERFACE(IStageRunner, "QZFrame.IStageRunner", IService)

    using StageProgressEvent = Event<Object&, const CreateStageProgressChangeEventArgs&>;
    using StageChangeEvent = Event<Object&, const StageChangeEventArgs&>;

    /// Game code may subscribe to these two, but the runner raises neither.
    virtual StageProgressEvent& CreateStageProgressChange() = 0;
    virtual StageChangeEvent& StageChange() = 0;
    /// Told of each step of a switch while it is enabled. None at first.
    std::shared_ptr<ITransition> Transition;

    /// During a switch the old stage, none while a scene loads, and then the new one.
    virtual Ref<IStage> CurrentStage() const = 0;
    /// Starts a switch, after those that were asked for earlier. `sceneName` names the stage, and with `needloadScene`
    /// also the scene to load first. The callback gets the stage once it has entered.
    /// Throws ArgumentException, and changes nothing, unless the type is a concrete subclass of BaseStage.
    virtual void ShowStage(const Type* stageType, std::string sceneName, bool needloadScene,
                           StageCallback loadStageCallBack = nullptr) = 0;
    /// There must be a current stage.
    virtual void ReleaseGameStage() = 0;
};

}  // namespace qz
