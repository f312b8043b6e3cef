/*
 * Turns the command line into an Options value, or throws ArgumentException with a message fit to
 * show the user. Parse walks the arguments once, left to right, and hands numeric values to the
 * small parsers above it, which check ranges so that the player need not. What is required is
 * checked after the walk, so options may come in any order.
 */
#include "player/Options.h"

#include "engine/render/Texture.h"
#include "runtime/text/Format.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Text.h"

namespace qz::player {
namespace {

// Accepts 1 to `most`, both included; zero, negative numbers and text that does not parse all
// throw.
int ParseCount(const std::string& text, int most = std::numeric_limits<int>::max()) {
    const std::optional<int> count = TryParse<int>(text);
    if (count && *count >= 1 && *count <= most) return *count;
    throw ArgumentException(Format("\"{0}\" is not a number from 1 to {1}", text, most));
}

double ParseSeconds(const std::string& text) {
    const std::optional<double> seconds = TryParse<double>(text);
    // NaN fails the comparison with 0, and infinity needs the test of its own.
    if (seconds && *seconds > 0 && std::isfinite(*seconds)) return *seconds;
    throw ArgumentException(Format("\"{0}\" is not a number of seconds above 0", text));
}

// "720x1280" splits into two sides and gives {720, 1280}; "720" gives one part and "1x2x3" three,
// so both throw. Each side is also held to the largest texture side.
engine::Vector2Int ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, "x");
    if (sides.size() != 2) throw ArgumentException(Format("\"{0}\" is not a size such as 720x1280", text));
    return {ParseCount(sides[0], engine::Texture::kMaxSide), ParseCount(sides[1], engine::Texture::kMaxSide)};
}

}  // namespace

Options Options::Parse(std::span<const std::string> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& option = *next++;
        // Takes the following argument as it stands, even one that starts with dashes, and moves
        // `next` past it so that the loop does not read it as an option.
        const auto value = [&] {
            if (next == arguments.end()) throw ArgumentException(option + " needs a value");
            return *next++;
        };
        // Returns before the check for required options, so help works alone; arguments after it
        // are not looked at.
        if (option == "--help" || option == "-h") {
            options.help = true;
            return options;
        }
        if (option == "--package")
            options.package = value();
        else if (option == "--data")
            options.data = value();
        else if (option == "--headless")
            options.headless = true;
        else if (option == "--size")
            options.size = ParseSize(value());
        else if (option == "--ca-file")
            options.caFile = value();
        else if (option == "--frames")
            options.frames = ParseCount(value());
        else if (option == "--screenshot")
            options.screenshot = value();
        else if (option == "--fresh")
            options.fresh = true;
        else if (option == "--until-stage") {
            options.untilStage = value();
            // An empty name means "not given" to the player, so it is refused here instead of
            // being silently ignored.
            if (options.untilStage.empty()) throw ArgumentException("--until-stage needs the name of a stage");
        } else if (option == "--timeout")
            options.timeout = ParseSeconds(value());
        else if (option == "--module-folder")
            options.moduleFolder = value();
        else
            throw ArgumentException("Unknown option " + option);
    }
    // An option given with an empty value counts as missing too.
    if (options.package.empty() || options.data.empty()) throw ArgumentException("--package and --data are required");
    return options;
}

}  // namespace qz::player
