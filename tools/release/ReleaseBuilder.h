#pragma once

#include <map>
#include <vector>

#include "runtime/io/Bytes.h"
#include "runtime/json/Json.h"

namespace qz::tools {

/// An optional asset group: the files of a version that lie at one of the paths, which are relative to the version's
/// folder and name a file or a folder. Players download a group when the game asks for it, not with the update.
struct ReleaseGroup {
    std::string name;
    std::vector<std::string> paths;
};

struct ReleaseOptions {
    /// The folder that the clients' configuration requests name; the launcher's is "dummy".
    std::string configFolder = "dummy";
    /// The store page, needed when the new version's code needs another application package.
    std::string storeUrl;
    std::vector<ReleaseGroup> groups;
};

/// One packed version, as the packer wrote it.
struct PackedVersion {
    /// Reads the folder. Throws when it holds no packed version.
    explicit PackedVersion(const std::string& folder);

    std::string folder;
    std::string resourceName;
    std::string assemblyName;
    /// Of the bundle catalogue.
    int code = 0;
    /// The bundles, the platform bundle and the catalogue, by their path in the version's folder.
    std::map<std::string, Bytes> files;
};

/// Makes what brings the players of earlier versions to a new one: the full package, an incremental package from each
/// earlier version, the packages of the asset groups and the version record that lists them all.
///
///     FOLDER/CONFIG/CF_AndroidVersion_A.json      the record that clients of assembly version A are sent
///     FOLDER/V/full.zip                           everything of V that the application package lacks
///     FOLDER/V/from-E.zip                         from E to V by patches
///     FOLDER/V/group-G.zip, group-G-from-E.zip    the same for the group G
///
/// The record's package addresses are relative to FOLDER, which the CDN serves as the hot-update base. Earlier
/// releases in FOLDER are left alone.
class ReleaseBuilder {
public:
    /// `application` is the package that players installed from the store, `earlier` other versions that they may
    /// have updated to since, and `next` the new one. With `next` the application's own folder and nothing earlier,
    /// the application's version itself is released: its record sends no player anywhere, and its full package
    /// and groups are there for repairs and for the game's requests of groups.
    ReleaseBuilder(const std::string& application, const std::vector<std::string>& earlier, const std::string& next,
                   ReleaseOptions options = {});

    /// Throws, before anything is written, when the versions cannot be released so.
    void Write(const std::string& folder) const;

    /// What was found that the packages cannot carry, one line each.
    const std::vector<std::string>& Warnings() const { return warnings_; }
    /// The path of the record below the output folder.
    std::string RecordPath() const;
    /// The record that Write writes.
    Json Record() const { return record_; }

private:
    using Files = std::map<std::string, Bytes>;

    /// The files that a player of `version` has downloaded, of the main resources or of a group.
    Files Installed(const PackedVersion& version, const std::string& group) const;
    std::string GroupOf(const std::string& path) const;
    Files FullPackage(const std::string& group) const;
    Files IncrementalPackage(const PackedVersion& from, const std::string& group) const;
    /// Adds the archive to those to write and gives its entry for the record.
    Json Add(const std::string& name, const Files& package);
    void Check();

    PackedVersion application_;
    std::vector<PackedVersion> earlier_;
    PackedVersion next_;
    ReleaseOptions options_;
    std::map<std::string, Bytes> archives_;
    Json record_;
    std::vector<std::string> warnings_;
};

}  // namespace qz::tools
