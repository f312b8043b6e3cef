/*
 * Packs images into one texture and tells where each one went. Every image gets a frame of one
 * pixel, LayOut finds the smallest square that holds the framed sizes, and the constructor copies
 * the pixels there. The texture is cut to the area used, so its sides need not be powers of two.
 */
#include "tools/pack/Sheet.h"

#include <algorithm>
#include <numeric>

#include "runtime/text/Format.h"

namespace qz::tools {
namespace {

using namespace engine;

constexpr int kFrame = 1;
constexpr int kMaxSide = 4096;

struct Layout {
    std::vector<Vector2Int> corners;
    Vector2Int size;
};

/// Fills rows of at most that width, the tallest first.
Layout LayOutInRows(const std::vector<Vector2Int>& sizes, int width) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // The index breaks ties between equal heights, so the same images give the same layout each
    // time.
    std::ranges::sort(order, {}, [&](std::size_t i) { return std::pair(-sizes[i].y, i); });
    Layout layout{.corners = std::vector<Vector2Int>(sizes.size())};
    Vector2Int next;
    for (const std::size_t i : order) {
        // A new row starts below everything placed so far. At width 32, a 20 by 20 image goes to
        // (0, 0) and a 20 by 10 one to (0, 20), as 40 exceeds 32. An image wider than the row is
        // placed all the same, and LayOut then rejects the layout by its size.
        if (next.x + sizes[i].x > width) next = {0, layout.size.y};
        layout.corners[i] = next;
        layout.size = glm::max(layout.size, next + sizes[i]);
        next.x += sizes[i].x;
    }
    return layout;
}

Layout LayOut(const std::vector<Vector2Int>& sizes) {
    // Tries squares of 32, 64 and so on up to 4096, and takes the first that fits.
    for (int side = 32; side <= kMaxSide; side *= 2) {
        Layout layout = LayOutInRows(sizes, side);
        if (layout.size.x <= side && layout.size.y <= side) return layout;
    }
    throw ArgumentException(Format("The images do not fit into {0} by {0} pixels", kMaxSide));
}

}  // namespace

Sheet::Sheet(const std::vector<std::shared_ptr<Texture2D>>& images) {
    std::vector<Vector2Int> sizes;
    for (const auto& image : images) sizes.push_back(Vector2Int(image->Width(), image->Height()) + 2 * kFrame);
    const Layout layout = LayOut(sizes);
    texture = New<Texture2D>(layout.size.x, layout.size.y);
    for (std::size_t i = 0; i < images.size(); ++i) {
        std::vector<Color32> framed;
        for (int y = 0; y < sizes[i].y; ++y) {
            // Runs from -1 to one past the last pixel, so the frame relies on GetPixel repeating
            // the edge outside the image.
            for (int x = 0; x < sizes[i].x; ++x) framed.push_back(images[i]->GetPixel(x - kFrame, y - kFrame));
        }
        const Vector2Int corner = layout.corners[i];
        texture->SetPixels(corner.x, corner.y, sizes[i].x, sizes[i].y, framed);
        // Leaves the frame out: a 10 by 10 image at corner (0, 0) takes up 12 by 12 and has its
        // place from (1, 1) to (11, 11).
        places.push_back(Rect::FromMinMax(corner + kFrame, corner + sizes[i] - kFrame));
    }
}

}  // namespace qz::tools
