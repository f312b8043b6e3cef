#pragma once

#include <gmock/gmock.h>

#include "engine/render/Texture.h"

namespace qz::engine {

void PrintTo(Color32 color, std::ostream* out);

}  // namespace qz::engine

namespace qz::test {

/// Draws the screen now, without running a frame, and reads it back. With a path, it is also saved as a PNG.
std::shared_ptr<engine::Texture2D> Screenshot(const std::string& path = {});

/// Matches a pixel whose channels, alpha included, are each within `tolerance` (of 255) of the colour.
::testing::Matcher<engine::Color32> IsColor(engine::Color32 color, int tolerance = 2);
/// The same for a colour as Color::Parse reads it: "red", "#80808080".
::testing::Matcher<engine::Color32> IsColor(std::string_view color, int tolerance = 2);

/// How many pixels of the rectangle match.
int CountPixels(const engine::Texture2D& picture, engine::Rect area,
                const ::testing::Matcher<engine::Color32>& matcher);

}  // namespace qz::test
