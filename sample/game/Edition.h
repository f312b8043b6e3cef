#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace game {

/// What tells one build of the game's code from another on the login screen. Each build defines it once.
struct Edition {
    std::string_view version;
    qz::engine::Color background;
    /// A picture shown along the bottom of the screen, by its asset path; none when empty.
    std::string_view backdrop;
};

extern const Edition kEdition;

}  // namespace game
