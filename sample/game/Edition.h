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
    /// An optional asset group of the release that the login panel asks for, and the picture in it that it shows in
    /// its corner once the group has arrived; none when empty.
    std::string_view group;
    std::string_view groupPicture;
};

extern const Edition kEdition;

}  // namespace game
