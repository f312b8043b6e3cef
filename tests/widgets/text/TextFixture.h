#pragma once

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/text/Text.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UiTest.h"

namespace qz::test {

/// A stage for text widgets, with the means to find a character of a text on the screen.
class TextFixture : public UiTest {
protected:
    /// Where a point of a graphic's own space is on the screen.
    static engine::Vector2 ScreenOf(const Ref<engine::Graphic>& graphic, engine::Vector2 local) {
        const engine::Vector3 world = graphic->GetTransform()->TransformPoint({local, 0});
        return engine::RectTransformUtility::WorldToScreenPoint(graphic->GetCanvas()->WorldCamera(), world);
    }

    /// The middle of the quad of a UTF-16 unit of what a text shows.
    static engine::Vector2 MiddleOfUnit(const Ref<engine::Text>& text, int unit) {
        const auto vertices = text->GetCanvasRenderer()->Vertices();
        const engine::Vector2 upperLeft = At(vertices, 4 * unit).position;
        const engine::Vector2 lowerRight = At(vertices, 4 * unit + 2).position;
        return ScreenOf(text, (upperLeft + lowerRight) / 2.f);
    }

    /// How many pixels of a square around a screen point match the colour.
    static int CountAround(const engine::Texture2D& shot, engine::Vector2 at, float half, engine::Color32 color,
                           int tolerance = 8) {
        return CountPixels(shot, {at.x - half, at.y - half, 2 * half, 2 * half}, IsColor(color, tolerance));
    }
};

}  // namespace qz::test
