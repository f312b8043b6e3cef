#include <chrono>

#include "bench/Bars.h"
#include "runtime/Exception.h"
#include "tests/support/SampleRelease.h"

namespace qz::bench {
namespace {

/// What the start-up waits for in any case: the company logo's 0.5 s, then the launcher's 0.5 s before it shows the
/// loading stage.
constexpr double kFixedWaits = 0.5 + 0.5;

}  // namespace

QZ_BENCHMARK(StartWithoutUpdate) {
    test::SampleRelease release;
    release.Start();
    const std::string v1 = release.Pack("v1", "1.0.0");
    release.Release({v1, release.Pack("v2", "1.0.1")});
    // The first start updates; those after it have nothing to do.
    if (release.Play(v1).exitCode != 0) throw Exception("The first start did not reach the login stage");
    test::PlayerRun run;
    const double seconds = BestSeconds(5, [&] {
        run = release.Play(v1);
        if (run.exitCode != 0) throw Exception("A start did not reach the login stage:\n" + run.output);
    });
    Note("the fixed waits of the splash and the launcher", kFixedWaits, "s");
    AtMost("from the player's start to its exit once the login stage has been drawn, beyond the fixed waits",
           seconds - kFixedWaits, 0.5, "s");
}

}  // namespace qz::bench
