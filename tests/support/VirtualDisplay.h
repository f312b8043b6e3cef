#pragma once

#include "engine/math/Color.h"
#include "tests/support/ChildProcess.h"

namespace qz::test {

/// An X server with no monitor and no window manager. While it lasts, it is the DISPLAY of this process and of those
/// that it starts. A window of its size covers it; points are pixels from its lower left corner, as on the screen.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();

    /// Runs xdotool with blank-separated commands, as in "key Escape".
    void Do(std::string_view commands) const;
    void MovePointer(int x, int y) const;
    void Click(int x, int y) const;
    /// What it shows there now.
    engine::Color32 Pixel(int x, int y) const;

private:
    engine::Vector2Int size_;
    TempFolder folder_;
    ChildProcess server_;
};

}  // namespace qz::test
