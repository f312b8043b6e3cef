/*
 * Takes the deeper inset at each end from the device and the framework's table, which is filled on
 * first use; a type the table lacks leaves the device's insets unchanged.
 */
#include "sample/game/NotchAdapters.h"

#include <algorithm>

namespace game {

qz::SafeArea InsetsFor(qz::SpecialScreenType type, qz::SafeArea device) {
    std::map<qz::SpecialScreenType, qz::SafeArea>& known = qz::SpecialScreenAdapter::config();
    if (known.empty()) qz::SpecialScreenAdapter::initScreenConfig();
    const auto found = known.find(type);
    if (found == known.end()) return device;
    // The ends are compared separately: a device with 0 and 40 against known insets of 80 and 20
    // gives 80 and 40.
    return {std::max(device.leftTop, found->second.leftTop), std::max(device.rightBottom, found->second.rightBottom)};
}

}  // namespace game
