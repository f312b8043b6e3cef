/*
 * Checks that the time of a flow layout grows about in line with its number of children, by
 * rebuilding a group of 500 and one of 5,000. Both live on one canvas in one sandbox and are laid
 * out once by a step before any timing.
 */
#include <algorithm>
#include <limits>

#include "bench/Bars.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Widgets.h"
#include "widgets/layout/FlowLayoutGroup.h"

namespace qz::bench {
namespace {

using namespace engine;

/// Flow groups of 1,000 units' width, each with children of varying widths.
struct Flows : test::Sandbox {
    Ref<FlowLayoutGroup> Make(int count) {
        const auto group = test::AddAt<FlowLayoutGroup>(canvas, {0, 0, 1000, 100});
        group->Spacing = 4;
        for (int i = 0; i < count; ++i) {
            const auto element = test::AddAt<LayoutElement>(group);
            // Widths run from 20 to 110 in steps of 15 and heights from 10 to 20 in steps of 5, so
            // the pairs repeat after 21 children.
            element->SetPreferredWidth(static_cast<float>(20 + i % 7 * 15));
            element->SetPreferredHeight(static_cast<float>(10 + i % 3 * 5));
        }
        Step();
        return group;
    }

    static double Seconds(const Ref<FlowLayoutGroup>& group) {
        // Rebuilds during the call instead of in a later frame, so the rest of a frame stays out
        // of the time.
        return BestSeconds(1, [&] { LayoutRebuilder::ForceRebuildLayoutImmediate(group->GetRectTransform()); });
    }

    // Initialised after the Sandbox base, so the canvas is created in a sandbox that is already
    // set up.
    Ref<Canvas> canvas = GameObject::Create()->AddComponent<Canvas>();
};

}  // namespace

QZ_BENCHMARK(FlowLayoutScales) {
    Flows flows;
    const Ref<FlowLayoutGroup> fewer = flows.Make(500);
    const Ref<FlowLayoutGroup> more = flows.Make(5000);
    // The two are timed in turn, so that both meet the machine's changing speed alike; each keeps its fastest.
    double small = std::numeric_limits<double>::infinity();
    double large = small;
    for (int round = 0; round < 100; ++round) {
        small = std::min(small, Flows::Seconds(fewer));
        large = std::min(large, Flows::Seconds(more));
    }
    Note("flow layout of 500 children", small * 1e3, "ms");
    // Linear growth would give 10 and quadratic growth 100, so 12 leaves a fifth for noise.
    AtMost("flow layout of 5,000 children against 500", large / small, 12, "times");
}

}  // namespace qz::bench
