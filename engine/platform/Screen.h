#pragma once

#include "engine/math/Math.h"

namespace qz::engine {

/// The surface that the game draws on, in pixels from its lower left corner.
class Screen {
public:
    /// How far a notch or a rounded corner reaches in from each edge.
    struct Insets {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    static Screen& Get();

    int Width() const { return size_.x; }
    int Height() const { return size_.y; }
    Vector2 Size() const { return size_; }
    /// Throws ArgumentOutOfRangeException for a side below 1.
    void SetResolution(int width, int height);
    Rect SafeArea() const {
        return Rect::FromMinMax({insets.left, insets.bottom}, Size() - Vector2(insets.right, insets.top));
    }

    Insets insets;

private:
    Vector2Int size_{720, 1280};
};

}  // namespace qz::engine
