/*
 * Runs the same 0.1 delay twice on one component, the second time with the keep flag, to show how
 * long each node lives.
 */
#include "frame/action/interval/ValueActions.h"
#include "frame/action/node/CCNode.h"
#include "frame/core/component/QZBehaviour.h"
#include "tests/support/FrameworkTest.h"

namespace qz {
namespace {

using engine::GameObject;
using testing::ElementsAre;

using ActionShortcut = test::FrameworkTest;

TEST_F(ActionShortcut, ANodeGoesWithItsActionOrWithTheComponentWhenKept) {
    const auto owner = GameObject::Create()->AddComponent<QZBehaviour>();
    const std::shared_ptr<CCNode> once = owner->RunAction(GameObject::Create(), New<CCDelayTime>(0.1f));
    const std::shared_ptr<CCNode> kept = owner->RunAction(GameObject::Create(), New<CCDelayTime>(0.1f), true);
    EXPECT_THAT(owner->AutoReleaseList, ElementsAre(once, kept));
    // Both delays are long over. The first node is disposed and off the release list, while the
    // kept one stays listed until its component is destroyed.
    StepFor(0.5);
    EXPECT_TRUE(once->IsDisposed());
    EXPECT_THAT(owner->AutoReleaseList, ElementsAre(kept));
    EXPECT_FALSE(kept->IsDisposed());
    DestroyImmediate(owner);
    EXPECT_TRUE(kept->IsDisposed());
}

}  // namespace
}  // namespace qz
