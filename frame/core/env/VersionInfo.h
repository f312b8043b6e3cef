#pragma once

#include <string>

#include "runtime/Routine.h"

namespace qz {

/// The entries of the version files, lines "key = value": the packaged "Version.ini", and the resource file, which is
/// the downloaded "Resource.ini_" or else the packaged "Resource.ini". What is absent or not read yet is "" or 0.
/// Main thread only.
class VersionInfo {
public:
    /// Reads both files anew, and empties the downloaded-asset root if it was filled for another package version.
    static Routine Initialize();

    /// From "Version.ini" when `isVersion`, else from the resource file.
    static std::string GetString(const std::string& key, bool isVersion);
    static int GetInt(const std::string& key, bool isVersion);
    /// "1.2.3.4" gives 1020304. A fifth part weighs as much as the fourth, and the sum wraps.
    static int ParseVersion(std::string_view version);

    static std::string PackageVersionName() { return GetString("PackageVersionName", true); }
    static std::string AssemblyVersionName() { return GetString("AssemblyVersionName", true); }
    static std::string ResourceVersionName() { return GetString("ResourceVersionName", false); }
    static int PackageVersionCode() { return ParseVersion(PackageVersionName()); }
    static int AssemblyVersionCode() { return ParseVersion(AssemblyVersionName()); }
    static int ResourceVersionCode() { return ParseVersion(ResourceVersionName()); }
    static std::string ChannelType() { return GetString("ChannelType", true); }
    static std::string BuildMode() { return GetString("BuildMode", true); }
    static std::string AppStore() { return GetString("AppStore", true); }
    static std::string GooglePlay() { return GetString("GooglePlay", true); }
    static bool IsPreview() { return GetString("IsPreview", true) == "true"; }

    /// Game code calls these, and on a device they do nothing.
    static void Set(const std::string& /*key*/, const std::string& /*value*/, bool /*isVersion*/) {}
    static void EditInitialize() {}
};

}  // namespace qz
