#pragma once

#include <string>

namespace qz {

/// The file in the asset root that says the downloaded resources cannot be trusted: while it exists, the next update
/// is a full one.
class RepairMarker {
public:
    static constexpr const char* kFileName = "ResourcesDownloadAgain";

    static std::string Path();
    static bool Exists();
    /// Does nothing when it exists. It is on the disk when this returns.
    static void Write();
    /// Tells whether there was one.
    static bool Delete();
};

}  // namespace qz
