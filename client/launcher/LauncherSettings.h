#pragma once

#include "engine/assets/Asset.h"

namespace qz {

/// What a deployment of the launcher sets: the built-in resource "LauncherSettings".
class LauncherSettings : public engine::Asset {
    QZ_TYPE(LauncherSettings, engine::Asset, "QZClient.LauncherSettings")

public:
    static void Describe(TypeBuilder<LauncherSettings>& type);

    /// The resource's, or the defaults when the package has none.
    static std::shared_ptr<LauncherSettings> Load();

    /// The two content hosts, as names without scheme.
    std::string cdnHost = "cdn.example.com";
    std::string originSite = "origin.example.com";
    /// Signs the requests to the file service: 32 lower-case letters and digits. Never logged.
    std::string signKey;
};

}  // namespace qz
