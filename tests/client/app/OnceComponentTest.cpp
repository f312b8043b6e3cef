#include "client/app/MonoComponent.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestContent.h"

namespace qz {
namespace {

using OnceComponents = test::EngineTest;

TEST_F(OnceComponents, GoWhenTheyStartWithTheirObjectOrAlone) {
    const Ref<engine::GameObject> whole = test::MakeObject(R"({"OnceComponent": {}})");
    const Ref<engine::GameObject> kept = test::MakeObject(R"({"HotfixComponent": {"destroySceneObject": false}})");
    const Ref<HotfixComponent> component = kept->GetComponent<HotfixComponent>();
    Step(2);
    EXPECT_FALSE(whole);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(component);
}

TEST_F(OnceComponents, OnlyTheFirstDestroyCounts) {
    const Ref<MonoComponent> component = test::MakeObject(R"({"MonoComponent": {}})")->GetComponent<MonoComponent>();
    component->Destroy(false);
    EXPECT_TRUE(component->IsDestroyed());
    // The first asked for the end of the frame, so an immediate one after it changes nothing.
    component->Destroy(true);
    EXPECT_TRUE(component);
    Step();
    EXPECT_FALSE(component);
}

}  // namespace
}  // namespace qz
