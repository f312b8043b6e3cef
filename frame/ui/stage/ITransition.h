#pragma once

#include "runtime/Reflection.h"
#include "runtime/Routine.h"

namespace qz {

/// The phases of a stage switch. START and LOAD_SCENE occur only with a scene load; HIDE is the transition's own.
enum class STAGE_STEP {
    STAGE_STEP_INIT,
    STAGE_STEP_START,
    STAGE_STEP_LOAD_SCENE,
    STAGE_STEP_LOAD_CONTENT,
    STAGE_STEP_END,
    STAGE_STEP_HIDE,
};
QZ_ENUM(STAGE_STEP, "QZFrame.STAGE_STEP", STAGE_STEP_INIT, STAGE_STEP_START, STAGE_STEP_LOAD_SCENE,
        STAGE_STEP_LOAD_CONTENT, STAGE_STEP_END, STAGE_STEP_HIDE)

using TransitionHandler = Delegate<void(STAGE_STEP)>;

/// Covers a stage switch with a screen of its own. The runner never calls Initialize, Show or Hide.
class ITransition {
    QZ_INTERFACE(ITransition, "QZFrame.ITransition")

    /// While the transition is enabled, a switch waits for this.
    virtual bool IsPrepared() const = 0;
    virtual void SetIsPrepared(bool prepared) = 0;
    virtual bool Loaded() const = 0;
    virtual void SetLoaded(bool loaded) = 0;
    /// Whether the runner reports its steps.
    virtual bool Enable() const = 0;
    virtual void SetEnable(bool enable) = 0;
    virtual std::string txtContent() const = 0;
    virtual void SetTxtContent(std::string text) = 0;
    virtual bool OnlyNeedRealyTime() const = 0;
    virtual void SetOnlyNeedRealyTime(bool only) = 0;
    /// Seconds that a scene load waits after STAGE_STEP_START, whether the transition is enabled or not.
    virtual float ShowAnimTime() const = 0;
    /// The listeners of the steps.
    virtual Event<STAGE_STEP>& EventRaise() = 0;

    virtual Routine Initialize() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void NotifyStageStep(STAGE_STEP step) = 0;
};

}  // namespace qz
