#pragma once

#include "engine/ui/text/GlyphAtlas.h"

namespace qz::engine {

/// A typeface from a ".ttf" or ".otf" file, or the system's when nothing was imported. Characters that it lacks come
/// from the installed fonts. Nothing is loaded before text needs it.
class Font : public Asset {
    QZ_TYPE(Font, Asset, "Engine.Font")

public:
    static void Describe(TypeBuilder<Font>& type);
    /// The built-in resource "Arial.ttf".
    static const std::shared_ptr<Font>& Default();

    void Import(ByteView source) override { face_ = FontFace::FromBytes(source); }
    std::int64_t MemorySize() const override { return atlas_ ? atlas_->GetTexture()->MemorySize() : 0; }

    /// The face that gives lines their height. Throws InvalidOperationException on a system without fonts.
    const FontFace& PrimaryFace() const;
    const FontFace& FaceFor(char32_t character) const;

    /// The atlas that takes new glyphs.
    GlyphAtlas& Atlas();
    /// Starts an empty atlas in place of the full one, whose texture lives on with the texts that show it.
    void ReplaceAtlas(int side) { atlas_.emplace(side); }

private:
    std::unique_ptr<FontFace> face_;
    std::optional<GlyphAtlas> atlas_;
};

}  // namespace qz::engine
