#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qz::engine {

/// The names of the 32 object layers, which cameras, rays and event casts pick by mask. Layer 0 is "Default" and
/// layer 5, on which the interface's objects lie, "UI"; the others are nameless until a game names them.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    static std::array<std::string, kLayerCount>& Names();
    /// Empty for a nameless layer or a number outside 0 to 31.
    static std::string LayerToName(int layer);
    /// -1 when no layer has the name.
    static int NameToLayer(std::string_view name);
    /// The bits of the named layers; names of no layer add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace qz::engine
