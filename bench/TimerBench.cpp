/*
 * Checks that waiting timers cost almost nothing per frame and that stopping many nodes takes time
 * in proportion to their number. WaitingTimers fills the scheduler with 10,000 long delays, lets
 * it settle and measures single frames. StoppingNodes runs SecondsToStop for 10,000 nodes and for
 * a quarter of them, and puts a bar on the ratio.
 */
#include "bench/Bars.h"
#include "frame/action/actions/CCActionInterval.h"
#include "frame/action/scheduler/QZActionBehaviour.h"
#include "frame/action/scheduler/QZScheduler.h"
#include "tests/support/Sandbox.h"

namespace qz::bench {
namespace {

constexpr int kCount = 10'000;

/// The time that it takes to stop that many busy nodes one by one, oldest first.
double SecondsToStop(int count) {
    double best = std::numeric_limits<double>::max();
    // Cleanup works on a node once, so each of the 7 runs builds new nodes. Building stays outside
    // the inner BestSeconds, which therefore runs only once.
    for (int run = 0; run < 7; ++run) {
        std::vector<std::shared_ptr<CCNode>> nodes(count);
        for (auto& node : nodes) {
            node = New<CCNode>();
            // Gives each node an action, a delayed callback and an update, so that Cleanup has all
            // three to take back. No frame passes before that, so none of them has ended by
            // itself.
            node->RunAction(New<CCActionInterval>(100));
            node->ScheduleOnce([](float) {}, 100);
            node->ScheduleUpdate();
        }
        best = std::min(best, BestSeconds(1, [&] {
                            for (const auto& node : nodes) node->Cleanup();
                        }));
    }
    return best;
}

}  // namespace

QZ_BENCHMARK(WaitingTimers) {
    test::Sandbox sandbox;
    engine::GameObject::Create()->AddComponent<QZActionBehaviour>();
    for (int i = 0; i < kCount; ++i) QZScheduler::delay(engine::GameObject::Create(), 1000, [] {});
    // Lets a few frames pass after the delays are added, so the work of taking them in is not
    // measured.
    sandbox.Step(3);
    // Made once and outside the count, so that building the function object adds no allocation to
    // the frame's.
    const Action frame = [&] { sandbox.Step(); };
    AtMost("A frame of 10,000 waiting timers", BestSeconds(50, frame) * 1000, 1, "ms");
    AtMost("Allocations in that frame", CountAllocations(frame), 0, "");
}

QZ_BENCHMARK(StoppingNodes) {
    test::Sandbox sandbox;
    const double all = SecondsToStop(kCount);
    Note("Stopping 10,000 nodes one by one", all * 1000, "ms");
    // Linear work gives 4, and quadratic work 16.
    AtMost("That against stopping 2,500", all / SecondsToStop(kCount / 4), 8, "times");
}

}  // namespace qz::bench
