/*
 * Keeps one table of 32 layer names and turns names into layer numbers and bit masks. Lookups read
 * the table through Names(), and LayerNames::Apply checks a package's list before it replaces the
 * table. A mask holds numbers, so one built earlier keeps its bits when layers are renamed.
 */
#include "engine/render/LayerMask.h"

#include <algorithm>

#include "runtime/Immortal.h"
#include "runtime/text/Format.h"

namespace qz::engine {

std::array<std::string, LayerMask::kLayerCount>& LayerMask::Names() {
    static Immortal<std::array<std::string, kLayerCount>> names([] {
        std::array<std::string, kLayerCount> builtIn;
        builtIn[0] = "Default";
        builtIn[5] = "UI";
        return builtIn;
    }());
    return *names;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers are empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? Names()[layer] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (const std::string_view name : names) {
        // With the built-in names, "Default" and "UI" give 1 | 32 = 33. Layer 31 sets the sign
        // bit, so a mask can be negative.
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void LayerNames::Apply() const {
    if (std::ssize(names) > LayerMask::kLayerCount)
        throw ArgumentException(Format("{0} names {1} layers; there are 32", Name(), names.size()));
    // Works on a copy, so a throw below leaves the table as it was.
    std::array<std::string, LayerMask::kLayerCount> merged = LayerMask::Names();
    for (std::size_t layer = 0; layer < names.size(); ++layer) {
        if (!names[layer].empty()) merged[layer] = names[layer];
    }
    // Checks the merged table: naming layer 3 "UI" throws unless layer 5 gets another name.
    for (std::size_t layer = 0; layer < merged.size(); ++layer) {
        const std::string& name = merged[layer];
        if (!name.empty() &&
            std::find(merged.begin() + static_cast<std::ptrdiff_t>(layer) + 1, merged.end(), name) != merged.end())
            throw ArgumentException(Format("{0} gives two layers the name \"{1}\"", Name(), name));
    }
    LayerMask::Names() = std::move(merged);
}

}  // namespace qz::engine
