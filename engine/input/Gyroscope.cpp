/*
 * Holds the one shared Gyroscope, created at the first Get.
 */
#include "engine/input/Gyroscope.h"

namespace qz::engine {

Gyroscope& Gyroscope::Get() {
    static Gyroscope gyroscope;
    return gyroscope;
}

}  // namespace qz::engine
