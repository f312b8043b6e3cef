#pragma once

#include "frame/assets/bundles/QZAssetbundleDesc.h"
#include "runtime/OrderedMap.h"

namespace qz {

using BundleTable = OrderedMap<std::string, std::shared_ptr<QZAssetbundleDesc>>;

/// Reads the text of an "AssetDatabase.manifest", which must outlive the reader:
///
///     Version=1000200
///     a line that is ignored
///     assets/ui.vessel3d|<CRC-32, decimal>|<hash, hexadecimal>
///     Shop,2048|Frame,65536
///
/// The last two lines repeat for each bundle, up to the end of the text or a line that begins with a NUL.
class CatalogueReader {
public:
    /// Throws FormatException when the first line has no number after its "=".
    explicit CatalogueReader(std::string_view text);

    int Version() const { return version_; }
    /// Replaces the table's content. A malformed bundle line is logged and ends the reading, and a repeated name throws
    /// InvalidDataException; either way the bundles before it stay.
    void ReadBundles(BundleTable& table);

private:
    std::string_view NextLine();

    std::string_view rest_;
    int version_ = 0;
};

}  // namespace qz
