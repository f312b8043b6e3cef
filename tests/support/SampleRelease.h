#pragma once

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "runtime/io/Bytes.h"
#include "runtime/json/Json.h"
#include "tests/support/ChildProcess.h"

namespace qz::test {

/// The entries of an archive, by name.
using Entries = std::map<std::string, std::string>;

/// How one start of the player ended.
struct PlayerRun {
    int exitCode = 0;
    std::string output;
    /// The CDN's requests during the run, as "GET path".
    std::vector<std::string> requests;
};

/// The sample game as its developer ships it and a player plays it: the packer, the release tool, the sample's
/// servers on loopback with a CDN folder of their own, and the player as a process with a data folder of its own.
/// The expectations are those of GoogleTest.
class SampleRelease {
public:
    /// Starts the servers and writes the deployment's settings. Throws when the servers do not start.
    void Start();
    /// Stops the servers and starts them again on the same ports, with these members of their settings changed.
    /// The CDN's requests until then stay to be taken.
    void RestartServers(const Json& changes);

    /// Packs the launcher's content and the sample's, with the game's code of `edition` ("v1" or "v2"), as the
    /// resource version `version`; the second edition's packages carry its backdrop picture, as the sample's own
    /// scripts pack it. `extra` adds source files by their path, in the place of the usual ones of the same path.
    /// Returns the package's folder.
    std::string Pack(const std::string& edition, const std::string& version,
                     const std::map<std::string, Bytes>& extra = {});
    /// Runs the release tool with these arguments after its --out.
    void Release(const std::vector<std::string>& arguments);
    /// The version record that players of the application package are sent.
    Json Record() const;
    void SetRecord(const Json& record);
    /// The record's entry for the file at `path` in the CDN folder.
    Json EntryOf(const std::string& path) const;
    /// What the archive at `path` holds.
    Entries EntriesOf(const std::string& archive);
    /// Writes an archive of these entries into the CDN folder at `path` and gives its entry for the record. An entry
    /// whose content begins with "->" is a symbolic link to the rest.
    Json PublishArchive(const std::string& path, const Entries& entries);

    /// Plays `package` until its login stage has been drawn (exit 0), else for `seconds` (exit 3). With a
    /// `screenshot` path the last screen is saved there.
    PlayerRun Play(const std::string& package, double seconds = 90, const std::string& screenshot = {},
                   const std::vector<std::string>& environment = {});
    /// Plays until the output holds `text`, then stops the player in good order; false when it never came.
    bool PlayUntilOutput(const std::string& package, const std::string& text, PlayerRun& run, double seconds = 90);
    /// Starts the player with no stage to end at, unless `endsAtLogin`; it quits with 3 after `seconds`.
    /// `environment` is as for ChildProcess.
    std::unique_ptr<ChildProcess> Launch(const std::string& package, double seconds = 90,
                                         const std::string& screenshot = {},
                                         const std::vector<std::string>& environment = {}, bool endsAtLogin = false);
    /// Stops the player in good order, and expects it to quit so.
    PlayerRun Stop(ChildProcess& player);

    /// The downloaded resources: bundles, catalogue and version file.
    std::string AssetRoot() const { return data + "/files/qzclient/Assets/"; }
    /// Expects what the player reads, the downloaded copy before the packaged one, to be `version` byte for byte, and
    /// the asset root to hold nothing else but the resource version file.
    void ExpectInstalled(const std::string& application, const std::string& version) const;
    /// How what the player reads differs from `version`, as ExpectInstalled sees it, one line each; files at the
    /// paths of `ignored`, relative to the asset root, are left out.
    std::vector<std::string> Differences(const std::string& application, const std::string& version,
                                         const std::set<std::string>& ignored = {}) const;
    /// Every file under the state folder outside the asset root and the packages, with its content.
    std::map<std::string, Bytes> FilesOutsideTheAssetRoot() const;

    TempFolder state;
    std::string cdn;
    std::string data;
    std::string certificate;
    std::optional<ChildProcess> server;
    Json addresses;
    /// Bytes a second that the CDN sends in all its answers together, from the next start of the servers on; 0 is as
    /// fast as it can.
    int cdnRate = 0;
    /// Given to every start of the player, after the usual ones.
    std::vector<std::string> playerOptions;

private:
    void StartServers();
    std::vector<std::string> TakeRequests();
    std::vector<std::string> PlayerCommand(const std::string& package, double seconds, const std::string& screenshot,
                                           bool endsAtLogin) const;

    /// Those of servers that have been stopped.
    std::vector<std::string> earlierRequests_;
    std::size_t seenServerOutput_ = 0;
    int packs_ = 0;
};

/// Matches the CDN's requests of a run that fetched the file at `path`.
inline auto Fetched(const std::string& path) {
    return testing::Contains("GET " + path);
}

}  // namespace qz::test
