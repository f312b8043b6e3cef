/*
 * Gives interface tests a canvas on a small screen, boxes of a plain colour to put on it, and the
 * colour of a drawn pixel to check.
 */
#pragma once

#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Widgets.h"

namespace qz::test {

/// An overlay canvas on a screen of 200 by 200.
class CanvasFixture : public EngineTest {
protected:
    // The resolution is set first, so the canvas is created on a screen that already has its final
    // size.
    CanvasFixture() {
        engine::Screen::Get().SetResolution(200, 200);
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    }

    static Ref<engine::Image> AddBox(const Ref<engine::Component>& parent, std::string_view color,
                                     engine::Rect area = {0, 0, 100, 100}) {
        const auto image = AddAt<engine::Image>(parent, area);
        image->SetColor(engine::Color::Parse(color));
        return image;
    }

    // Takes a new screenshot at each call.
    static engine::Color32 PixelAt(int x, int y) { return Screenshot()->GetPixel(x, y); }

    Ref<engine::Canvas> canvas;
};

}  // namespace qz::test
