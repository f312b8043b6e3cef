/*
 * Compares packed versions and builds the zip archives that bring installed clients to the next
 * version, with a JSON record that tells clients what to download. The constructor loads the
 * versions, runs Check and builds every archive in memory; Write merely puts the results on disk.
 * Installed is the core of it: the files of a version that differ from those in the application
 * package, which are the ones a client must have downloaded. A full package is that set for the
 * next version, and an incremental one is the step from an earlier version's set to it. Files
 * outside all groups are handled as the group with the empty name.
 */
#include "tools/release/ReleaseBuilder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>

#include "client/patch/PatchWriter.h"
#include "engine/assets/Package.h"
#include "engine/assets/format/AssetAddress.h"
#include "runtime/io/Digest.h"
#include "runtime/io/File.h"
#include "runtime/io/Path.h"
#include "runtime/io/Zip.h"
#include "runtime/text/Format.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Text.h"

namespace qz::tools {
namespace {

using engine::kBuiltInBundle;
using engine::Package;

const std::string kBundleFolder = std::string(Package::kBundleFolder) + "/";
const std::string kCatalogue = kBundleFolder + "AssetDatabase.manifest";
/// The client divides catalogue versions by this, and takes a downloaded catalogue only with the packaged one's
/// quotient.
constexpr int kBaseVersionSpliter = 100000;

/// The "key = value" lines of a version file.
std::map<std::string, std::string> ReadVersionFile(const std::string& path) {
    if (!FileExists(path)) throw ArgumentException(path + ": There is no such file; is this a packed version?");
    std::map<std::string, std::string> entries;
    for (const std::string& line : SplitLines(ReadTextFile(path))) {
        // Splits at the first "=", so a value may contain more of them. Lines without one are
        // passed over, and of a repeated key the last line counts.
        const std::size_t sign = line.find('=');
        if (sign != std::string::npos) entries[Trim(line.substr(0, sign))] = Trim(line.substr(sign + 1));
    }
    return entries;
}

std::string Required(const std::map<std::string, std::string>& entries, const std::string& key,
                     const std::string& path) {
    const auto entry = entries.find(key);
    if (entry == entries.end() || entry->second.empty()) throw ArgumentException(path + ": " + key + " is missing");
    return entry->second;
}

/// A name that becomes part of a file name and of a URL, on the CDN and on the player's device.
void CheckName(const std::string& name, const std::string& what) {
    // "." and ".." consist of permitted characters and have to be excluded by name. A slash is not
    // permitted, so the name cannot lead into another folder. The cast is needed because isalnum
    // is undefined for negative values, which a plain char can have.
    const bool isSafe = !name.empty() && name != "." && name != ".." && std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
    if (!isSafe) {
        throw ArgumentException(
            Format("{0} \"{1}\" cannot be part of a file name: use letters, digits, \".\", "
                   "\"_\" and \"-\"",
                   what, name));
    }
}

// True for the path itself and for all below it. The added slash stops "x/ui" from also covering
// "x/ui2".
bool LiesAt(const std::string& file, const std::string& path) {
    const std::string folder = TrimEnd(path, "/");
    return file == folder || file.starts_with(folder + "/");
}

/// The installer appends the running package's own line, which is the one that counts.
std::string ResourceFile(const PackedVersion& version) {
    std::string text;
    for (const std::string& line : SplitLines(ReadTextFile(Path::Combine(version.folder, "Resource.ini")))) {
        if (!IsBlank(line) && !Trim(line).starts_with("BaseVersionName")) text += line + "\n";
    }
    return text;
}

Bytes ZipOf(const std::map<std::string, Bytes>& files) {
    std::ostringstream stream;
    ZipWriter archive(stream);
    for (const auto& [path, content] : files) archive.Add(path, content, {});
    // The archive has to be finished before the stream is read, since a zip ends with its
    // directory.
    archive.Finish();
    return ToBytes(stream.str());
}

}  // namespace

// Loads a folder as the packer wrote it. All files of the bundle folder are held in memory, among
// them the catalogue and the platform bundle.
PackedVersion::PackedVersion(const std::string& folder_) : folder(TrimEnd(folder_, "/")) {
    const std::string versionFile = Path::Combine(folder, "Version.ini");
    assemblyName = Required(ReadVersionFile(versionFile), "AssemblyVersionName", versionFile);
    const std::string resourceFile = Path::Combine(folder, "Resource.ini");
    resourceName = Required(ReadVersionFile(resourceFile), "ResourceVersionName", resourceFile);
    CheckName(resourceName, "The resource version");

    const std::string catalogue = Path::Combine(folder, kCatalogue);
    if (!FileExists(catalogue)) throw ArgumentException(catalogue + ": There is no such file");
    const std::string firstLine = SplitLines(ReadTextFile(catalogue)).at(0);
    // "Version=" has 8 characters, so "Version=100002" gives the code 100002. Text that is no int
    // is refused below along with a missing prefix.
    const auto parsed = firstLine.starts_with("Version=") ? TryParse<int>(firstLine.substr(8)) : std::nullopt;
    if (!parsed) throw ArgumentException(catalogue + ": The first line gives no version");
    code = *parsed;

    const std::string prefix = folder + "/";
    for (const std::string& file : ListFiles(prefix + kBundleFolder, Listing::Recursive)) {
        // Keys are paths from the version's folder, so the same file has the same key in every
        // version and the catalogue is found under kCatalogue.
        files[file.substr(prefix.size())] = ReadFile(file);
    }
}

ReleaseBuilder::ReleaseBuilder(const std::string& application, const std::vector<std::string>& earlier,
                               const std::string& next, ReleaseOptions options)
    : application_(application), next_(next), options_(std::move(options)) {
    // With no earlier version, and the application package being the next version itself, there is
    // nobody to update. The canonical paths make two spellings of one folder equal.
    const bool isFirstRelease =
        earlier.empty() && std::filesystem::weakly_canonical(application) == std::filesystem::weakly_canonical(next);
    // Otherwise the application package counts as an earlier version too, for players who have not
    // downloaded anything yet. It comes first in the list.
    if (!isFirstRelease) earlier_.push_back(application_);
    for (const std::string& folder : earlier) earlier_.emplace_back(folder);
    // Before any archive is built, because what follows relies on it: the earlier resource names,
    // for instance, serve as keys and must differ.
    Check();

    record_ = Json::Object(
        {{"versionName", next_.resourceName}, {"versionCode", next_.code}, {"assemblyVersion", next_.assemblyName}});
    if (!options_.storeUrl.empty()) record_.Set("updateUrl", options_.storeUrl);
    const Json increments = Json::Object();
    for (const PackedVersion& from : earlier_) {
        increments.Set(from.resourceName, Add("from-" + from.resourceName + ".zip", IncrementalPackage(from, {})));
    }
    record_.Set("patchVersions", increments);
    record_.Set("patchFullAssets", Add("full.zip", FullPackage({})));
    if (options_.groups.empty()) return;

    const Json fulls = Json::Array();
    const Json patches = Json::Object();
    // Each earlier version gets its list even when no group changed since, so the record then
    // shows an empty list for it.
    for (const PackedVersion& from : earlier_) patches.Set(from.resourceName, Json::Array());
    for (const ReleaseGroup& group : options_.groups) {
        // Stores a group's archive and returns its record entry: the fields that Add gives, with
        // the group's name in front.
        const auto entryOf = [&](const std::string& name, const Files& package) {
            Json entry = Json::Object({{"GroupName", group.name}});
            const Json added = Add(name, package);
            for (const auto& [key, value] : added.Members()) entry.Set(key, value);
            return entry;
        };
        fulls.Items().push_back(entryOf("group-" + group.name + ".zip", FullPackage(group.name)));
        for (const PackedVersion& from : earlier_) {
            // A group that did not change is only marked current by the client.
            if (Installed(from, group.name) == Installed(next_, group.name)) continue;
            const std::string name = Format("group-{0}-from-{1}.zip", group.name, from.resourceName);
            patches[from.resourceName].Items().push_back(entryOf(name, IncrementalPackage(from, group.name)));
        }
    }
    record_.Set("addBundles", Json::Object({{"full", fulls}, {"patch", patches}}));
}

// Named after the assembly version of the application package, not of the next version: with the
// folder "config" and assembly version 1.0.0 it is "config/CF_AndroidVersion_1.0.0.json".
std::string ReleaseBuilder::RecordPath() const {
    return Format("{0}/CF_AndroidVersion_{1}.json", options_.configFolder, application_.assemblyName);
}

void ReleaseBuilder::Write(const std::string& folder) const {
    for (const auto& [name, archive] : archives_) {
        // Has to agree with the "downloadUrl" that Add writes: the resource name, a slash and the
        // archive's name.
        WriteAtomically(ConfinePath(folder, next_.resourceName + "/" + name), archive);
    }
    // Last, so that no client is sent to packages that are not there yet.
    WriteAtomically(ConfinePath(folder, RecordPath()), record_.Dump(2) + "\n");
}

// Throws on combinations that clients could not follow and collects warnings for those that merely
// have no effect. It needs the earlier versions in place, the application package among them.
void ReleaseBuilder::Check() {
    std::set<std::string> names;
    for (const PackedVersion& from : earlier_) {
        if (!names.insert(from.resourceName).second)
            throw ArgumentException("Two of the earlier versions are " + from.resourceName);
        // Equal codes are refused as well, so the next version must be strictly newer than each
        // earlier one.
        if (from.code >= next_.code) {
            throw ArgumentException(Format("{0} ({1}) is not newer than {2} ({3})", next_.resourceName, next_.code,
                                           from.resourceName, from.code));
        }
    }
    // Integer division: an application with code 100002 has the quotient 1, so 100050 is accepted
    // and 200000, with quotient 2, is not.
    if (next_.code / kBaseVersionSpliter != application_.code / kBaseVersionSpliter) {
        throw ArgumentException(
            Format("The application package's clients take no catalogue of version {0}: its "
                   "quotient by {1} must be that of {2}",
                   next_.code, kBaseVersionSpliter, application_.code));
    }
    // The archives carry bundles and version data but no program, so another assembly version can
    // be reached only through the store page.
    if (next_.assemblyName != application_.assemblyName && options_.storeUrl.empty()) {
        throw ArgumentException(
            Format("{0} needs the application package of assembly version {1}: give the store "
                   "page with --store-url",
                   next_.resourceName, next_.assemblyName));
    }
    CheckName(options_.configFolder, "The configuration folder");

    std::set<std::string> groupNames;
    for (const ReleaseGroup& group : options_.groups) {
        CheckName(group.name, "The group name");
        // Compared in lower case because the group's patch list is named in lower case: "UI" and
        // "ui" would both use "uidiff.txt".
        if (!groupNames.insert(ToLower(group.name)).second)
            throw ArgumentException("Two groups are named " + group.name);
        for (const std::string& path : group.paths) {
            // Asks whether the catalogue lies at the group's path, so a path naming the whole
            // bundle folder is refused too.
            if (LiesAt(kCatalogue, path)) throw ArgumentException(path + ": The catalogue belongs to no group");
            const bool isFound =
                std::ranges::any_of(next_.files, [&](const auto& file) { return LiesAt(file.first, path); });
            if (!isFound) throw ArgumentException(Format("Group {0}: {1} holds no bundle", group.name, path));
        }
    }
    // Called for its exception alone: it throws when a file belongs to two groups. Doing it here
    // reports that before packages are built.
    for (const auto& [path, content] : next_.files) GroupOf(path);

    // Both files lie outside the bundle folder, so no archive carries them. A difference would
    // simply not reach the players, hence a warning and not a failure.
    for (const std::string& file : {std::string(kBuiltInBundle), std::string(Package::kDescriptionFile)}) {
        const std::string ours = Path::Combine(next_.folder, file);
        const std::string theirs = Path::Combine(application_.folder, file);
        if (FileExists(ours) && FileExists(theirs) && ReadFile(ours) != ReadFile(theirs)) {
            warnings_.push_back(
                file + " differs from the application package's, and only a new application package changes it");
        }
    }
}

// Gives the empty string for a file in no group. The search goes on after the first match to find
// a second, as with one group at "x" and another at "x/ui".
std::string ReleaseBuilder::GroupOf(const std::string& path) const {
    std::string found;
    for (const ReleaseGroup& group : options_.groups) {
        if (!std::ranges::any_of(group.paths, [&](const std::string& at) { return LiesAt(path, at); })) continue;
        if (!found.empty()) throw ArgumentException(Format("{0} is in both {1} and {2}", path, found, group.name));
        found = group.name;
    }
    return found;
}

// Gives the files of one group that a client of that version holds beyond the application package.
// If the application has a=1 and b=1 and the version has a=1, b=2 and c=1, the result is b and c.
// The catalogue is left out here, as the packages for the empty group add it themselves.
ReleaseBuilder::Files ReleaseBuilder::Installed(const PackedVersion& version, const std::string& group) const {
    Files installed;
    for (const auto& [path, content] : version.files) {
        if (path == kCatalogue || GroupOf(path) != group) continue;
        const auto packaged = application_.files.find(path);
        if (packaged == application_.files.end() || packaged->second != content) installed[path] = content;
    }
    return installed;
}

ReleaseBuilder::Files ReleaseBuilder::FullPackage(const std::string& group) const {
    Files package = Installed(next_, group);
    // The catalogue and the version data describe the version as a whole, so they travel with the
    // ungrouped files and not with a group.
    if (group.empty()) {
        package[kCatalogue] = next_.files.at(kCatalogue);
        package["Resource.ini"] = ToBytes(ResourceFile(next_));
    }
    return package;
}

// Builds the step from one version to the next for one group: a binary patch where there is an old
// copy and the patch is smaller, the whole file otherwise. The lists beside them tell which files
// to patch and, for ungrouped files, which to remove.
ReleaseBuilder::Files ReleaseBuilder::IncrementalPackage(const PackedVersion& from, const std::string& group) const {
    const Files before = Installed(from, group);
    Files package;
    std::string patches;
    for (const auto& [path, content] : Installed(next_, group)) {
        // What the player has: the downloaded copy, else the packaged one, which the client fetches to patch.
        const auto downloaded = before.find(path);
        const auto packaged = application_.files.find(path);
        const Bytes* old = downloaded != before.end()             ? &downloaded->second
                           : packaged != application_.files.end() ? &packaged->second
                                                                  : nullptr;
        // Can be true only for a downloaded copy, since Installed has already dropped files equal
        // to the packaged ones.
        if (old && *old == content) continue;
        if (old) {
            Bytes patch = patch::MakePatch(*old, content);
            // A patch that is no smaller than the file gains nothing, so control falls through to
            // storing the whole content.
            if (patch.size() < content.size()) {
                // The line gives the path and the checksums before and after, each as eight
                // hexadecimal digits. The patch itself lies under the path with "_diff" added.
                patches += Format("{0}|{1:X8}|{2:X8}\n", path, Crc32(*old), Crc32(content));
                package[path + "_diff"] = std::move(patch);
                continue;
            }
        }
        package[path] = content;
    }
    if (!group.empty()) {
        if (!patches.empty()) package[ToLower(group) + "diff.txt"] = ToBytes(patches);
        return package;
    }

    std::string removed;
    const Files after = Installed(next_, group);
    for (const auto& [path, content] : before) {
        // This covers files that are gone and also those that have returned to the packaged
        // content. If a file was 1 in the application, 2 in the earlier version and is 1 again,
        // Installed omits it for the next version, and the downloaded 2 has to go.
        if (!after.contains(path)) removed += path + "\n";
    }
    if (!patches.empty()) package["diff.txt"] = ToBytes(patches);
    if (!removed.empty()) package["remove.txt"] = ToBytes(removed);
    package[kCatalogue] = next_.files.at(kCatalogue);
    package["Resource.ini"] = ToBytes(ResourceFile(next_));
    return package;
}

Json ReleaseBuilder::Add(const std::string& name, const Files& package) {
    Bytes archive = ZipOf(package);
    // The limit is 2 to the power of 31, so the largest size let through, 2147483647, still fits a
    // signed 32-bit number.
    if (archive.size() >= 0x80000000u) throw ArgumentException(name + ": A package must stay under 2 GiB");
    // Size and checksum are taken from the finished zip, and before it is moved into archives_
    // below.
    const Json entry = Json::Object({{"downloadUrl", next_.resourceName + "/" + name},
                                     {"size", static_cast<std::int64_t>(archive.size())},
                                     {"crc", static_cast<std::int64_t>(Crc32(archive))}});
    archives_[name] = std::move(archive);
    return entry;
}

}  // namespace qz::tools
