/*
 * Gives this build its version and colour, a backdrop, and an asset group with a picture of its
 * own.
 */
#include "sample/game/Edition.h"

namespace game {

// Designated initialisers have to follow the order in which the fields are declared.
const Edition kEdition{.version = "1.0.1",
                       .background = qz::engine::Color::Parse("#0F766E"),
                       .backdrop = "Assets/Game/Art/Waves.png",
                       .group = "Extras",
                       .groupPicture = "Assets/Game/Extras/Sun.png"};

}  // namespace game
