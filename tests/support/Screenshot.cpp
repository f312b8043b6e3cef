/*
 * Turns the screen into pixels that a test can compare. Screenshot draws and reads back a picture,
 * IsColor builds a matcher for one pixel, and CountPixels applies such a matcher over a rectangle.
 */
#include "tests/support/Screenshot.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "runtime/io/File.h"
#include "runtime/text/Format.h"

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the colour's namespace.
// Opaque red prints as #FF0000FF.
void qz::engine::PrintTo(Color32 color, std::ostream* out) {
    *out << Format("#{0:X2}{1:X2}{2:X2}{3:X2}", color.r, color.g, color.b, color.a);
}

namespace qz::test {

using namespace engine;

namespace {

MATCHER_P2(IsNear, color, tolerance, "") {
    // Taking the channels as int lets the difference go below zero before abs.
    const auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    return near(arg.r, color.r) && near(arg.g, color.g) && near(arg.b, color.b) && near(arg.a, color.a);
}

}  // namespace

std::shared_ptr<Texture2D> Screenshot(const std::string& path) {
    RenderPipeline::DrawScreen();
    auto picture = RenderTexture::OfScreen()->ReadBack();
    if (!path.empty()) WriteAtomically(path, picture->EncodeToPNG());
    return picture;
}

::testing::Matcher<Color32> IsColor(Color32 color, int tolerance) {
    return IsNear(color, tolerance);
}

::testing::Matcher<Color32> IsColor(std::string_view color, int tolerance) {
    return IsColor(Color::Parse(color), tolerance);
}

int CountPixels(const Texture2D& picture, Rect area, const ::testing::Matcher<Color32>& matcher) {
    int count = 0;
    // Both edges are rounded and the far one is left out: from 10 to 14 covers 10, 11, 12 and 13,
    // so rectangles that share an edge count no pixel twice.
    for (int y = RoundToInt(area.y); y < RoundToInt(area.Max().y); ++y) {
        for (int x = RoundToInt(area.x); x < RoundToInt(area.Max().x); ++x)
            count += matcher.Matches(picture.GetPixel(x, y));
    }
    return count;
}

}  // namespace qz::test
