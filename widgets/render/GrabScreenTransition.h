#pragma once

#include "frame/ui/stage/IStage.h"
#include "frame/ui/stage/ITransition.h"
#include "widgets/render/RenderLastFrame.h"

namespace qz {

class StageRunner;

/// The stage hooks that freeze the interface from just before a stage leaves until the next one has entered. Without a
/// RenderLastFrame::RenderInstance they do nothing. It is a transition in form only: its instance members throw.
class GrabScreenTransition : public Object, public ITransition {
    QZ_TYPE(GrabScreenTransition, Object, "QZFrame.GrabScreenTransition", ITransition)

public:
    /// Replaces the runner's enter and before-leave hooks.
    static void Init(StageRunner& stageRunner);
    static Routine OnBeforeLeaveStage(Ref<IStage> stage);
    static void OnEnterStage(const Ref<IStage>& stage);
    static void OnLeaveStage(const Ref<IStage>& /*stage*/) {}

    bool IsPrepared() const override { Refuse(); }
    void SetIsPrepared(bool) override { Refuse(); }
    bool Loaded() const override { Refuse(); }
    void SetLoaded(bool) override { Refuse(); }
    bool Enable() const override { Refuse(); }
    void SetEnable(bool) override { Refuse(); }
    std::string txtContent() const override { Refuse(); }
    void SetTxtContent(std::string) override { Refuse(); }
    bool OnlyNeedRealyTime() const override { Refuse(); }
    void SetOnlyNeedRealyTime(bool) override { Refuse(); }
    float ShowAnimTime() const override { Refuse(); }
    Event<STAGE_STEP>& EventRaise() override { Refuse(); }
    Routine Initialize() override { Refuse(); }
    void Show() override { Refuse(); }
    void Hide() override { Refuse(); }
    void NotifyStageStep(STAGE_STEP) override { Refuse(); }

private:
    [[noreturn]] static void Refuse();
};

}  // namespace qz
