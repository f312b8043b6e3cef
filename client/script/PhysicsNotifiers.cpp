#include "client/script/PhysicsNotifiers.h"
