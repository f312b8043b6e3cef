/*
 * Plays simulated keys, touches and mouse taps into a running system and checks, after stepping
 * game time, which key actions ran and which frame rate is set.
 */
#include "engine/platform/Application.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/User.h"

namespace qz::test {
namespace {

using engine::KeyCode;
using InputTasks = FrameworkTest;

TEST_F(InputTasks, TheThreeKeysShareOneIntervalThatAlsoFollowsStartUp) {
    std::string keys;
    system->KeyEventTask.KeyEvent_Esc_Action = [&] { keys += "E"; };
    system->KeyEventTask.KeyEvent_F1_Action = [&] { keys += "1"; };
    User user(*this);
    user.HitKey(KeyCode::Escape);
    EXPECT_EQ(keys, "");
    StepFor(1);
    // F2 has no action and does not use up the interval, so Escape still gets through. F1 is then
    // refused after 0.86 seconds and accepted 0.16 later.
    user.HitKey(KeyCode::F2);
    user.HitKey(KeyCode::Escape);
    StepFor(0.86);
    user.HitKey(KeyCode::F1);
    EXPECT_EQ(keys, "E");
    StepFor(0.16);
    user.HitKey(KeyCode::F1);
    EXPECT_EQ(keys, "E1");
}

TEST_F(InputTasks, TheFrameRateFollowsTouchesAndTheMouseOnceItIsFound) {
    int& rate = engine::Application::Get().targetFrameRate;
    StepFor(7);
    EXPECT_EQ(rate, 60);
    StepFor(1);
    User mouse(*this, User::kMouse);
    // This first tap does not raise the rate because the mouse has not been found yet; the later
    // one does.
    mouse.Tap({1, 1});
    EXPECT_EQ(rate, 30);
    User(*this).Tap({1, 1});
    EXPECT_EQ(rate, 60);

    system->AutoFrameTask.SetAutoFrameRate(20, 45, 1);
    StepFor(1.1);
    EXPECT_EQ(rate, 20);
    mouse.Tap({1, 1});
    EXPECT_EQ(rate, 45);
    // A rate set from outside survives a frame without input, so the task does not write its value
    // in each frame.
    rate = 5;
    Step();
    EXPECT_EQ(rate, 5);
}

}  // namespace
}  // namespace qz::test
