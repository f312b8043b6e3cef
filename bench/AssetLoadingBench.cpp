/*
 * Measures how fast small text assets arrive through the framework, and whether asking for one
 * that is already loaded gets slower as more are loaded. Both benchmarks start the framework on
 * generated content, which has to be complete before the start.
 */
#include <chrono>
#include <thread>

#include "bench/Bars.h"
#include "frame/assets/resource/ResourceUtil.h"
#include "runtime/text/Format.h"
#include "tests/support/FrameworkTest.h"

namespace qz::bench {
namespace {

using engine::TextAsset;

constexpr int kBundles = 50;

// Spreads the assets over the bundles in turn: asset 123 becomes Pack23/Text123.txt, as 123 % 50
// is 23.
std::string PathOf(int asset) {
    return Format("Pack{0}/Text{1}.txt", asset % kBundles, asset);
}

void StartWithTexts(test::Sandbox& sandbox, int count) {
    test::TestContent content;
    for (int i = 0; i < count; ++i) content.Add(PathOf(i), std::string(1000, 'x'));
    if (!test::StartFramework(sandbox, content)) throw Exception("The framework did not start");
}

}  // namespace

QZ_BENCHMARK(AssetsArrive) {
    constexpr int kAssets = 1000;
    test::Sandbox sandbox;
    StartWithTexts(sandbox, kAssets);
    int arrived = 0;
    // A null asset is not counted, so a failed load leaves `arrived` short and the loop below ends
    // at 1,000 frames, far over its bar.
    const SimpleAssetCallback<TextAsset> count = [&](const auto& asset) { arrived += asset != nullptr; };
    // Timed once only, since a second run would ask again and count each asset twice.
    const double asking = BestSeconds(1, [&] {
        for (int i = 0; i < kAssets; ++i) ResourceUtil::LoadAsset(PathOf(i), count);
    });

    int frames = 0;
    double longest = 0;
    for (; arrived < kAssets && frames < 1000; ++frames) {
        // The deadline is taken before the step, so the step's own time is part of the frame.
        // After a step longer than 16.667 ms the sleep returns at once.
        const auto nextFrame = std::chrono::steady_clock::now() + std::chrono::microseconds(16667);
        longest = std::max(longest, BestSeconds(1, [&] { sandbox.Step(); }));
        std::this_thread::sleep_until(nextFrame);
    }
    AtMost("1,000 small assets from 50 bundles, at 60 frames a second", frames, 90, "frames");
    AtMost("the longest of those frames", longest * 1e3, 8, "ms");
    AtMost("asking for them all in one frame", asking * 1e3, 8, "ms");
}

QZ_BENCHMARK(AskingForALoadedAsset) {
    constexpr int kAsks = 100000;
    test::Sandbox sandbox;
    StartWithTexts(sandbox, 10000);
    IAssetService& service = *Services::GetAssetService();
    std::vector<std::shared_ptr<LoadedAsset>> loaded;
    const auto nanosecondsWith = [&](int count) {
        // Only tops the list up: the call with 10,000 keeps the first 100 and loads 9,900 more.
        for (int i = CountOf(loaded); i < count; ++i)
            loaded.push_back(ResourceUtil::LoadAssetToReleaseListSync<TextAsset>(PathOf(i), nullptr));
        // Each in turn, so that every one has left the cache since it was last asked for.
        const double seconds = BestSeconds(5, [&] {
            for (int i = 0; i < kAsks; ++i)
                service.LoadAsset<TextAsset>(loaded[i % count]->BundlePath, loaded[i % count]->AssetName);
        });
        return seconds * 1e9 / kAsks;
    };
    const double few = nanosecondsWith(100);
    const double many = nanosecondsWith(10000);
    Note("asking for a loaded asset among 100", few, "ns");
    Note("among 10,000", many, "ns");
    AtMost("their ratio", many / few, 1.5, "times");
}

}  // namespace qz::bench
