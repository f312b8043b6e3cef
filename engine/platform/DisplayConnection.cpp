/*
 * Finds the socket that a window's events arrive on and sleeps until it is readable, reading
 * nothing from it.
 */
#include "engine/platform/DisplayConnection.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>
#include <cstdint>

namespace qz::engine {

std::optional<int> DisplayConnection::Descriptor(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version to know the layout of the structure, so it must be set before the
    // call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) return std::nullopt;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) return ConnectionNumber(info.info.x11.display);
#endif
    return std::nullopt;
}

void DisplayConnection::WaitForInput(int descriptor, double seconds) {
    pollfd watched{.fd = descriptor, .events = POLLIN, .revents = 0};
    // Clamping keeps the conversion in range and turns a negative time into no wait. 1.5 seconds
    // become 1 second and 500000000 nanoseconds.
    const auto nanoseconds = static_cast<std::int64_t>(std::clamp(seconds, 0.0, 3600.0) * 1e9);
    const timespec timeout{.tv_sec = nanoseconds / 1'000'000'000, .tv_nsec = nanoseconds % 1'000'000'000};
    ppoll(&watched, 1, &timeout, nullptr);
}

}  // namespace qz::engine
