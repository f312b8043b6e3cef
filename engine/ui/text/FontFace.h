#pragma once

#include "engine/math/Math.h"
#include "runtime/io/Bytes.h"

namespace qz::engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
QZ_ENUM(FontStyle, "Engine.FontStyle", Normal, Bold, Italic, BoldAndItalic)

constexpr FontStyle operator|(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasStyle(FontStyle style, FontStyle part) {
    return (style | part) == style;
}

/// One glyph of shaped text. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t id;
    /// The first UTF-16 unit of the characters that it shows, or helps to show.
    int cluster;
    float advance;
    Vector2 offset;
};

/// A glyph at a whole number of pixels from the origin of a picture.
struct PlacedGlyph {
    std::uint32_t id;
    int x;
    int y;

    auto operator<=>(const PlacedGlyph&) const = default;
};

/// Coverage from 0 to 255, rows from the bottom up.
struct GlyphBitmap {
    /// Of its lower left corner, from the origin.
    Vector2Int bearing;
    Vector2Int size;
    std::vector<std::uint8_t> coverage;
};

/// One typeface: shapes text and draws glyphs. Bold and italic are derived from its own outlines.
class FontFace {
public:
    /// From a TrueType or OpenType file; throws InvalidDataException for anything else.
    static std::unique_ptr<FontFace> FromBytes(ByteView file);
    /// The installed face that suits the character best, loaded at its first use; null when there is no font at all.
    static const FontFace* ForCharacter(char32_t character);

    ~FontFace();

    bool Has(char32_t character) const;
    /// Above and below the baseline, both positive, in ems.
    float Ascent() const;
    float Descent() const;

    /// Shapes a range of the text, from left to right and without ligatures.
    std::vector<ShapedGlyph> Shape(std::u16string_view text, int start, int length, FontStyle style) const;
    /// Draws the glyphs into one picture.
    GlyphBitmap Draw(std::span<const PlacedGlyph> glyphs, int pixelSize, FontStyle style) const;

private:
    struct Handles;

    explicit FontFace(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles_;
};

}  // namespace qz::engine
