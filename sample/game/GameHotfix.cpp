// The game's code, loaded by the launcher from the bundle that carries it. Its classes register themselves as the
// module loads; the launcher then finds the login stage by its name.

#include "runtime/reflect/Module.h"

QZ_MODULE("Game.Hotfix")
