/*
 * Holds the one screen object and checks its size.
 */
#include "engine/platform/Screen.h"

namespace qz::engine {

Screen& Screen::Get() {
    static Screen screen;
    return screen;
}

void Screen::SetResolution(int width, int height) {
    // Checked before the assignment, so a refused size leaves the old one.
    if (width < 1 || height < 1) throw ArgumentOutOfRangeException("The screen needs at least one pixel");
    size_ = {width, height};
}

}  // namespace qz::engine
