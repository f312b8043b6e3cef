#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace game {

/// What tells one build of the game's code from another on the login screen. Each build defines it once.
struct Edition {
    std::string_view version;
    qz::engine::Color background;
};

extern const Edition kEdition;

}  // namespace game
