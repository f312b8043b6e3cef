#pragma once

#include "engine/math/Math.h"

namespace qz::player {

/// The player's command line.
struct Options {
    /// The exit code of a run that reached its timeout.
    static constexpr int kTimedOut = 3;

    static constexpr const char* kUsage =
        "usage: qz-player --package DIR --data DIR [--headless] [--size WxH] [--ca-file FILE] [--frames N] "
        "[--screenshot FILE] [--fresh] [--until-stage NAME] [--timeout SECONDS]";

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
    /// Removes what an earlier run left in the data folder: its storage, cache and preferences.
    bool fresh = false;
    /// Quits with 0 once the stage of that name has entered and been drawn.
    std::string untilStage;
    /// Of real time, looked at once a frame: quits with kTimedOut when they have passed.
    std::optional<double> timeout;
};

}  // namespace qz::player
