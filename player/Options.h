#pragma once

#include "engine/math/Math.h"

namespace qz::player {

/// The player's command line.
struct Options {
    static constexpr const char* kUsage =
        "usage: qz-player --package DIR --data DIR [--headless] [--size WxH] [--ca-file FILE] [--frames N] "
        "[--screenshot FILE]";

    /// Throws ArgumentException.
    static Options Parse(std::span<const std::string> arguments);

    std::string package;
    std::string data;
    bool headless = false;
    std::optional<engine::Vector2Int> size;
    std::string caFile;
    /// Quits after this many frames.
    std::optional<int> frames;
    /// Where the screen is saved, as a PNG, when the program quits.
    std::string screenshot;
};

}  // namespace qz::player
