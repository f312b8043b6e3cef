#include "bench/Bars.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Sandbox.h"

namespace qz::bench {
namespace {

using namespace engine;

constexpr int kUpdating = 10'000;
constexpr int kFrames = 200;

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

    for (int i = 0; i < 100'000; ++i) GameObject::Create()->AddComponent<Script>();
    AtMost("added by 100,000 objects without callbacks", (frameSeconds() / frame - 1) * 100, 5, "%");

    for (int i = 0; i < 100; ++i) tickers[i]->StartCoroutine(tickers[i]->Idle());
    AtMost("allocations in 100 steady frames, with routines", CountAllocations([&] { sandbox.Step(100); }), 0, "");
}

}  // namespace
}  // namespace qz::bench
