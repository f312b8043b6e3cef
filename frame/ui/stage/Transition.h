#pragma once

#include "frame/ui/stage/ITransition.h"

namespace qz {

class LoadedAsset;
class PopLayout;

/// The default transition: it keeps the transition templates loaded and passes the steps on to its listeners, who
/// decide what to show. Disabled at first.
class Transition : public Object, public ITransition {
    QZ_TYPE(Transition, Object, "QZFrame.Transition", ITransition)

public:
    /// The last step that was notified.
    STAGE_STEP CurStep = STAGE_STEP::STAGE_STEP_INIT;

    bool IsPrepared() const override { return true; }
    void SetIsPrepared(bool /*prepared*/) override {}
    /// Becomes true when all three templates have loaded.
    bool Loaded() const override { return loaded_; }
    void SetLoaded(bool loaded) override { loaded_ = loaded; }
    bool Enable() const override { return enable_; }
    void SetEnable(bool enable) override { enable_ = enable; }
    std::string txtContent() const override { return txtContent_; }
    void SetTxtContent(std::string text) override { txtContent_ = std::move(text); }
    bool OnlyNeedRealyTime() const override { return onlyNeedRealyTime_; }
    void SetOnlyNeedRealyTime(bool only) override { onlyNeedRealyTime_ = only; }
    float ShowAnimTime() const override { return 0; }
    Event<STAGE_STEP>& EventRaise() override { return _transitionHandler; }

    /// Returns the key that RemoveEventRaise takes.
    TransitionHandler AddEventRaise(TransitionHandler action);
    void RemoveEventRaise(const TransitionHandler& key) { _transitionHandler -= key; }

    /// Asks for the templates and ends without waiting for them.
    Routine Initialize() override;
    void Show() override {}
    void Hide() override;
    void NotifyStageStep(STAGE_STEP step) override;

protected:
    /// What a subclass shows during a switch. Hide disposes them.
    std::vector<std::shared_ptr<PopLayout>> popLayoutList;

private:
    std::shared_ptr<LoadedAsset> LoadTemplate(const std::string& bundle, const std::string& name);
    void OnResLoaded();

    Event<STAGE_STEP> _transitionHandler;
    bool loaded_ = false;
    bool enable_ = false;
    std::string txtContent_;
    bool onlyNeedRealyTime_ = false;
    std::shared_ptr<LoadedAsset> matchTransitionAsset;
    std::shared_ptr<LoadedAsset> matchTransitionVS;
    std::shared_ptr<LoadedAsset> transitionAsset;
};

}  // namespace qz
