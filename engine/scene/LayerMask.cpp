/*
 * Keeps one table of layer names and turns names into numbers and masks by searching it.
 */
#include "engine/scene/LayerMask.h"

#include <algorithm>

#include "runtime/Immortal.h"

namespace qz::engine {

std::array<std::string, LayerMask::kLayerCount>& LayerMask::Names() {
    static Immortal<std::array<std::string, kLayerCount>> names([] {
        std::array<std::string, kLayerCount> initial;
        initial[0] = "Default";
        initial[5] = "UI";
        return initial;
    }());
    return *names;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? Names()[layer] : std::string();
}

int LayerMask::NameToLayer(std::string_view name) {
    // Nameless layers hold empty strings, so an empty name would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    const auto& names = Names();
    // If two layers share a name, the lower number wins.
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (const std::string_view name : names) {
        // With the initial names, "Default" and "UI" give 1 | 32 = 33.
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace qz::engine
