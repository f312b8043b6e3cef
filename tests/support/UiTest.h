#pragma once

#include "frame/ui/stage/QZStage.h"
#include "frame/ui/stage/StageRunner.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/User.h"
#include "widgets/misc/GameContext.h"

namespace qz::test {

/// A stage with nothing on it.
class EmptyStage : public QZStage {
    QZ_TYPE(EmptyStage, QZStage, "Test.EmptyStage")
};

/// Like StartFramework, with the shell's content added to `content` and the shell's game context, UI camera included,
/// on the application object. No stage is shown yet.
Ref<SystemManager> StartUi(Sandbox& sandbox, TestContent content = {});
/// Shows a stage, named after its class, and runs frames until it has entered. None when it does not.
Ref<BaseStage> EnterStage(Sandbox& sandbox, const Type& stageType);

/// A FrameworkTest with an interface, in which an EmptyStage has entered. A fixture adds to `content` in its
/// constructor.
class UiTest : public FrameworkTest {
protected:
    void SetUp() override { Start(); }
    void Start();

    /// Switches to a new T, which becomes `stage`.
    template <std::derived_from<BaseStage> T>
    Ref<T> Enter() {
        stage = EnterStage(*this, TypeOf<T>());
        return Cast<T>(stage);
    }
    /// A live object from the text of a template, on the stage's UI list.
    Ref<engine::GameObject> AddToStage(std::string_view json) { return MakeObject(json, stage->UIList); }

    Ref<GameContext> context;
    Ref<StageRunner> runner;
    Ref<BaseStage> stage;
    User user{*this};
};

/// The same for tests that each have content of their own: a test adds it and then calls Start.
class UnstartedUiTest : public UiTest {
protected:
    void SetUp() override {}
};

}  // namespace qz::test
