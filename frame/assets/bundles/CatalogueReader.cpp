/*
 * Turns the catalogue's text into a table of bundles in one pass from front to back. The
 * constructor consumes the two header lines, so ReadBundles starts at the first bundle and takes
 * lines in pairs. Lines and fields are views into the caller's text; names are copied when they
 * are stored.
 */
#include "frame/assets/bundles/CatalogueReader.h"

#include <algorithm>

#include "frame/core/log/Log.h"
#include "runtime/text/Parse.h"

namespace qz {
namespace {

/// Takes the text up to the next separator, and the separator, off the front.
std::string_view TakeField(std::string_view& text, char separator) {
    const std::string_view field = text.substr(0, text.find(separator));
    // Without a separator the field is the whole text, and the minimum keeps the extra 1 from
    // reaching past the end.
    text.remove_prefix(std::min(text.size(), field.size() + 1));
    return field;
}

/// None, after a log line, when it is malformed.
std::shared_ptr<QZAssetbundleDesc> ParseBundleLine(std::string_view line) {
    try {
        if (std::ranges::count(line, '|') < 2) {
            throw FormatException("The bundle line \"" + std::string(line) + "\" has fewer than three fields");
        }
        auto bundle = std::make_shared<QZAssetbundleDesc>();
        bundle->Name = TakeField(line, '|');
        bundle->CRC = Parse<std::uint32_t>(TakeField(line, '|'));
        bundle->Hash = Hash128::Parse(TakeField(line, '|'));
        return bundle;
    } catch (const FormatException& error) {
        Log::Error(error);
        return nullptr;
    }
}

std::vector<QZAssetDesc> ParseAssetsLine(std::string_view line) {
    std::vector<QZAssetDesc> assets;
    assets.reserve(std::ranges::count(line, ','));
    while (!line.empty()) {
        std::string_view item = TakeField(line, '|');
        // Skips items that are not a name and a size, such as an empty one between two separators.
        if (std::ranges::count(item, ',') != 1) continue;
        const std::string_view name = TakeField(item, ',');
        assets.push_back({.AssetName = std::string(name), .MemorySize = TryParse<int>(item).value_or(0)});
    }
    return assets;
}

}  // namespace

CatalogueReader::CatalogueReader(std::string_view text) : rest_(text) {
    std::string_view line = NextLine();
    // A line without "=" is used up here, so the parse below fails.
    TakeField(line, '=');
    const std::optional<int> version = TryParse<int>(line);
    if (!version) throw FormatException("The first line of the bundle catalogue has no version number");
    version_ = *version;
    NextLine();
}

void CatalogueReader::ReadBundles(BundleTable& table) {
    table.Clear();
    while (!rest_.empty() && rest_.front() != '\0') {
        const auto bundle = ParseBundleLine(NextLine());
        if (!bundle) return;
        // A bundle without assets still needs its blank line, or the next bundle would be read as
        // assets.
        bundle->Assets = ParseAssetsLine(NextLine());
        if (!table.TryAdd(bundle->Name, bundle)) {
            throw InvalidDataException("The bundle catalogue lists \"" + bundle->Name + "\" twice");
        }
    }
}

std::string_view CatalogueReader::NextLine() {
    const std::string_view line(rest_.begin(),
                                std::ranges::find_if(rest_, [](char c) { return c == '\n' || c == '\r'; }));
    rest_.remove_prefix(line.size());
    // "\r\n" ends one line, while "\n\n" leaves an empty line in between.
    if (rest_.starts_with('\r')) rest_.remove_prefix(1);
    if (rest_.starts_with('\n')) rest_.remove_prefix(1);
    return line;
}

}  // namespace qz
