/*
 * Brings up the interface for a test in stages: pack and open the content, create the system
 * manager, wait for it to initialize, then enter a first stage. UiTest::Start runs this sequence
 * and keeps the results in the fixture.
 */
#include "tests/support/UiTest.h"

#include "engine/assets/Resources.h"
#include "frame/ui/dialog/UIOverlay.h"

namespace qz::test {

using namespace engine;

Ref<SystemManager> StartUi(Sandbox& sandbox, TestContent content) {
    content.AddShellContent().Install();
    const Ref<GameObject> object = Instantiate(Resources::Load<GameObject>("QZFrame/GameContext"));
    object->SetName("Application");
    const Ref<SystemManager> system = object->AddComponent<QZApplication>()->CreateSystemManager<SystemManager>();
    // Frames must run for initialization to finish; the pop-up and overlay setup below waits for
    // it.
    if (!sandbox.StepUntil([&] { return system->initialized; })) return nullptr;
    const Ref<GameContext> context = object->GetComponent<GameContext>();
    system->PopManager->Initialize(context->PopList);
    UIOverlay::Instance().SetTopCanvas(context->UIList->GetComponent<Canvas>());
    return system;
}

Ref<BaseStage> EnterStage(Sandbox& sandbox, const Type& stageType) {
    // The callback shares ownership of the result, so it can still write safely if it runs after
    // the wait has timed out and this function has returned.
    const auto entered = std::make_shared<Ref<IStage>>();
    SystemManager::showStage(&stageType, stageType.Name(), false,
                             [entered](const Ref<IStage>& stage) { *entered = stage; });
    return sandbox.StepUntil([&] { return !entered->IsNone(); }) ? Cast<BaseStage>(*entered) : nullptr;
}

void UiTest::Start() {
    // A failed ASSERT_TRUE returns from Start at once, so the lines below never use an empty
    // system.
    ASSERT_TRUE(system = StartUi(*this, content));
    context = system->GetComponent<GameContext>();
    runner = system->GetComponent<StageRunner>();
    ASSERT_TRUE(Enter<EmptyStage>());
}

}  // namespace qz::test
