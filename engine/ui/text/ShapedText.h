#pragma once

#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"

namespace qz::engine {

/// A text turned into glyphs, ready to be broken into lines of any width. Lengths are in the units of the font size.
class ShapedText {
public:
    /// One UTF-16 unit of the text without its tags.
    struct Unit : RichText::Unit {
        const FontFace* face = nullptr;
        /// The first unit of a cluster has the width of all of it, the others none.
        float advance = 0;
        /// Its part of Glyphs(): mostly one glyph, but a Thai vowel may need two.
        int firstGlyph = 0;
        int glyphCount = 0;
        bool startsCluster = true;
        bool mayStartLine = false;
        bool isBlank = false;
        bool endsLine = false;
    };

    struct Glyph {
        std::uint32_t id;
        /// From the pen's position at its unit.
        Vector2 offset;
    };

    struct Line {
        int start;
        int end;
        /// Without the blanks at which it was wrapped.
        float width = 0;
        float ascent = 0;
        float descent = 0;
        /// The distance of its top from the top of the first line.
        float top = 0;

        float Bottom() const { return top + ascent + descent; }
    };

    ShapedText(std::u16string_view written, const Font& font, const TextStyle& base, bool readsTags);

    /// The number of UTF-16 units of the text as written.
    int WrittenLength() const { return writtenLength_; }
    const std::vector<Unit>& Units() const { return units_; }
    std::span<const Glyph> GlyphsOf(const Unit& unit) const {
        return std::span(glyphs_).subspan(unit.firstGlyph, unit.glyphCount);
    }

    /// At least one line. A word that is too long by itself is broken between clusters.
    std::vector<Line> BreakLines(float width, float lineSpacing) const;

private:
    void Classify(std::u16string_view plain, const Font& font);
    void FindBreaks(std::u16string_view plain);
    void ShapeRun(std::u16string_view plain, int start, int end);
    void AddCluster(std::span<const ShapedGlyph> glyphs, int start, int end);
    int EndOfLine(int start, float width) const;
    Line Measure(int start, int end) const;

    int writtenLength_;
    float baseSize_;
    float ascent_;
    float descent_;
    std::vector<Unit> units_;
    std::vector<Glyph> glyphs_;
};

}  // namespace qz::engine
