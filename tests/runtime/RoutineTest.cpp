/*
 * Drives coroutines in two ways: by hand, one MoveNext per step, and through a stack that enters
 * nested routines for its caller. The counter passed to the outer routine shows how far its body
 * has run.
 */
#include "runtime/Routine.h"

#include <gmock/gmock.h>

#include "runtime/Exception.h"

namespace qz {
namespace {

Routine Inner() {
    co_yield WaitForSeconds{0.5f};
}

Routine Outer(int* steps) {
    ++*steps;
    co_yield Inner();
    ++*steps;
    co_yield NextFrame();
    throw InvalidOperationException("late failure");
}

TEST(Routine, StepsByHandAndShowsWhatEachStepYielded) {
    int steps = 0;
    const Routine outer = Outer(&steps);
    // Creating a routine runs none of its body; the first MoveNext does.
    EXPECT_EQ(steps, 0);
    ASSERT_TRUE(outer.MoveNext());
    const Routine* nested = outer.Current().As<Routine>();
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(steps, 1);
    ASSERT_TRUE(nested->MoveNext());
    EXPECT_EQ(nested->Current().As<WaitForSeconds>()->seconds, 0.5f);
    // A copy resumes the same coroutine: the one wait was already yielded above, so this step ends
    // it.
    EXPECT_FALSE(Routine(*nested).MoveNext());

    ASSERT_TRUE(outer.MoveNext());
    EXPECT_NE(outer.Current().As<NextFrame>(), nullptr);
    EXPECT_THROW(outer.MoveNext(), InvalidOperationException);
    EXPECT_TRUE(outer.IsDone());
    EXPECT_FALSE(outer.MoveNext());
}

TEST(RoutineStack, RunsNestedRoutinesInlineAndEndsThemAllOnAFailure) {
    int steps = 0;
    RoutineStack stack(Outer(&steps));
    ASSERT_TRUE(stack.Advance());
    EXPECT_NE(stack.Current().As<WaitForSeconds>(), nullptr);
    // One call finishes the inner routine and resumes the outer one up to its next yield.
    ASSERT_TRUE(stack.Advance());
    EXPECT_EQ(steps, 2);
    EXPECT_THROW(stack.Advance(), InvalidOperationException);
    EXPECT_FALSE(stack.Advance());
}

TEST(Routine, OffersExpediteAndStopOnlyWhenGiven) {
    std::vector<std::string> asked;
    int steps = 0;
    const Routine plain = Outer(&steps);
    plain.Expedite();
    plain.Stop();
    const Routine offering =
        plain.WithExpedite([&] { asked.push_back("expedite"); }).WithStop([&] { asked.push_back("stop"); });
    offering.Expedite();
    // The handlers were given through a chained copy, yet the original calls them too.
    plain.Stop();
    EXPECT_THAT(asked, testing::ElementsAre("expedite", "stop"));
}

}  // namespace
}  // namespace qz
