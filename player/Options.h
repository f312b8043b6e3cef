#pragma once

#include "engine/math/Math.h"

namespace qz::player {

/// The player's command line.
struct Options {
    /// The exit code of a run that reached its timeout.
    static constexpr int kTimedOut = 3;

    static constexpr const char* kUsage =
        "usage: qz-player --package DIR --data DIR [--headless] [--size WxH] [--ca-file FILE] [--frames N] "
        "[--screenshot FILE] [--fresh] [--until-stage NAME] [--timeout SECONDS] [--module-folder DIR]\n"
        "       qz-player --help\n"
        "  --package DIR        the packed version to play\n"
        "  --data DIR           the device's storage: the downloaded resources, caches, preferences and log\n"
        "  --headless           draws without a window\n"
        "  --size WxH           the screen's size in pixels\n"
        "  --ca-file FILE       roots that the servers' certificates may chain to, besides the system's\n"
        "  --frames N           quits after N frames\n"
        "  --screenshot FILE    saves the last screen as a PNG when it quits\n"
        "  --fresh              first removes what earlier runs left in the data folder\n"
        "  --until-stage NAME   quits with 0 once that stage has entered and been drawn\n"
        "  --timeout SECONDS    quits with 3 once that much real time has passed\n"
        "  --module-folder DIR  writes the game's code into DIR and loads it from there, for a debugger";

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
    /// Where the game's modules are written as files and loaded from, so that a debugger can follow them.
    std::string moduleFolder;
    /// Asks for the usage, and for nothing else.
    bool help = false;
};

}  // namespace qz::player
