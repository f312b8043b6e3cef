// The player stopped by SIGTERM or SIGINT at moments spread over its start-up and over the download of an update:
// each time it must be gone within a second (stretched under the sanitizers, whose builds run slower), in good order
// (a sanitizer's report would change its exit code), and leave nothing that keeps the next start from reaching the
// login stage. The second is the player's own: the time its main thread spent ready to run while other work held every
// processor is taken off, so that a busy machine does not fail it, while a wait of its own still counts in full.

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "tests/support/WallTime.h"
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

/// The release, and one moment to stop the player at: each is a test of its own, so that they run side by side.
class Quitting : public ReleasedUpdate, public testing::WithParamInterface<Moment> {
protected:
    /// Sends the signal at the moment and gives the seconds until the player was gone, less those that it waited for
    /// a processor; expects it to have quit in good order, unless the signal came while the process was still being
    /// loaded, before the player had said anything.
    double StopAtTheMoment(ChildProcess& player) {
        std::this_thread::sleep_for(std::chrono::duration<double>(GetParam().seconds));
        const bool hasBegun = !player.Output().empty();
        const double queuedBefore = player.QueuedSeconds();
        const Clock::time_point sent = Clock::now();
        player.Signal(GetParam().signal);
        const int exitCode = player.Wait(30);
        const double seconds = std::chrono::duration<double>(Clock::now() - sent).count();
        const double queued = player.QueuedSeconds() - queuedBefore;
        if (hasBegun || exitCode != 128 + GetParam().signal) EXPECT_EQ(exitCode, 0) << player.Output();
        std::cout << "stopped in " << seconds << " s, " << queued << " s of them waiting for a processor\n"
                  << std::flush;
        return seconds - queued;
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

class QuittingStartUp : public Quitting {};

TEST_P(QuittingStartUp, EndsWithinASecondAndTheNextStartReachesTheLoginStage) {
    // The second version's package has nothing to update, so this is start-up alone: loading, configuration, the
    // version check, the game's code and the login stage.
    const auto player = Launch(v2, 60);
    EXPECT_LT(StopAtTheMoment(*player), WallSeconds(kMostSeconds));
    const PlayerRun next = Play(v2);
    EXPECT_EQ(next.exitCode, 0) << next.output;
}

INSTANTIATE_TEST_SUITE_P(Moments, QuittingStartUp,
                         testing::Values(Moment{0, SIGTERM}, Moment{0.05, SIGINT}, Moment{0.1, SIGTERM},
                                         Moment{0.2, SIGINT}, Moment{0.35, SIGTERM}, Moment{0.5, SIGINT},
                                         Moment{0.8, SIGTERM}, Moment{1.2, SIGINT}, Moment{2, SIGTERM},
                                         Moment{3, SIGINT}));

/// The same, with the CDN slowed so that the update's package takes seconds to arrive; the moment counts from the
/// CDN's first answer for it.
class QuittingADownload : public Quitting {
protected:
    void SetUp() override {
        cdnRate = 256 * 1024;
        Quitting::SetUp();
    }
};

TEST_P(QuittingADownload, EndsWithinASecondAndTheNextStartInstallsTheWholeUpdate) {
    const auto player = Launch(v1, 60);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(60);
    while (PackageRequests() == 0 && player->IsRunning() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GT(PackageRequests(), 0) << player->Output();
    EXPECT_LT(StopAtTheMoment(*player), WallSeconds(kMostSeconds));
    // The next start goes on from what the first left, and ends on the new version byte for byte.
    const PlayerRun next = Play(v1);
    EXPECT_EQ(next.exitCode, 0) << next.output;
    ExpectInstalled(v1, v2);
}

INSTANTIATE_TEST_SUITE_P(Moments, QuittingADownload,
                         testing::Values(Moment{0, SIGTERM}, Moment{0.1, SIGINT}, Moment{0.3, SIGTERM},
                                         Moment{0.7, SIGINT}, Moment{1.2, SIGTERM}, Moment{2, SIGINT}));

}  // namespace
}  // namespace qz::test
