#pragma once

#include <unordered_map>

#include "runtime/json/Json.h"

namespace qz::engine {

/// The table of contents of a bundle: the first entry of its zip archive.
class BundleIndex {
public:
    static constexpr const char* kFileName = "index.json";

    struct Entry {
        bool IsSubAsset() const { return owner != name; }

        /// The name of the asset that it belongs to: its own, unless it is a sub-asset.
        std::string owner;
        std::string name;
        /// "Engine.GameObject" for a template, "Engine.Scene" for a scene, else an asset class.
        std::string type;
        /// The path of its source file.
        std::string source;
        /// Whether the archive has that file's bytes, under that path.
        bool isStored = false;
        /// Authored fields that do not come from the stored file; null for none.
        Json fields;
    };

    explicit BundleIndex(std::string bundleName) : name_(std::move(bundleName)) {}
    static BundleIndex Parse(std::string_view text);
    std::string ToString() const;

    const std::string& Name() const { return name_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    void Add(Entry entry);

    /// The places of the entries of a name, ignoring case, sub-assets last. "Sheet#Coin" names one of "Sheet".
    std::vector<int> Named(std::string_view name) const;
    /// The places of an asset's entries and of its sub-assets.
    std::vector<int> OwnedBy(std::string_view name) const;

private:
    using Places = std::unordered_map<std::string, std::vector<int>>;

    std::string name_;
    std::vector<Entry> entries_;
    Places byName_;
    Places byOwner_;
};

}  // namespace qz::engine
