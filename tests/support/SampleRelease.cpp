/*
 * Packs versions of the sample game, publishes them to a local CDN folder, runs the headless
 * player against the sample's own servers and compares what it installed with what was published.
 * Start comes first, because the packages carry the addresses and the signing key that it
 * collects. After that the usual path is Pack, Release and then Play, or Launch and Stop. What
 * players fetched is read from the servers' output, from where the last reading ended.
 */
#include "tests/support/SampleRelease.h"

#include <csignal>

#include "runtime/Exception.h"
#include "runtime/io/Digest.h"
#include "runtime/io/File.h"
#include "runtime/io/Path.h"
#include "runtime/text/Format.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Text.h"

namespace qz::test {
namespace {

const std::string kBinaries = QZ_BINARY_DIR;
const std::string kSource = QZ_SOURCE_DIR;
// The catalogue's path inside a package. An installed one lies elsewhere, and Differences maps it
// back to this.
constexpr const char* kCatalogue = "AssetBundles/Android/AssetDatabase.manifest";

/// The packaged resources of a version that the player reads, by their path in the package.
std::map<std::string, Bytes> BundlesOf(const std::string& package) {
    std::map<std::string, Bytes> files;
    const std::string folder = package + "/AssetBundles/";
    for (const std::string& file : ListFiles(folder, Listing::Recursive))
        files["AssetBundles/" + file.substr(folder.size())] = ReadFile(file);
    return files;
}

}  // namespace

// Sets up the folders, the servers' settings and the deployment's resources. Pack hands the last
// of these to the packer, so a package made earlier would lack them.
void SampleRelease::Start() {
    cdn = state / "cdn";
    data = state / "data";
    certificate = state / "secret/certificate.pem";
    const Json settings = Json::Parse(ReadTextFile(kSource + "/sample/server/settings.json"));
    // Port 0 asks for a free one; the ports actually in use come back in `addresses`.
    for (const char* port : {"fileServicePort", "cdnPort", "gamePort"}) settings.Set(port, 0);
    settings.Set("cdnFolder", cdn);
    settings.Set("signKeyFile", state / "secret/sign-key.txt");
    settings.Set("certificateFile", certificate);
    settings.Set("privateKeyFile", state / "secret/private-key.pem");
    WriteAtomically(state / "settings.json", settings.Dump());
    // Has to come before the rest, which reads `addresses`. The signing key read further down is
    // not written by this method either.
    StartServers();

    // The deployment's settings, as scripts/run writes them: where the servers are and the key that signs.
    const std::string cdnUrl = TrimEnd(addresses["cdn"].AsText(), "/");
    const Json environment = Json::Object({{"loginURL", addresses["fileService"]},
                                           {"gateURL", addresses["game"]},
                                           {"cdnHostURL", cdnUrl},
                                           {"hotupdateURL", cdnUrl},
                                           {"fileServiceURL", addresses["fileService"]}});
    // The same entry under each name, so whichever of these environments a player is set to, it
    // reaches these servers.
    const Json environments = Json::Object({{"$type", "ServerEnviromentsConfig"}});
    for (const char* name :
         {"Evn_DEV_SERVER", "Evn_TEST_SERVER", "Evn_GRAY_SERVER", "Evn_PREVIEW_SERVER", "Evn_RELEASE_SERVER"})
        environments.Set(name, environment);
    const std::string host = cdnUrl.substr(cdnUrl.find("//") + 2);
    const Json launcher = Json::Object({{"$type", "LauncherSettings"},
                                        {"cdnHost", host},
                                        {"originSite", host},
                                        {"signKey", Trim(ReadTextFile(state / "secret/sign-key.txt"))}});
    CreateFolder(state / "deploy/Resources");
    WriteAtomically(state / "deploy/Resources/ServerEnviromentsConfig.asset.json", environments.Dump());
    WriteAtomically(state / "deploy/Resources/LauncherSettings.asset.json", launcher.Dump());
}

// Reads the settings file as it stands, so it must be written beforehand. The servers report
// "ready " and then, on the same line, their addresses as JSON.
void SampleRelease::StartServers() {
    std::vector<std::string> command{"/usr/bin/python3", kSource + "/sample/server/server.py", "--settings",
                                     state / "settings.json"};
    if (cdnRate > 0) command.insert(command.end(), {"--cdn-rate", std::to_string(cdnRate)});
    server.emplace(command);
    if (!server->WaitForOutput("ready ", 60))
        throw Exception("The sample's servers did not start: " + server->Output());
    const std::string output = server->Output();
    addresses = Json::Parse(SplitLines(output.substr(output.find("ready ") + 6)).at(0));
    // What was printed during start-up is skipped by TakeRequests.
    seenServerOutput_ = output.size();
}

// Packages already made contain the old addresses, so the new servers get the same ports, now
// fixed in the settings.
void SampleRelease::RestartServers(const Json& changes) {
    // Taken before the reset, because the old process's output goes with it. TakeRequests hands
    // these out first the next time.
    const std::vector<std::string> requests = TakeRequests();
    earlierRequests_.insert(earlierRequests_.end(), requests.begin(), requests.end());
    server.reset();
    const Json settings = Json::Parse(ReadTextFile(state / "settings.json"));
    for (const auto& [port, address] :
         {std::pair{"fileServicePort", "fileService"}, {"cdnPort", "cdn"}, {"gamePort", "game"}}) {
        const std::string url = TrimEnd(addresses[address].AsText(), "/");
        settings.Set(port, Parse<int>(url.substr(url.rfind(':') + 1)));
    }
    // Applied after the ports, so a change may replace one of those as well.
    for (const auto& [name, value] : changes.Members()) settings.Set(name, value);
    WriteAtomically(state / "settings.json", settings.Dump());
    StartServers();
}

// Returns the new package's folder. The running number keeps two packages of one version apart:
// with `packs_` at 3, version 1.2.0 goes to "packages/1.2.0-3".
std::string SampleRelease::Pack(const std::string& edition, const std::string& version,
                                const std::map<std::string, Bytes>& extra) {
    const std::string folder = state / ("packages/" + version + "-" + std::to_string(packs_++));
    const std::string modules = kBinaries + "/modules/";
    std::vector<std::string> command{kBinaries + "/qz-pack", "--out", folder, "--set", "resourceVersion=" + version};
    const auto add = [&](const std::string& path, const std::string& file) {
        command.push_back("--file");
        command.push_back(path + "=" + file);
    };
    // Those of `extra` take the place of the usual ones.
    const auto addUnlessGiven = [&](const std::string& path, const std::string& file) {
        if (!extra.contains(path)) add(path, file);
    };
    addUnlessGiven("Assets/AllRes/ASM/Hotfix/Game.Hotfix.dll.bytes", modules + "game-" + edition + ".so");
    for (const char* name : {"Frame", "Context", "Skeleton", "Skeleton.Binding"}) {
        // "Skeleton.Binding" is taken from "qzslot-skeleton-binding.so".
        addUnlessGiven(Format("Assets/AllRes/HotFixDll/QZSlot.{0}.dll.bytes", name),
                       modules + "qzslot-" + ToLower(Replace(name, ".", "-")) + ".so");
    }
    if (edition == "v2") {
        // Painted once for the whole release.
        const std::string waves = state / "art/Waves.png";
        if (!FileExists(waves)) {
            CreateFolder(Path::Folder(waves));
            RunProgram({"/usr/bin/python3", kSource + "/sample/art/waves.py", waves});
        }
        addUnlessGiven("Assets/Game/Art/Waves.png", waves);
    }
    for (const auto& [path, content] : extra) {
        // The packer takes files, not bytes, so the content is first written out, in a folder for
        // its version.
        const std::string file = state / ("sources/" + version + "/" + path);
        CreateFolder(Path::Folder(file));
        WriteAtomically(file, content);
        add(path, file);
    }
    for (const std::string& root : {kSource + "/content", kSource + "/sample/content", state / "deploy"})
        command.push_back(root);
    RunProgram(command);
    return folder;
}

void SampleRelease::Release(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{kBinaries + "/qz-release", "--out", cdn};
    command.insert(command.end(), arguments.begin(), arguments.end());
    RunProgram(command);
}

Json SampleRelease::Record() const {
    return Json::Parse(ReadTextFile(cdn + "/dummy/CF_AndroidVersion_1.0.0.json"));
}

// Overwrites the file that Record reads, so a test can read the record, alter a field and put it
// back.
void SampleRelease::SetRecord(const Json& record) {
    WriteAtomically(cdn + "/dummy/CF_AndroidVersion_1.0.0.json", record.Dump());
}

// Size and checksum come from the file as it is now: it must already be in the CDN folder, and an
// entry made before a change no longer fits.
Json SampleRelease::EntryOf(const std::string& path) const {
    const Bytes bytes = ReadFile(cdn + "/" + path);
    return Json::Object({{"downloadUrl", path},
                         {"size", static_cast<std::int64_t>(bytes.size())},
                         {"crc", static_cast<std::int64_t>(Crc32(bytes))}});
}

Entries SampleRelease::EntriesOf(const std::string& archive) {
    // A new folder for each call, so that files of an earlier archive do not mix with these.
    const std::string folder = state / ("scratch/extracted-" + std::to_string(packs_++));
    CreateFolder(folder);
    RunProgram({"unzip", "-q", "-d", folder, archive});
    Entries entries;
    for (const std::string& file : ListFiles(folder, Listing::Recursive)) {
        const Bytes content = ReadFile(file);
        entries[file.substr(folder.size() + 1)].assign(content.begin(), content.end());
    }
    return entries;
}

// Builds an archive with exactly these entries and returns its entry for a manifest. Content such
// as "->../other" stands for a link to "../other"; other content travels as Base64, because JSON
// text cannot hold arbitrary bytes.
Json SampleRelease::PublishArchive(const std::string& path, const Entries& entries) {
    const Json list = Json::Object();
    for (const auto& [name, content] : entries) {
        if (content.starts_with("->"))
            list.Set(name, Json::Object({{"link", content.substr(2)}}));
        else
            list.Set(name, ToBase64(AsBytes(content)));
    }
    CreateFolder(state / "scratch");
    WriteAtomically(state / "scratch/entries.json", list.Dump());
    const std::string archive = cdn + "/" + path;
    CreateFolder(Path::Folder(archive));
    RunProgram(
        {"/usr/bin/python3", kSource + "/tests/system/archive_peer.py", archive, state / "scratch/entries.json"});
    // Only now does the archive exist to be measured.
    return EntryOf(path);
}

std::vector<std::string> SampleRelease::PlayerCommand(const std::string& package, double seconds,
                                                      const std::string& screenshot, bool endsAtLogin) const {
    std::vector<std::string> command{kBinaries + "/qz-player",
                                     "--package",
                                     package,
                                     "--data",
                                     data,
                                     "--ca-file",
                                     certificate,
                                     "--headless",
                                     "--timeout",
                                     ToText(seconds)};
    // Without this the command names no stage to end at, only the time limit.
    if (endsAtLogin) command.insert(command.end(), {"--until-stage", "LoginStage"});
    if (!screenshot.empty()) command.insert(command.end(), {"--screenshot", screenshot});
    command.insert(command.end(), playerOptions.begin(), playerOptions.end());
    return command;
}

PlayerRun SampleRelease::Play(const std::string& package, double seconds, const std::string& screenshot,
                              const std::vector<std::string>& environment) {
    ChildProcess player(PlayerCommand(package, seconds, screenshot, true), ProcessOptions{.environment = environment});
    PlayerRun run;
    // A minute more than the player's own limit, so that it can end by itself and report before it
    // is killed.
    run.exitCode = player.Wait(seconds + 60);
    run.output = player.Output();
    // Read after the player has ended. Requests made earlier and not yet taken are included.
    run.requests = TakeRequests();
    return run;
}

bool SampleRelease::PlayUntilOutput(const std::string& package, const std::string& text, PlayerRun& run,
                                    double seconds) {
    ChildProcess player(PlayerCommand(package, seconds, {}, true));
    const bool seen = player.WaitForOutput(text, seconds);
    // Done whether or not the text was seen, so `run` is filled in either case.
    run = Stop(player);
    return seen;
}

// The caller owns the process, and dropping it kills the player. Stop ends it in good order and
// collects its output and requests.
std::unique_ptr<ChildProcess> SampleRelease::Launch(const std::string& package, double seconds,
                                                    const std::string& screenshot,
                                                    const std::vector<std::string>& environment, bool endsAtLogin) {
    return std::make_unique<ChildProcess>(PlayerCommand(package, seconds, screenshot, endsAtLogin),
                                          ProcessOptions{.environment = environment});
}

// A player that ignores the signal is killed after a minute and gives 128 + 9 = 137, which fails
// the test. One that has already ended gets no signal and keeps its own exit code.
PlayerRun SampleRelease::Stop(ChildProcess& player) {
    player.Signal(SIGTERM);
    PlayerRun run;
    run.exitCode = player.Wait(60);
    run.output = player.Output();
    run.requests = TakeRequests();
    // Stopped so, it quits in good order; anything else, a sanitizer's report among them, is a fault.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return run;
}

std::vector<std::string> SampleRelease::TakeRequests() {
    std::vector<std::string> requests = std::exchange(earlierRequests_, {});
    if (!server) return requests;
    // One copy of the output serves both the search and the new mark, so a line that arrives in
    // between is left for the next call and not lost.
    const std::string output = server->Output();
    for (const std::string& line : SplitLines(output.substr(seenServerOutput_))) {
        // "cdn GET /a" is returned as "GET /a"; lines of the other servers are passed over.
        if (line.starts_with("cdn ")) requests.push_back(line.substr(4));
    }
    seenServerOutput_ = output.size();
    return requests;
}

void SampleRelease::ExpectInstalled(const std::string& application, const std::string& version) const {
    for (const std::string& difference : Differences(application, version)) ADD_FAILURE() << difference;
}

// Compares what a player would read, given the package `application` and the files it has
// downloaded, with the bundles of the package `version`. An empty result means that they agree.
std::vector<std::string> SampleRelease::Differences(const std::string& application, const std::string& version,
                                                    const std::set<std::string>& ignored) const {
    std::vector<std::string> differences;
    const std::map<std::string, Bytes> packaged = BundlesOf(application);
    std::map<std::string, Bytes> downloaded;
    // Has to end in "/", since file names are appended to it and cut off by its length.
    const std::string root = AssetRoot();
    for (const std::string& file :
         FolderExists(root) ? ListFiles(root, Listing::Recursive) : std::vector<std::string>{}) {
        const std::string path = file.substr(root.size());
        if (ignored.contains(path)) continue;
        // The catalogue is installed beside the bundle folder.
        downloaded[path == "AssetDatabase.manifest" ? kCatalogue : path] = ReadFile(file);
    }
    std::map<std::string, Bytes> wanted = BundlesOf(version);
    // Removed here and skipped above, so an ignored path is reported neither as missing nor as
    // left over.
    for (const std::string& path : ignored) wanted.erase(path);
    for (const auto& [path, content] : wanted) {
        const auto found = downloaded.find(path);
        // A downloaded file hides the packaged one of the same path, so a stale download counts as
        // a difference even where the package has the right content.
        const Bytes* read = found != downloaded.end() ? &found->second
                            : packaged.contains(path) ? &packaged.at(path)
                                                      : nullptr;
        if (!read) {
            differences.push_back(path + " is missing");
        } else if (*read != content) {
            differences.push_back(path + " differs");
        }
    }
    // Looks at downloads only: a file in the application's package that the version no longer has
    // is not reported.
    for (const auto& [path, content] : downloaded) {
        if (path != "Resource.ini_" && !wanted.contains(path)) differences.push_back(path + " is left over");
    }
    // The packaged version needs no version file of its own.
    const std::string versionFile = root + "Resource.ini_";
    // The line break is part of the comparison, so that a first line ending in "1.0.1" does not
    // pass for one ending in "1.0.10".
    const std::string versionLine = SplitLines(ReadTextFile(version + "/Resource.ini")).at(0) + "\n";
    if (!FileExists(versionFile) && version != application) {
        differences.push_back("Resource.ini_ is missing");
    } else if (FileExists(versionFile) && !ReadTextFile(versionFile).starts_with(versionLine)) {
        differences.push_back("Resource.ini_ claims another version");
    }
    return differences;
}

// The files under the test's folder, with their content, except in places where packing,
// publishing and playing are expected to write. Comparing the result from before and after a run
// shows whether something was written or changed elsewhere.
std::map<std::string, Bytes> SampleRelease::FilesOutsideTheAssetRoot() const {
    std::map<std::string, Bytes> files;
    const std::string root = AssetRoot();
    for (const std::string& file : ListFiles(state.Path(), Listing::Recursive)) {
        // The folder names end in "/", so a sibling whose name merely begins the same is still
        // listed.
        if (file.starts_with(root) || file.starts_with(state / "packages/") || file.starts_with(state / "scratch/") ||
            file.starts_with(cdn + "/") || file.starts_with(data + "/files/qzclient/log/") ||
            file.starts_with(data + "/files/qzclient/config/") ||
            file.starts_with(data + "/files/qzclient/ResUpdateCache/") || file == data + "/preferences.json")
            continue;
        files[file] = ReadFile(file);
    }
    return files;
}

}  // namespace qz::test
