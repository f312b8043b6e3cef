// The player is disturbed at the n-th file-changing call of an installation, killed there or refused that call for
// want of space, for a spread of n (QZ_FAULT_POINTS: how many, or "all"; QZ_FAULT_SHARD "i/m" takes every m-th
// from the i-th). Whatever the disturbed run left, its version files claim nothing that is not on the disk, and the
// next start, left alone, ends on the new version at the login stage.

#include <cstdlib>

#include "runtime/io/File.h"
#include "runtime/text/Format.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Text.h"
#include "tests/system/PlayedRelease.h"

namespace qz::test {
namespace {

/// A group patch is installed over the group of the first version, which the player has from its package.
enum class Installation { Incremental, Full, Group, GroupPatch };
enum class Fault { Kill, NoSpace };

struct Disturbance {
    Installation installation;
    Fault fault;
    const char* name;
};

void PrintTo(const Disturbance& disturbance, std::ostream* stream) {
    *stream << disturbance.name;
}

constexpr const char* kFaults = QZ_BINARY_DIR "/modules/file-faults.so";
constexpr const char* kRepairMarker = "ResourcesDownloadAgain";
constexpr const char* kSun = "Assets/Game/Extras/Sun.png";
constexpr const char* kGroupBundle = "AssetBundles/Android/assets/game/extras.vessel3d";
constexpr const char* kGroupVersionFile = "Extras.txt";
constexpr const char* kGroupPatchList = "extrasdiff.txt";
constexpr const char* kArrived = "[LoginView] showing the optional group Extras";
constexpr const char* kNotArrived = "[LoginView] the optional group Extras did not arrive";
/// Long enough for an undisturbed update under the sanitizers.
constexpr double kPlaySeconds = 60;
constexpr int kSampledPoints = 3;
constexpr int kTickMicroseconds = 100'000;
/// Silence that tells that a player waits for its user.
constexpr int kSettledTicks = 30;

/// The calls to disturb, of those from 1 to `count`.
std::vector<long> PointsOf(long count) {
    const char* wanted = std::getenv("QZ_FAULT_POINTS");
    std::vector<long> points;
    if (wanted && std::string_view(wanted) == "all") {
        for (long n = 1; n <= count; ++n) points.push_back(n);
    } else {
        // Evenly spread, the first and the last among them.
        const long sampled = std::min<long>(wanted ? Parse<int>(wanted) : kSampledPoints, count);
        for (long i = 0; i < sampled; ++i) points.push_back(sampled == 1 ? count : 1 + i * (count - 1) / (sampled - 1));
    }
    if (const char* shard = std::getenv("QZ_FAULT_SHARD")) {
        const std::vector<std::string> parts = Split(shard, "/");
        const long index = Parse<int>(parts.at(0));
        const long shards = Parse<int>(parts.at(1));
        std::erase_if(points, [&](long n) { return (n - 1) % shards != index; });
    }
    return points;
}

bool Holds(const std::string& output, std::string_view text) {
    return output.find(text) != std::string::npos;
}

/// The tail of a run's output, where its end is told.
std::string TailOf(const std::string& output) {
    const std::vector<std::string> lines = SplitLines(output);
    std::string tail;
    for (std::size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i) tail += lines[i] + "\n";
    return tail;
}

std::string DisturbanceIn(const std::string& output) {
    const std::size_t at = output.find("[FileFaults]");
    return at == std::string::npos ? "not reached" : SplitLines(output.substr(at)).at(0);
}

class UpdateFaults : public PlayedRelease, public testing::WithParamInterface<Disturbance> {
protected:
    bool IsGroup() const { return installation_ == Installation::Group || installation_ == Installation::GroupPatch; }

    /// Packs and releases the first two versions, the second as only a full package, or with its sun as the optional
    /// group "Extras" when `installation` asks for it. A group patch is installed with a third version, whose sun
    /// differs from the second's in its last row, over a player that has the second with its group.
    void Prepare(Installation installation) {
        installation_ = installation;
        std::map<std::string, Bytes> extra;
        std::vector<std::string> arguments;
        if (IsGroup()) {
            RunProgram({"/usr/bin/python3", QZ_SOURCE_DIR "/sample/art/sun.py", state / "Sun.png"});
            extra[kSun] = ReadFile(state / "Sun.png");
            arguments = {"--group", std::string("Extras=") + kGroupBundle};
        }
        v1 = Pack("v1", "1.0.0");
        before_ = {"1.0.0", v1};
        if (installation == Installation::GroupPatch) {
            RunProgram({"/usr/bin/python3", "-c",
                        "import sys; sys.path.insert(0, sys.argv[1]); import sun\n"
                        "rows = list(sun.pixel_rows()); rows[-1] = b'\\0' + b'\\xff\\0\\0\\xff' * sun.SIDE\n"
                        "sun.write_png(sys.argv[2], sun.SIDE, sun.SIDE, 6, iter(rows))",
                        QZ_SOURCE_DIR "/sample/art", state / "EarlierSun.png"});
            v2 = Pack("v2", "1.0.1", {{kSun, ReadFile(state / "EarlierSun.png")}});
            SeedWithTheGroup(arguments);
            before_ = {"1.0.1", v2};
            v2 = Pack("v2", "1.0.2", extra);
            arguments.push_back(v1);
        } else {
            v2 = Pack("v2", "1.0.1", extra);
        }
        after_ = {installation == Installation::GroupPatch ? "1.0.2" : "1.0.1", v2};
        arguments.insert(arguments.end(), {before_.release, v2});
        Release(arguments);
        if (installation == Installation::Full) {
            Json record = Record();
            record.Set("patchVersions", Json::Object());
            SetRecord(record);
        }
        if (installation == Installation::GroupPatch) {
            const std::vector<Json> patches = Record()["addBundles"]["patch"][before_.name].Items();
            ASSERT_EQ(patches.size(), 1u) << "the release holds no patch of the group";
            ASSERT_THAT(EntriesOf(cdn + "/" + patches[0]["downloadUrl"].AsText()),
                        testing::Contains(testing::Key(kGroupPatchList)));
        }
    }

    /// Releases what has been packed after the first version, and keeps the data folder of a player that has
    /// installed it with its group, to start each disturbed run from.
    void SeedWithTheGroup(std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {v1, v2});
        Release(arguments);
        RemoveFolder(data);
        const auto player = Launch(v1, kPlaySeconds);
        ASSERT_TRUE(player->WaitForOutput(kArrived, kPlaySeconds)) << TailOf(player->Output());
        Stop(*player);
        seed_ = state / "seed";
        RunProgram({"cp", "-a", data, seed_});
    }

    std::string CacheFolder() const { return data + "/files/qzclient/ResUpdateCache/"; }

    /// Counting begins with the package's download, so that the points are the installation's own.
    std::vector<std::string> Environment(const std::string& countFile, long at, Fault fault) const {
        const std::string package = installation_ == Installation::Incremental ? "inc_resource.zip"
                                    : installation_ == Installation::Full      ? "full_resource.zip"
                                    : installation_ == Installation::Group     ? "add_full_Extras.zip"
                                                                               : "add_patch_Extras.zip";
        std::vector<std::string> environment{std::string("LD_PRELOAD=") + kFaults, "QZ_FAULT_ROOT=" + data,
                                             "QZ_FAULT_IGNORE=" + data + "/files/qzclient/log",
                                             "QZ_FAULT_FROM=" + CacheFolder() + package,
                                             "QZ_FAULT_COUNT_FILE=" + countFile};
        if (at > 0) {
            environment.push_back("QZ_FAULT_AT=" + std::to_string(at));
            environment.push_back(std::string("QZ_FAULT_KIND=") + (fault == Fault::Kill ? "kill" : "nospace"));
        }
        return environment;
    }

    /// Plays from a fresh data folder until the player ends, by itself or killed, or the group has arrived or not,
    /// or the player has been silent for a while after a call failed, as it is at a dialog; gives its output.
    std::string PlayOnce(long at, Fault fault, const std::string& countFile) {
        RemoveFolder(data);
        if (!seed_.empty()) RunProgram({"cp", "-a", seed_, data});
        const bool isGroup = IsGroup();
        const auto player = Launch(v1, kPlaySeconds, {}, Environment(countFile, at, fault), !isGroup);
        std::size_t heard = 0;
        int silentTicks = 0;
        while (player->IsRunning()) {
            const std::string output = player->Output();
            if (isGroup && (Holds(output, kArrived) || Holds(output, kNotArrived))) break;
            silentTicks = output.size() == heard ? silentTicks + 1 : 0;
            heard = output.size();
            // A killed player may take a while to go when the disk is busy; only a starved one waits for its user.
            if (fault == Fault::NoSpace && Holds(output, "[FileFaults]") && silentTicks >= kSettledTicks) break;
            usleep(kTickMicroseconds);
        }
        if (player->IsRunning() && !Holds(player->Output(), "[FileFaults] killed")) return Stop(*player).output;
        player->Wait();
        return player->Output();
    }

    /// The calls that an undisturbed installation makes.
    long CountCalls() {
        const std::string countFile = state / "calls";
        const std::string output = PlayOnce(0, Fault::Kill, countFile);
        const long count = FileExists(countFile) ? Parse<int>(Trim(ReadTextFile(countFile))) : 0;
        EXPECT_GT(count, 0) << TailOf(output);
        EXPECT_THAT(Differences(v1, after_.release, Unclaimed()), testing::IsEmpty()) << TailOf(output);
        return count;
    }

    /// What the main version file's claim leaves out: the group, which has a version file of its own.
    std::set<std::string> Unclaimed() const {
        if (!IsGroup()) return {};
        return {kGroupBundle, kGroupVersionFile};
    }

    /// Each version file claims a version whose files are all there, or the repair marker asks for them anew. A
    /// temporary file that a killed write left is not read, and is replaced when the file is written again.
    std::vector<std::string> BrokenClaims() const {
        std::vector<std::string> broken;
        const std::string root = AssetRoot();
        std::set<std::string> unclaimed = Unclaimed();
        // So are the group's work files while it is patched, which lie beside the files that it claims.
        if (installation_ == Installation::GroupPatch) {
            unclaimed.insert(
                {kGroupPatchList, std::string(kGroupBundle) + "_diff", std::string(kGroupBundle) + "_new"});
        }
        if (FolderExists(root)) {
            for (const std::string& file : ListFiles(root, Listing::Recursive)) {
                if (file.ends_with(AtomicFile::kTemporaryEnding)) unclaimed.insert(file.substr(root.size()));
            }
        }
        if (!FileExists(root + kRepairMarker)) {
            const bool isNew = FileExists(root + "Resource.ini_") &&
                               ReadTextFile(root + "Resource.ini_").starts_with(FirstLineOf(after_.release) + "\n");
            const Version& claimed = isNew ? after_ : before_;
            for (const std::string& difference : Differences(v1, claimed.release, unclaimed))
                broken.push_back("as " + claimed.name + ": " + difference);
        }
        if (IsGroup() && FileExists(root + kGroupVersionFile)) {
            const std::string claimed = ReadTextFile(root + kGroupVersionFile);
            const Version* version = claimed == after_.name                                                 ? &after_
                                     : claimed == before_.name && installation_ == Installation::GroupPatch ? &before_
                                                                                                            : nullptr;
            if (!version) {
                broken.push_back("Extras.txt claims another version");
            } else if (!FileExists(root + kGroupBundle) ||
                       ReadFile(root + kGroupBundle) != ReadFile(version->release + "/" + kGroupBundle)) {
                broken.push_back("Extras.txt claims " + claimed + " over another group bundle");
            }
        }
        return broken;
    }

    /// After an undisturbed start: the new version, and for the group its bundle and version file.
    std::vector<std::string> Unfinished(const std::string& output, bool reachedLogin) const {
        std::vector<std::string> unfinished = Differences(
            v1, after_.release, IsGroup() ? std::set<std::string>{kGroupVersionFile} : std::set<std::string>{});
        if (!reachedLogin) unfinished.insert(unfinished.begin(), "the login stage was not reached");
        if (IsGroup()) {
            const std::string versionFile = AssetRoot() + kGroupVersionFile;
            if (!FileExists(versionFile) || ReadTextFile(versionFile) != after_.name)
                unfinished.push_back("Extras.txt does not claim " + after_.name);
            if (!Holds(output, kArrived)) unfinished.push_back("the group was not shown");
        }
        return unfinished;
    }

    /// One start disturbed at call `at`, then one left alone; false, with the reasons added as failures, when the
    /// claims or the end were wrong.
    bool Survives(long at, Fault fault) {
        const std::string disturbed = PlayOnce(at, fault, state / "calls-disturbed");
        const std::vector<std::string> broken = BrokenClaims();

        bool reachedLogin = false;
        std::string output;
        if (IsGroup()) {
            const auto player = Launch(v1, kPlaySeconds);
            reachedLogin = player->WaitForOutput(kArrived, kPlaySeconds);
            output = Stop(*player).output;
        } else {
            const PlayerRun run = Play(v1, kPlaySeconds);
            reachedLogin = run.exitCode == 0;
            output = run.output;
        }
        const std::vector<std::string> unfinished = Unfinished(output, reachedLogin);
        if (broken.empty() && unfinished.empty()) return true;

        std::string report = Format("{0} ({1})\n", DisturbanceIn(disturbed), fault == Fault::Kill ? "kill" : "nospace");
        for (const std::string& line : broken) report += "  after it: " + line + "\n";
        for (const std::string& line : unfinished) report += "  after the next start: " + line + "\n";
        ADD_FAILURE() << report << "--- the disturbed run ended:\n"
                      << TailOf(disturbed) << "--- the next start ended:\n"
                      << TailOf(output);
        return false;
    }

    void ExpectSurvived(Installation installation, Fault fault) {
        Prepare(installation);
        if (HasFatalFailure()) return;
        const long count = CountCalls();
        const std::vector<long> points = PointsOf(count);
        long failures = 0;
        for (const long at : points) failures += Survives(at, fault) ? 0 : 1;
        const char* names[] = {"incremental", "full", "group", "group-patch"};
        std::printf("[UpdateFaults] %s %s: %ld calls, %zu points, %ld failures\n",
                    names[static_cast<int>(installation)], fault == Fault::Kill ? "kill" : "nospace", count,
                    points.size(), failures);
    }

    /// The application package, and the release that is installed.
    std::string v1;
    std::string v2;

private:
    struct Version {
        std::string name;
        std::string release;
    };

    static std::string FirstLineOf(const std::string& release) {
        return SplitLines(ReadTextFile(release + "/Resource.ini")).at(0);
    }

    Installation installation_ = Installation::Incremental;
    /// The version before the installation and after it.
    Version before_{"1.0.0", ""};
    Version after_;
    /// The data folder that each run starts from, when not an empty one.
    std::string seed_;
};

TEST_P(UpdateFaults, LeaveTrueVersionFilesAndTheNextStartEndsOnTheNewVersion) {
    ExpectSurvived(GetParam().installation, GetParam().fault);
}

// A patch that cannot be removed once its list has been applied would stay for good.
TEST_F(UpdateFaults, APatchThatCannotBeRemovedGivesWayToTheFullPackage) {
    Prepare(Installation::Incremental);
    RemoveFolder(data);
    std::vector<std::string> environment = Environment(state / "calls", 0, Fault::NoSpace);
    environment.push_back("QZ_FAULT_ON=unlink:AssetBundles/Android/Android_diff");
    environment.push_back("QZ_FAULT_KIND=nospace");
    const PlayerRun run = Play(v1, kPlaySeconds, {}, environment);
    ASSERT_EQ(run.exitCode, 0) << TailOf(run.output);
    EXPECT_THAT(run.output, testing::HasSubstr("[FileFaults] no space left at call"));
    EXPECT_THAT(run.requests, testing::AllOf(Fetched("1.0.1/from-1.0.0.zip"), Fetched("1.0.1/full.zip")));
    ExpectInstalled(v1, v2);
}

INSTANTIATE_TEST_SUITE_P(AtAnyCall, UpdateFaults,
                         testing::Values(Disturbance{Installation::Incremental, Fault::Kill, "IncrementalKill"},
                                         Disturbance{Installation::Incremental, Fault::NoSpace, "IncrementalNoSpace"},
                                         Disturbance{Installation::Full, Fault::Kill, "FullKill"},
                                         Disturbance{Installation::Full, Fault::NoSpace, "FullNoSpace"},
                                         Disturbance{Installation::Group, Fault::Kill, "GroupKill"},
                                         Disturbance{Installation::Group, Fault::NoSpace, "GroupNoSpace"},
                                         Disturbance{Installation::GroupPatch, Fault::Kill, "GroupPatchKill"},
                                         Disturbance{Installation::GroupPatch, Fault::NoSpace, "GroupPatchNoSpace"}),
                         [](const testing::TestParamInfo<Disturbance>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qz::test
