// The player stopped by SIGTERM or SIGINT at moments spread over its start-up and over the download of an update:
// each time it must be gone within a second, in good order (a sanitizer's report would change its exit code), and
// leave nothing that keeps the next start from reaching the login stage.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <thread>

#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "tests/system/PlayedRelease.h"

namespace qz::test {
namespace {

using Clock = std::chrono::steady_clock;

/// A moment to stop the player at, in seconds after its start or after the CDN began to send the package, and
/// the signal that stops it.
struct Moment {
    double seconds;
    int signal;
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << (moment.signal == SIGINT ? "SIGINT" : "SIGTERM") << " at " << moment.seconds << " s";
}

class Quitting : public ReleasedUpdate {
protected:
    /// Sends the signal and gives the seconds until the player was gone; expects it to have quit in good order, unless
    /// the signal came while the process was still being loaded, before the player had begun and said anything.
    double StopWith(ChildProcess& player, int signal) {
        const bool hasBegun = !player.Output().empty();
        const Clock::time_point sent = Clock::now();
        player.Signal(signal);
        const int exitCode = player.Wait(30);
        const double seconds = std::chrono::duration<double>(Clock::now() - sent).count();
        if (hasBegun || exitCode != 128 + signal) EXPECT_EQ(exitCode, 0) << player.Output();
        std::cout << "stopped in " << seconds << " s\n" << std::flush;
        return seconds;
    }

    /// How many times the CDN has been asked for a package so far.
    int PackageRequests() const {
        int count = 0;
        for (const std::string& line : SplitLines(server->Output()))
            count += line.starts_with("cdn GET ") && line.ends_with(".zip");
        return count;
    }
};

constexpr double kMostSeconds = 1;

TEST_F(Quitting, AtAnyMomentOfStartUpEndsWithinASecondAndTheNextStartReachesTheLoginStage) {
    // The second version's package has nothing to update, so this is start-up alone: loading, configuration, the
    // version check, the game's code and the login stage.
    for (const Moment moment : {Moment{0, SIGTERM},
                                {0.02, SIGINT},
                                {0.05, SIGTERM},
                                {0.1, SIGINT},
                                {0.2, SIGTERM},
                                {0.35, SIGINT},
                                {0.5, SIGTERM},
                                {0.8, SIGINT},
                                {1.2, SIGTERM},
                                {2, SIGINT}}) {
        SCOPED_TRACE(testing::PrintToString(moment));
        const auto player = Launch(v2, 60);
        std::this_thread::sleep_for(std::chrono::duration<double>(moment.seconds));
        EXPECT_LT(StopWith(*player, moment.signal), kMostSeconds);
        const PlayerRun next = Play(v2);
        EXPECT_EQ(next.exitCode, 0) << next.output;
    }
}

/// The same, with the CDN slowed so that the update's package takes seconds to arrive.
class QuittingADownload : public Quitting {
protected:
    void SetUp() override {
        cdnRate = 64 * 1024;
        Quitting::SetUp();
    }
};

TEST_F(QuittingADownload, EndsWithinASecondAndTheNextStartInstallsTheWholeUpdate) {
    for (const Moment moment :
         {Moment{0, SIGTERM}, {0.1, SIGINT}, {0.3, SIGTERM}, {0.7, SIGINT}, {1.2, SIGTERM}, {2, SIGINT}}) {
        SCOPED_TRACE(testing::PrintToString(moment));
        std::filesystem::remove_all(data);
        const int before = PackageRequests();
        const auto player = Launch(v1, 60);
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(30);
        while (PackageRequests() == before && player->IsRunning() && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_GT(PackageRequests(), before) << player->Output();
        std::this_thread::sleep_for(std::chrono::duration<double>(moment.seconds));
        EXPECT_LT(StopWith(*player, moment.signal), kMostSeconds);
        // The next start goes on from what the first left, and ends on the new version byte for byte.
        const PlayerRun next = Play(v1);
        EXPECT_EQ(next.exitCode, 0) << next.output;
        ExpectInstalled(v1, v2);
    }
}

}  // namespace
}  // namespace qz::test
