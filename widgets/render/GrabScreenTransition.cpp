/*
 * Ties the stage runner's two hooks to the current RenderInstance, which is looked up at each
 * call, so a feature created after Init is still used.
 */
#include "widgets/render/GrabScreenTransition.h"

#include "frame/ui/stage/StageRunner.h"

namespace qz {

void GrabScreenTransition::Init(StageRunner& stageRunner) {
    stageRunner.StageEnterCallBack = &OnEnterStage;
    stageRunner.StageBeforeLeaveCallBack = &OnBeforeLeaveStage;
}

Routine GrabScreenTransition::OnBeforeLeaveStage(Ref<IStage> /*stage*/) {
    if (RenderLastFrame::RenderInstance) co_yield RenderLastFrame::RenderInstance->Enable();
}

void GrabScreenTransition::OnEnterStage(const Ref<IStage>& /*stage*/) {
    if (RenderLastFrame::RenderInstance) RenderLastFrame::RenderInstance->DisableEnable();
}

void GrabScreenTransition::Refuse() {
    // Never returning is what lets the value-returning overrides omit a return statement.
    throw NotImplementedException("GrabScreenTransition cannot be used as a stage transition");
}

}  // namespace qz
