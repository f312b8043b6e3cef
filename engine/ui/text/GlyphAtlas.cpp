#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>

namespace qz::engine {
namespace {

/// Pixels between pictures, so that filtering takes nothing from a neighbour.
constexpr int kGap = 2;
/// Shelves come in multiples of this height, so that similar glyphs share them.
constexpr int kShelfStep = 8;

}  // namespace

GlyphAtlas::GlyphAtlas(int side) : texture_(New<Texture2D>(side, side)) {
    texture_->SetName("Font Texture");
}

const GlyphAtlas::Picture* GlyphAtlas::Find(const Key& key) {
    if (const auto known = pictures_.find(key); known != pictures_.end()) return &known->second;
    const GlyphBitmap bitmap = key.face->Draw(key.glyphs, key.pixelSize, key.style);
    if (bitmap.coverage.empty()) return &pictures_[key];

    // The rim is transparent white: filtering against black would darken the glyph's edge.
    const Vector2Int block = bitmap.size + kGap;
    const std::optional<Vector2Int> corner = Reserve(block);
    if (!corner) return nullptr;
    std::vector<Color32> pixels(block.x * block.y, {255, 255, 255, 0});
    for (int i = 0; const std::uint8_t coverage : bitmap.coverage) {
        pixels[(i / bitmap.size.x + kGap / 2) * block.x + i % bitmap.size.x + kGap / 2].a = coverage;
        ++i;
    }
    texture_->SetPixels(corner->x, corner->y, block.x, block.y, pixels);

    const Vector2 min = *corner + kGap / 2;
    const float side = Side();
    return &(pictures_[key] = {Rect::FromMinMax(bitmap.bearing, bitmap.bearing + bitmap.size),
                               Rect::FromMinMax(min / side, (min + Vector2(bitmap.size)) / side)});
}

std::optional<Vector2Int> GlyphAtlas::Reserve(Vector2Int size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf =
        std::ranges::find_if(shelves_, [&](const Shelf& s) { return s.height == height && s.used + size.x <= Side(); });
    if (shelf == shelves_.end()) {
        const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (top + height > Side() || size.x > Side()) return std::nullopt;
        shelf = shelves_.insert(shelf, {top, height, 0});
    }
    return Vector2Int(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

}  // namespace qz::engine
