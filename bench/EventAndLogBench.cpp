/*
 * Measures two services of the framework against plain counterparts: triggering an event against a
 * linear search of the same registrations, and logging against direct writes of a line each. The
 * log figure is taken from the lines found in the file, not from the number of calls made.
 */
#include <algorithm>
#include <cstdio>

#include "bench/Bars.h"
#include "engine/scene/GameObject.h"
#include "frame/core/app/QZApplication.h"
#include "frame/core/event/EventCenter.h"
#include "frame/core/log/Log.h"
#include "frame/core/log/LogStorage.h"
#include "runtime/io/File.h"
#include "tests/support/TempFolder.h"

namespace qz::bench {
namespace {

QZ_BENCHMARK(EventDispatch) {
    constexpr int kOwners = 1000;
    int calls = 0;
    const EventNotifyCallback listener = [&](const EventListArgs&) { ++calls; };
    std::vector<std::pair<std::string, EventNotifyCallback>> plainList;
    for (int i = 0; i < kOwners; ++i) {
        const auto owner = New<Object>();
        for (int k = 0; k < 3; ++k) {
            // Owners 0, 100 and so on to 900 each register the searched name once, which makes 10
            // of the 3,000 registrations. The rest share 300 other names.
            const std::string name =
                i % 100 == 0 && k == 0 ? "PlayerGoldChanged" : Format("SomeOtherEvent{0:D3}", (i + k) % 300);
            EventCenter::instance().listen(name, listener, owner);
            plainList.emplace_back(name, listener);
        }
    }

    // Compares every stored name, so its cost grows with all registrations and not just with the
    // matching ones.
    const double plain = BestSeconds(2000, [&] {
        const auto args = EventListArgs::NewInstance({42});
        for (const auto& [name, callback] : plainList) {
            if (name == "PlayerGoldChanged") callback(args);
        }
    });
    const double trigger = BestSeconds(2000, [] { EventCenter::Trigger("PlayerGoldChanged", 42); });
    Note("plain search of the same 3,000 registrations", plain * 1e6, "us");
    AtMost("trigger with 10 listeners among 1,000 owners", trigger * 1e6, 50, "us");
}

QZ_BENCHMARK(LogLines) {
    constexpr int kLines = 50'000;
    const test::TempFolder folder;
    LogStorage::SetLogFileName(folder / "log/");
    engine::GameObject::Create()->AddComponent<QZApplication>();
    // The platform log is part of the cost, but not what is to be read here.
    if (!std::freopen("/dev/null", "w", stderr)) throw IOException("Cannot silence the platform log");

    File file(folder / "plain", File::Mode::Append);
    const std::string line = std::string(90, 'x') + "\n";
    const double plain = BestSeconds(3, [&] {
        for (int i = 0; i < kLines; ++i) file.Write(AsBytes(line));
    });
    const double logged = BestSeconds(3, [] {
        for (int i = 0; i < kLines; ++i) Log::LogFile("[Downloader] fragment {0} of the package has arrived", i);
    });
    Note("plain writes of a line each", kLines / plain, "lines/s");
    // The three runs append to one file, so its lines are divided by 3, which must match the run
    // count above. With 150,000 lines found, 50,000 count for a run, and the bar then allows one
    // second for the fastest. Lines that are not in the file by now lower the figure.
    const auto written = std::ranges::count(ReadFile(LogStorage::CurrentFilePath()), '\n') / 3.0;
    AtLeast("log lines that reach the file", written / logged, 50'000, "lines/s");
}

}  // namespace
}  // namespace qz::bench
