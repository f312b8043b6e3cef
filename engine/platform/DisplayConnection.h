#pragma once

#include <optional>

struct SDL_Window;

namespace qz::engine {

/// The connection to the display that a window's events arrive on. Kept apart from the window, since the display
/// system's headers define names that the engine uses.
class DisplayConnection {
public:
    /// Its file descriptor, where the platform has one that can be waited on.
    static std::optional<int> Descriptor(SDL_Window* window);
    /// Until the descriptor has something to read, or for at most `seconds`. An interrupted wait simply ends early.
    static void WaitForInput(int descriptor, double seconds);
};

}  // namespace qz::engine
