#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qz::engine {

/// The named layers by which renderers and canvases are ordered.
class SortingLayers {
public:
    /// Back to front; only "Default" at first.
    static std::vector<std::string>& Names();
    /// The layer's place counted from "Default", which is 0, as is a name that is not in the list.
    static int PlaceOf(std::string_view name);
};

}  // namespace qz::engine
