/*
 * Combines the answers of all enabled layout elements on an object, voting on the minimum,
 * preferred and flexible size separately.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/UIBehaviour.h"

namespace qz::engine {
namespace {

/// The best of the answers so far.
struct Vote {
    void Cast(float answer, int priority) {
        // Pairs compare by priority first, then by value: 20 at priority 1 beats 50 at priority 0.
        // A negative answer is dropped whatever its priority, and with no votes the result is 0.
        if (answer >= 0) best = std::max(best, {priority, answer});
    }
    float Result() const { return best.second; }

    std::pair<int, float> best{std::numeric_limits<int>::min(), 0};
};

}  // namespace

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    if (axis != 0 && axis != 1) throw ArgumentOutOfRangeException("axis");
    Vote min, preferred, flexible;
    ForEachEnabled<ILayoutElement>(rect, [&](ILayoutElement& element) {
        const LayoutSizes sizes = element.GetLayoutSizes(axis);
        const int priority = element.LayoutPriority();
        min.Cast(sizes.min, priority);
        preferred.Cast(sizes.preferred, priority);
        flexible.Cast(sizes.flexible, priority);
    });
    return {min.Result(), std::max(min.Result(), preferred.Result()), flexible.Result()};
}

}  // namespace qz::engine
