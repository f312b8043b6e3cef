#pragma once

#include <string>

namespace qz::engine {

/// The bundle that holds the package's built-in resources, and the source folder that it is made from.
inline constexpr const char* kBuiltInBundle = "builtin.resources";
inline constexpr std::string_view kBuiltInFolder = "Resources/";

/// Where an asset is found in a package.
struct AssetAddress {
    /// From a source path without its ending. "Assets/UI/Shop" is "Shop" in "assets/ui.vessel3d", "scene/Town" is
    /// "Town" in "scene/town", and "Resources/Clips/Open" is the built-in resource "Clips/Open". Like scenes, the
    /// templates in "prefab/ui/transition" have a bundle each.
    static AssetAddress Of(std::string_view path);

    std::string bundle;
    std::string name;
};

}  // namespace qz::engine
