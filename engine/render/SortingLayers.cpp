/*
 * Keeps the list of layer names and turns a name into its signed distance from "Default".
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "runtime/Immortal.h"

namespace qz::engine {

std::vector<std::string>& SortingLayers::Names() {
    static Immortal<std::vector<std::string>> names(1, "Default");
    return *names;
}

int SortingLayers::PlaceOf(std::string_view name) {
    const std::vector<std::string>& names = Names();
    const auto layer = std::ranges::find(names, name);
    // In the list Back, Default, Front, "Back" gives 0 - 1 = -1.
    return layer == names.end() ? 0 : static_cast<int>(layer - std::ranges::find(names, "Default"));
}

}  // namespace qz::engine
