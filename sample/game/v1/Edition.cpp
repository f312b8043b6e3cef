/*
 * Gives this build its version and background colour; the fields not named here keep their
 * defaults.
 */
#include "sample/game/Edition.h"

namespace game {

const Edition kEdition{.version = "1.0.0", .background = qz::engine::Color::Parse("#1E3A8A")};

}  // namespace game
