#include <list>

#include "bench/Bars.h"
#include "frame/assets/bundles/QZAssetDatabase.h"
#include "runtime/text/Format.h"

namespace qz::bench {
namespace {

constexpr int kAssetsPerBundle = 25;

/// Each result is kept, so that every run takes fresh memory, as start-up does. Otherwise only the small catalogue
/// would find its pages warm: the allocator gives those of the large one back to the system.
double SecondsToParse(int bundles, std::list<QZAssetDatabase>& kept) {
    std::string text = "Version=1000000\nName=1.0.0\n";
    for (int bundle = 0; bundle < bundles; ++bundle) {
        text += Format("assets/allres/games/module{0}/ui.vessel3d|{1}|{0:D32}\n", bundle, 3'000'000'000 + bundle);
        for (int asset = 0; asset < kAssetsPerBundle; ++asset) {
            text += Format("{0}symbol_background_{1},{2}", asset == 0 ? "" : "|", asset, 1024 * asset);
        }
        text += '\n';
    }
    return BestSeconds(5, [&] { kept.emplace_back().Load(text); });
}

QZ_BENCHMARK(CatalogueParsing) {
    std::list<QZAssetDatabase> kept;
    const double usual = SecondsToParse(2000, kept);
    AtMost("catalogue of 2,000 bundles and 50,000 assets", usual * 1e3, 100, "ms");
    AtMost("ten times as many", SecondsToParse(20'000, kept) / usual, 12, "times as long");
}

}  // namespace
}  // namespace qz::bench
