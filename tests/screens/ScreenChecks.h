#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace qz::test {

/// What a player would object to in the picture that the scene gives now, each fault as a line that names the
/// objects by their paths. It reads the scene, not the pixels:
/// - every text with ink and every control that shows lies on the screen, or inside the view of the camera that
///   draws it, and outside the notch when one is given;
/// - no text or control overlaps another, nor lies under a picture drawn after it in the same canvas, nor under the
///   view of a camera drawn over the interface, unless one lies inside the other;
/// - a text that neither overflows its box nor is best fit keeps all its lines and stays in its box, and the text of
///   an input field stays inside the field;
/// - a control whose picture has a colour is drawn;
/// - a text stands out from the plain pictures behind it, see-through ones blended over what lies under them, and no
///   other text, in any canvas drawn before it, shows through them behind its letters;
/// - in a scroll view that moves along one axis only, no picture is cut by its view across that axis.
/// What a scroll view or a mask hides counts as not shown.
std::vector<std::string> FaultsOnScreen(std::optional<engine::Rect> notch);

/// Every control that shows and answers a tap, outside the debug menu, whose area meets the debug menu's switch: a
/// tap on it counts towards opening the menu. Each by its path.
std::vector<std::string> ControlsUnderTheDebugSwitch();

/// Every control that shows and answers a tap, outside the debug menu, whose area meets the debug menu's frame-rate
/// view while that shows: the view takes the taps meant for it. Each by its path.
std::vector<std::string> ControlsUnderTheFrameRate();

/// The part of the screen, in pixels, that the shown mask below the debug menu's "screen_masks" covers; none
/// without a notch.
std::optional<engine::Rect> SimulatedNotch();

}  // namespace qz::test
