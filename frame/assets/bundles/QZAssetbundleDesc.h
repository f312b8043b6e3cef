#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Reflection.h"

namespace qz {

/// Which table of the catalogue a lookup uses, or where a bundle's file was found.
enum class BundleLocation { Auto, Internal, External, Additional };
QZ_ENUM(BundleLocation, "QZFrame.BundleLocation", Auto, Internal, External, Additional)

/// The content hash of a bundle; all zero when it is unknown.
struct Hash128 {
    /// From 32 hexadecimal digits; anything else throws FormatException.
    static Hash128 Parse(std::string_view text);
    std::string ToString() const;
    bool operator==(const Hash128&) const = default;

    std::array<std::uint8_t, 16> bytes{};
};

/// One asset of a catalogued bundle.
struct QZAssetDesc {
    std::string AssetName;
    /// In bytes; 0 when the catalogue does not say.
    int MemorySize = 0;
    /// For game code: a catalogue file has neither.
    int MemoryUsageFlag = 0;
    std::int64_t lastWriteTime = 0;
};

/// One catalogued bundle.
struct QZAssetbundleDesc {
    std::string Name;
    /// The file's CRC-32. For the platform bundle it is only a marker: 0 for the packaged one, 1 for a downloaded one.
    std::uint32_t CRC = 0;
    Hash128 Hash;
    std::vector<QZAssetDesc> Assets;
};

/// One bundle of an additional or cloud set.
struct QZAssetbundleAdditionDesc {
    /// The copy shares the descriptor.
    std::shared_ptr<QZAssetbundleAdditionDesc> Clone() const {
        return std::make_shared<QZAssetbundleAdditionDesc>(*this);
    }

    /// None until the set's catalogue has been read.
    std::shared_ptr<QZAssetbundleDesc> bundleDesc;
    /// The set's folder, with a final "/".
    std::string bundleBaseUrl;
    /// The bundle that stands in while there is no descriptor.
    std::string defaultBundlePath;
};

}  // namespace qz
