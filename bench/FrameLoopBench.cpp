#include "bench/Bars.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Sandbox.h"

namespace qz::bench {
namespace {

using namespace engine;

constexpr int kUpdating = 10'000;
constexpr int kFrames = 200;
constexpr int kSettlingFrames = 5'000;

class Ticker : public Script {
public:
    void Update() override { ++ticks_; }
    Routine Idle() {
        while (true) co_yield NextFrame();
    }

private:
    int ticks_ = 0;
};

QZ_BENCHMARK(FrameLoopOverhead) {
    test::Sandbox sandbox;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < kUpdating; ++i) tickers.push_back(GameObject::Create()->AddComponent<Ticker>().Get());
    const auto frameSeconds = [&] { return BestSeconds(kFrames, [&] { sandbox.Step(); }); };

    const double plain = BestSeconds(kFrames, [&] {
        benchmark::DoNotOptimize(tickers);
        for (Ticker* ticker : tickers) ticker->Update();
    });
    const double frame = frameSeconds();
    Note("plain loop of 10,000 virtual calls", plain * 1e6, "us");
    AtMost("frame over 10,000 updating components, against that loop", frame / plain, 3, "times");

    // Two windows of the same loop differ by several per cent on a shared machine, and for a tenth of a second after
    // 100,000 objects have been made the same frame runs slower with the same instructions, so frames without and
    // with the idle objects are measured in turns, each after the frames have settled, and the middle ratio is taken.
    std::vector<double> ratios;
    for (int round = 0; round < 5; ++round) {
        sandbox.Step(kSettlingFrames);
        const double without = frameSeconds();
        std::vector<Ref<GameObject>> idle;
        for (int i = 0; i < 100'000; ++i) {
            idle.push_back(GameObject::Create());
            idle.back()->AddComponent<Script>();
        }
        if (round == 0) {
            sandbox.Step();
            Note("the same in the first frames after they were made", (frameSeconds() / without - 1) * 100, "%");
        }
        sandbox.Step(kSettlingFrames);
        ratios.push_back(frameSeconds() / without);
        for (const Ref<GameObject>& object : idle) DestroyImmediate(object);
    }
    std::ranges::sort(ratios);
    AtMost("added by 100,000 objects without callbacks", (ratios[ratios.size() / 2] - 1) * 100, 5, "%");

    for (int i = 0; i < 100; ++i) tickers[i]->StartCoroutine(tickers[i]->Idle());
    AtMost("allocations in 100 steady frames, with routines", CountAllocations([&] { sandbox.Step(100); }), 0, "");
}

}  // namespace
}  // namespace qz::bench
