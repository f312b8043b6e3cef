/*
 * Times a sandbox frame that drives 10,000 ease actions against a bare loop that computes the same
 * ease and writes to the same transforms. The bare loop runs first and keeps its own elapsed time,
 * so the two share only the objects. The step that is timed is then run once more to count its
 * allocations.
 */
#include "bench/Bars.h"
#include "frame/action/Actions.h"
#include "frame/action/ease/CCEaseMath.h"
#include "frame/action/scheduler/QZActionBehaviour.h"
#include "tests/support/Sandbox.h"

namespace qz::bench {
namespace {

QZ_BENCHMARK(EasedMoves) {
    constexpr int kCount = 10'000;
    constexpr float kSeconds = 100;
    test::Sandbox sandbox;
    engine::GameObject::Create()->AddComponent<QZActionBehaviour>();

    struct Mover {
        engine::Transform* transform;
        float elapsed;
    };
    std::vector<Mover> movers;
    for (int i = 0; i < kCount; ++i) {
        const auto object = engine::GameObject::Create();
        const auto node = New<CCNode>();
        node->CombineGameObject(object);
        node->RunAction(New<CCEaseSineInOut>(New<CCMoveBy>(kSeconds, CCPoint(100, 50))));
        movers.push_back({object->GetTransform().Get(), 0});
    }
    const double plain = BestSeconds(100, [&] {
        for (Mover& mover : movers) {
            // Each run adds 0.02 s, so 100 runs reach 2 s of the 100 and the ease is never asked
            // for a value past 1.
            const float t = CCEaseMath::SineInOut((mover.elapsed += 0.02f) / kSeconds);
            mover.transform->SetLocalPosition({100 * t, 50 * t, 0});
        }
    });
    const Action frame = [&] { sandbox.Step(); };
    const double eased = BestSeconds(100, frame);
    Note("plain loop with the same ease and transforms", plain * 1000, "ms");
    AtMost("a frame of 10,000 eased moves", eased * 1000, 1, "ms");
    AtMost("that frame against the plain loop", eased / plain, 3, "times");
    AtMost("allocations in that frame", CountAllocations(frame), 0, "");
}

}  // namespace
}  // namespace qz::bench
