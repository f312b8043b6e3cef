#pragma once

#include <map>

#include "engine/render/Texture.h"
#include "engine/ui/text/FontFace.h"

namespace qz::engine {

/// A texture that fills with white glyphs, row by row. Its lower left pixel stays transparent. A glyph never moves, so
/// the coordinates that a mesh was given from an atlas are valid until the mesh lets the texture go.
class GlyphAtlas {
public:
    struct Key {
        const FontFace* face;
        int pixelSize;
        FontStyle style;
        /// Usually one glyph, at the origin.
        std::vector<PlacedGlyph> glyphs;

        auto operator<=>(const Key&) const = default;
    };

    struct Picture {
        /// In pixels from the origin; empty for a blank.
        Rect bounds;
        Rect uv;
    };

    explicit GlyphAtlas(int side);

    int Side() const { return texture_->Width(); }
    const std::shared_ptr<Texture2D>& GetTexture() const { return texture_; }
    /// Draws the picture at its first use; null when there is no room for it.
    const Picture* Find(const Key& key);

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    std::optional<Vector2Int> Reserve(Vector2Int size);

    std::shared_ptr<Texture2D> texture_;
    std::vector<Shelf> shelves_;
    std::map<Key, Picture> pictures_;
};

}  // namespace qz::engine
