#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace qz::engine {

/// The names of the 32 object layers that cameras cull by. Main thread only.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    /// By layer; unnamed ones are empty. "Default" is 0 and "UI" is 5 until a package names them otherwise.
    static std::array<std::string, kLayerCount>& Names();
    /// -1 for a name that no layer has, or an empty one.
    static int NameToLayer(std::string_view name);
    /// Empty for a layer outside 0 to 31.
    static std::string LayerToName(int layer);
    /// The mask of those layers; names that no layer has add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

/// A package's names for its layers, as a settings object among its built-in resources: the first entry names layer
/// 0, and so on. An empty entry keeps the engine's name.
class LayerNames : public Asset {
    QZ_TYPE(LayerNames, Asset, "Engine.LayerNames")

public:
    static void Describe(TypeBuilder<LayerNames>& type) { type.Field("names", &LayerNames::names); }

    std::vector<std::string> names;

    /// Names the layers. Throws ArgumentException, and names none, when it lists over 32 layers or a name twice.
    void Apply() const;
};

}  // namespace qz::engine
