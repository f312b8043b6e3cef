/*
 * Holds a bundle's table of contents, reads and writes it as JSON, and finds entries by name. A
 * place is a position in the entry list, and both lookup maps store places under lower-case keys.
 * Entries are only appended, through Add, so a place stays valid, and ToString writes them in the
 * same order.
 */
#include "engine/assets/format/BundleIndex.h"

#include <algorithm>

#include "runtime/text/Text.h"

namespace qz::engine {
namespace {

constexpr int kFormat = 1;

std::vector<int> Lookup(const auto& places, std::string_view name) {
    const auto found = places.find(ToLower(name));
    return found == places.end() ? std::vector<int>() : found->second;
}

}  // namespace

BundleIndex BundleIndex::Parse(std::string_view text) {
    const Json json = Json::Parse(text);
    if (json.At("format").AsInt() != kFormat) throw InvalidDataException("The bundle is of an unknown format");
    BundleIndex index(json.At("name").AsText());
    const Json assets = json.At("assets");
    for (const Json& asset : assets.Items()) {
        // An entry without an "owner" owns itself; ToString leaves the member out in the same
        // case.
        index.Add({.owner = asset.At(asset.Has("owner") ? "owner" : "name").AsText(),
                   .name = asset.At("name").AsText(),
                   .type = asset.At("type").AsText(),
                   .source = asset.At("source").AsText(),
                   .isStored = asset.At("stored").AsBool(),
                   .fields = asset["fields"]});
    }
    return index;
}

std::string BundleIndex::ToString() const {
    const Json assets = Json::Array();
    for (const Entry& entry : entries_) {
        const Json asset = Json::Object(
            {{"name", entry.name}, {"type", entry.type}, {"source", entry.source}, {"stored", entry.isStored}});
        if (entry.IsSubAsset()) asset.Set("owner", entry.owner);
        if (!entry.fields.IsNull()) asset.Set("fields", entry.fields);
        assets.Items().push_back(asset);
    }
    return Json::Object({{"format", kFormat}, {"name", name_}, {"assets", assets}}).Dump();
}

void BundleIndex::Add(Entry entry) {
    const int place = static_cast<int>(entries_.size());
    byName_[ToLower(entry.name)].push_back(place);
    byOwner_[ToLower(entry.owner)].push_back(place);
    // "Coin" of "Sheet" is thus found as "coin" and "sheet#coin", and through OwnedBy as "sheet".
    if (entry.IsSubAsset()) byName_[ToLower(entry.owner + "#" + entry.name)].push_back(place);
    entries_.push_back(std::move(entry));
}

std::vector<int> BundleIndex::Named(std::string_view name) const {
    std::vector<int> places = Lookup(byName_, name);
    // False sorts before true: of places 0, 1 and 2 with only 1 not a sub-asset, the order is 1,
    // 0, 2.
    std::ranges::sort(places, {}, [this](int place) { return std::pair(entries_[place].IsSubAsset(), place); });
    return places;
}

std::vector<int> BundleIndex::OwnedBy(std::string_view name) const {
    return Lookup(byOwner_, name);
}

}  // namespace qz::engine
