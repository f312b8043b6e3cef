/*
 * Collects source files and settings, then writes them out as a package. AddRoot, AddGivenFile,
 * AddFile and Set only gather in memory; Write does the rest. It imports the sources in parallel,
 * gathers the assets into bundles, resolves the references between them, and only then touches the
 * folder. Sorted maps and sets carry the data throughout, and parallel results are taken in the
 * order of their items, so thread timing has no effect on the order of what is written.
 */
#include "tools/pack/Packer.h"

#include <set>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Package.h"
#include "engine/assets/format/ContentError.h"
#include "engine/platform/Workers.h"
#include "frame/core/env/VersionInfo.h"
#include "runtime/io/Digest.h"
#include "runtime/io/Path.h"
#include "runtime/io/Zip.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "tools/pack/Importer.h"

namespace qz::tools {
namespace {

using namespace engine;

// A bundle while it is being gathered. It points to assets owned by the vector that Write holds,
// so that vector must outlive it and must not grow or move its elements. The dependencies are a
// set, which removes repeats and fixes their order.
struct Bundle {
    explicit Bundle(const std::string& name) : index(name) {}

    BundleIndex index;
    std::vector<const ImportedAsset*> assets;
    std::set<std::string> dependencies;
};

using Bundles = std::map<std::string, Bundle>;

/// Runs `work` for each item on the workers. The results, and the failure that is thrown, go by the items' order.
auto ForEachInParallel(const auto& items, const auto& work) {
    using Result = decltype(work(*items.begin()));
    // The result type cannot be void, as the results go into a vector; work without a result of
    // interest has to return something.
    std::vector<std::future<Result>> jobs;
    for (const auto& item : items) jobs.push_back(Workers::Run([&] { return work(item); }));
    // Waits for all jobs before asking for one result. get() throws a job's failure, and leaving
    // then would let the other jobs go on using `items` and `work` after the caller has given them
    // up.
    for (const auto& job : jobs) job.wait();
    std::vector<Result> results;
    // Goes through the jobs in order, so with several failures the one of the earliest item is
    // thrown, whichever happened first.
    for (auto& job : jobs) results.push_back(job.get());
    return results;
}

// Enters the asset's names into the bundle and refuses a second entry of equal name, type and
// owner. A texture "icon" and its sprite "icon" stand together because their types differ, while
// "icon.png" and "icon.jpg" in one folder clash as two textures. The entries of a single asset are
// compared too, so a part in "sprites" cannot take the asset's own name, which the sprite of the
// whole image has.
void AddAsset(Bundle& bundle, const ImportedAsset& asset) {
    for (const BundleIndex::Entry& entry : asset.entries) {
        for (const int place : bundle.index.Named(entry.name)) {
            const BundleIndex::Entry& other = bundle.index.Entries()[place];
            if (other.type != entry.type || !EqualsIgnoreCase(other.owner, entry.owner)) continue;
            throw ContentException(Format("{0}: {1} already gives a {2} named \"{3}\"", entry.source, other.source,
                                          entry.type, entry.name));
        }
        bundle.index.Add(entry);
    }
    bundle.assets.push_back(&asset);
}

bool Has(const Bundles& bundles, const AssetAddress& address) {
    const auto bundle = bundles.find(address.bundle);
    return bundle != bundles.end() && !bundle->second.index.Named(address.name).empty();
}

// Checks that each reference of the asset leads somewhere and notes the other bundles it needs.
// All bundles must have their entries by now, or a reference to a later asset would seem broken.
void AddDependencies(Bundles& bundles, const ImportedAsset& asset) {
    const std::string& home = asset.address.bundle;
    for (const auto& [path, place] : asset.references) {
        Locating(asset.entries.front().source + ": " + place, [&] {
            const AssetAddress target = AssetAddress::Of(path);
            if (!Has(bundles, target)) throw ContentException(Format("There is no asset \"@{0}\"", path));
            // Ends this reference only, not the loop. Neither the asset's own bundle nor the
            // built-in one is noted as a dependency.
            if (target.bundle == home || target.bundle == kBuiltInBundle) return;
            if (home == kBuiltInBundle) throw ContentException("A built-in resource cannot refer into a bundle");
            bundles.at(home).dependencies.insert(target.bundle);
        });
    }
}

Bundles Gather(const std::vector<ImportedAsset>& assets) {
    // The built-in bundle exists from the start, so it is written even when no source belongs to
    // it.
    Bundles bundles{{kBuiltInBundle, Bundle(kBuiltInBundle)}};
    for (const ImportedAsset& asset : assets) {
        AddAsset(bundles.try_emplace(asset.address.bundle, asset.address.bundle).first->second, asset);
    }
    // A separate pass, since an asset may refer to one that comes later in the list.
    for (const ImportedAsset& asset : assets) AddDependencies(bundles, asset);
    return bundles;
}

// Makes the bundle whose single entry carries the manifest in its fields: for each bundle, its
// direct dependencies. It has no stored assets, so its archive holds just the index.
Bundle PlatformBundle(const Bundles& bundles) {
    const auto manifest = New<AssetBundleManifest>();
    for (const auto& [name, bundle] : bundles) {
        manifest->bundles.push_back({name, {bundle.dependencies.begin(), bundle.dependencies.end()}});
    }
    const std::string name = AssetBundleManifest::kAssetName;
    Bundle platform(Package::kPlatform);
    platform.index.Add({.owner = name,
                        .name = name,
                        .type = manifest->GetType().FullName(),
                        .source = name,
                        .fields = ToJson(manifest)});
    return platform;
}

/// Entries are stored, not compressed, so that a small change to a source is a small change to the file.
std::string WriteBundle(const std::string& folder, const Bundle& bundle) {
    const std::string path = ConfinePath(folder, bundle.index.Name());
    ZipWriter archive(path);
    // The index goes in first. Contents follow under their source paths, in the order of the
    // sources; for an atlas that path is the folder's, and the content is the sheet's PNG.
    archive.Add(BundleIndex::kFileName, AsBytes(bundle.index.ToString()), {.level = 0});
    for (const ImportedAsset* asset : bundle.assets)
        archive.Add(asset->entries.front().source, asset->content, {.level = 0});
    archive.Finish();
    return path;
}

// Gives two lines for a bundle: its name, CRC and MD5, then its assets with their memory sizes.
// With assets a of 10 bytes and b of 20 the second line is "a,10|b,20". The checksums are of the
// whole bundle file, so `file` must be what was finally written.
std::string CatalogueLines(const Bundle& bundle, const Bytes& file) {
    std::vector<std::string> assets;
    for (const ImportedAsset* asset : bundle.assets) {
        assets.push_back(Format("{0},{1}", asset->address.name, asset->memorySize));
    }
    return Format("{0}|{1}|{2}\n{3}\n", bundle.index.Name(), Crc32(file), ToHex(Md5(file)), Join("|", assets));
}

/// An entry without a value is left out: a reader would take the next line for its value.
std::string VersionFile(const Json::MemberMap& entries) {
    std::string text;
    for (const auto& [key, value] : entries) {
        if (!IsBlank(value.ToString())) text += Format("{0} = {1}\n", key, value.ToString());
    }
    return text;
}

/// The small files at the top of a package, by name.
std::map<std::string, std::string> DescribingFiles(const Json& settings) {
    const std::string version = settings["version"].AsText();
    const Json description = Json::Object({{"identifier", settings["identifier"].AsText()},
                                           {"version", version},
                                           {"firstScene", settings["firstScene"].AsText()}});
    Json::MemberMap facts{{"PackageVersionName", version}, {"AssemblyVersionName", version}};
    // Set after the defaults, so "versionFile" can replace the two version names as well as add to
    // them.
    for (const auto& [key, value] : settings["versionFile"].Members()) facts.Set(key, value);
    // Without "BaseVersionName" every start would take the downloaded assets for those of another package.
    const Json::MemberMap resources{{"ResourceVersionName", settings["resourceVersion"]}, {"BaseVersionName", version}};
    return {{Package::kDescriptionFile, description.Dump(2) + "\n"},
            {"Version.ini", VersionFile(facts)},
            {"Resource.ini", VersionFile(resources)}};
}

void WriteBundles(const std::string& folder, const Bundles& bundles, const std::string& resourceVersion) {
    const std::string bundleFolder = Path::Combine(folder, Package::kBundleFolder);
    // Without this, a bundle whose sources are gone would stay behind from an earlier package.
    RemoveFolder(bundleFolder);
    ForEachInParallel(bundles, [&](const Bundles::value_type& item) {
        // The built-in bundle lies at the top of the package, outside the folder that was just
        // cleared, and is left out of the catalogue below.
        return WriteBundle(item.first == kBuiltInBundle ? folder : bundleFolder, item.second);
    });
    WriteBundle(bundleFolder, PlatformBundle(bundles));

    // The release builder reads the number in the first line as the version's code, so "Version="
    // has to stay at the very start.
    std::string catalogue =
        Format("Version={0}\nName={1}\n", VersionInfo::ParseVersion(resourceVersion), resourceVersion);
    for (const auto& [name, bundle] : bundles) {
        // Reads the finished files back for their checksums, so all bundles must be written before
        // this loop.
        if (name != kBuiltInBundle) catalogue += CatalogueLines(bundle, ReadFile(Path::Combine(bundleFolder, name)));
    }
    WriteAtomically(Path::Combine(bundleFolder, "AssetDatabase.manifest"), catalogue);
}

}  // namespace

// These keys are the full list of settings: AddFile and Set refuse any other name. A null
// "resourceVersion" stands for the value of "version", which Write fills in.
Packer::Packer()
    : settings_{{"identifier", "com.example.qzframe"},
                {"version", "1.0.0"},
                {"resourceVersion", nullptr},
                {"firstScene", ""},
                {"versionFile", Json::Object()}} {}

void Packer::AddRoot(const std::string& root, const std::string& folder) {
    // Exactly one slash at the end, so that cutting off the prefix leaves a path from the root,
    // even when only one folder is listed.
    const std::string prefix = TrimEnd(root, "/") + "/";
    for (const std::string& file : ListFiles(prefix + folder, Listing::Recursive)) {
        const std::string path = file.substr(prefix.size());
        // The added slash lets one search find a hidden name at the front as well: ".git/x"
        // becomes "/.git/x". A dot inside a name, as in "a.b", does not match.
        if (Contains("/" + path, "/.")) continue;
        // Before AddFile, so that a refused file does not replace the content that is already
        // there.
        Claim(path, {file, false});
        AddFile(path, ReadFile(file));
    }
}

void Packer::AddGivenFile(const std::string& path, const std::string& file) {
    Claim(path, {file, true});
    AddFile(path, ReadFile(file));
}

// Decides who may supply a path. Between two roots the later one takes over; as soon as either
// side is a given file it throws, whichever came first.
void Packer::Claim(const std::string& path, Origin origin) {
    // Passes a copy, so `origin` is still whole for the message and the move below.
    const auto [earlier, isNew] = origins_.try_emplace(path, origin);
    if (isNew) return;
    if (earlier->second.isGiven || origin.isGiven) {
        const auto describe = [](const Origin& from) { return (from.isGiven ? "--file " : "") + from.file; };
        throw ArgumentException(
            Format("{0} is given twice, by {1} and by {2}", path, describe(earlier->second), describe(origin)));
    }
    earlier->second = std::move(origin);
}

void Packer::AddFile(const std::string& path, Bytes content) {
    if (path != Package::kDescriptionFile) {
        files_[path] = std::move(content);
        return;
    }
    Locating(path, [&] {
        const Json settings = Json::Parse(AsText(content));
        for (const auto& [name, value] : settings.Members()) {
            if (!settings_.Contains(name)) throw ContentException(name + ": There is no such setting");
            // Replaces the whole value: a second "versionFile" object takes the place of the first
            // and is not merged with it.
            settings_.Set(name, value);
        }
    });
}

void Packer::Set(const std::string& name, Json value) {
    if (!settings_.Contains(name)) throw ArgumentException("There is no setting \"" + name + "\"");
    // Kept apart from settings_ until Write, so a description file added after this call cannot
    // undo it.
    overrides_.Set(name, std::move(value));
}

void Packer::Write(const std::string& folder) const {
    const Json settings = Json::Object(settings_);
    for (const auto& [name, value] : overrides_) settings.Set(name, value);
    // After the overrides, so that setting just "version" to 2.0.0 makes the resource version
    // 2.0.0 too.
    if (settings["resourceVersion"].IsNull()) settings.Set("resourceVersion", settings["version"]);
    // Made here although written last, so that a mistake in the settings shows before any import
    // or write.
    const auto descriptions = Locating(Package::kDescriptionFile, [&] { return DescribingFiles(settings); });

    const Importer importer(files_);
    const auto assets =
        ForEachInParallel(importer.Sources(), [&](const std::string& path) { return importer.Import(path); });
    const Bundles bundles = Gather(assets);
    // An empty first scene is allowed and skips the check.
    if (const std::string scene = settings["firstScene"].AsText();
        !scene.empty() && !Has(bundles, AssetAddress::Of(scene))) {
        throw ContentException(Format("{0}: firstScene: There is no scene \"{1}\"", Package::kDescriptionFile, scene));
    }

    // The folder is changed from here on; checks of the sources belong above this line.
    WriteBundles(folder, bundles, settings["resourceVersion"].ToString());
    for (const auto& [name, text] : descriptions) WriteAtomically(Path::Combine(folder, name), text);
}

}  // namespace qz::tools
