/*
 * Shapes a text once, in the constructor, into units that know their glyphs, their advance and
 * whether a line may start at them. Classify must run before the runs are cut, because it chooses
 * the faces and sets the advances that AddCluster adds to. BreakLines only reads the result, so
 * one shaped text can be broken at many widths.
 */
#include "engine/ui/text/ShapedText.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace qz::engine {
namespace {

/// A line of exactly the preferred width must fit, whatever the rounding.
constexpr float kTolerance = 0.01f;
constexpr float kTabInEms = 1.25f;

/// Knows the rules of line breaking, and the words of scripts that are written without blanks.
UBreakIterator* LineBreaker() {
    // All calls share this breaker, and it works on the text it was last given, so one pass must
    // end before another begins.
    static UBreakIterator* const breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* opened = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
        if (U_FAILURE(status)) throw InvalidOperationException("The rules for breaking lines are not installed");
        return opened;
    }();
    return breaker;
}

}  // namespace

ShapedText::ShapedText(std::u16string_view written, const Font& font, const TextStyle& base, bool readsTags)
    : writtenLength_(CountOf(written)),
      baseSize_(base.size),
      ascent_(font.PrimaryFace().Ascent()),
      descent_(font.PrimaryFace().Descent()) {
    const RichText text = RichText::Parse(written, base, readsTags);
    units_.reserve(text.units.size());
    for (const RichText::Unit& unit : text.units) units_.push_back({unit});
    Classify(text.plain, font);
    FindBreaks(text.plain);
    // A run shares face, size and style. Colour is not compared, so a colour tag inside a word
    // does not cut the run. Units without a face, such as tabs, line breaks and quads, are passed
    // over unshaped.
    for (int start = 0, end = 0; start < CountOf(units_); start = end) {
        const Unit& first = units_[start];
        const auto continues = [&](const Unit& unit) {
            return unit.face == first.face && unit.style.size == first.style.size &&
                   unit.style.style == first.style.style;
        };
        while (end < CountOf(units_) && continues(units_[end])) ++end;
        if (first.face) ShapeRun(text.plain, start, end);
    }
}

void ShapedText::Classify(std::u16string_view plain, const Font& font) {
    for (int next = 0; next < CountOf(plain);) {
        const int index = next;
        UChar32 character;
        U16_NEXT(plain, next, CountOf(plain), character);
        Unit& unit = units_[index];
        unit.endsLine = character == '\n';
        unit.isBlank = u_isWhitespace(character);
        // Tabs and quads get their whole advance here: a tab at size 20 is 25 wide. Other units
        // start at 0 and gain theirs in AddCluster.
        unit.advance = unit.quadWidth.value_or(character == '\t' ? kTabInEms * unit.style.size : 0);
        if (unit.quadWidth || u_charType(character) == U_CONTROL_CHAR) continue;

        // A mark must be shaped together with its base.
        const FontFace* before = index > 0 ? units_[index - 1].face : nullptr;
        const bool staysWithBase = before && (U_GET_GC_MASK(character) & U_GC_M_MASK) && before->Has(character);
        unit.face = units_[next - 1].face = staysWithBase ? before : &font.FaceFor(character);
    }
}

void ShapedText::FindBreaks(std::u16string_view plain) {
    if (plain.size() < 2) return;
    UBreakIterator* breaker = LineBreaker();
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(breaker, plain.data(), CountOf(plain), &status);
    for (int at = ubrk_next(breaker); at != UBRK_DONE && at < CountOf(plain); at = ubrk_next(breaker)) {
        units_[at].mayStartLine = true;
    }
}

void ShapedText::ShapeRun(std::u16string_view plain, int start, int end) {
    const auto glyphs = units_[start].face->Shape(plain, start, end - start, units_[start].style.style);
    for (auto first = glyphs.begin(); first != glyphs.end();) {
        // A cluster reaches to the first glyph with a higher index. In a run that ends at 7,
        // glyphs of clusters 4, 4 and 6 give two glyphs to units 4 and 5, and one to unit 6.
        const auto last =
            std::find_if(first, glyphs.end(), [&](const ShapedGlyph& g) { return g.cluster > first->cluster; });
        AddCluster({first, last}, first->cluster, last == glyphs.end() ? end : last->cluster);
        first = last;
    }
}

void ShapedText::AddCluster(std::span<const ShapedGlyph> glyphs, int start, int end) {
    const float size = units_[start].style.size;
    for (const ShapedGlyph& glyph : glyphs) units_[start].advance += glyph.advance * size;
    for (int i = start + 1; i < end; ++i) units_[i].startsCluster = false;

    // Each unit takes a glyph, and the last one all that are left.
    float pen = 0;
    for (int i = start; const ShapedGlyph& glyph : glyphs) {
        Unit& unit = units_[std::min(i++, end - 1)];
        if (unit.glyphCount++ == 0) unit.firstGlyph = CountOf(glyphs_);
        // The first unit's advance covers the whole cluster, so the pen of the later units is
        // already at its end. With an advance of 20, a second glyph that belongs at 12 is stored
        // at -8.
        const float unitPen = unit.startsCluster ? 0 : units_[start].advance;
        glyphs_.push_back({glyph.id, glyph.offset * size + Vector2(pen - unitPen, 0)});
        pen += glyph.advance * size;
    }
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float width, float lineSpacing) const {
    std::vector<Line> lines;
    float top = 0;
    int start = 0;
    do {
        Line& line = lines.emplace_back(Measure(start, EndOfLine(start, width)));
        line.top = top;
        top += (line.ascent + line.descent) * lineSpacing;
        // A text that ends with a line break gets an empty last line, after which the start no
        // longer moves and the loop ends. For an empty text the same test keeps units_.back() from
        // being read.
        start = line.end;
    } while (start < CountOf(units_) || (start > lines.back().start && units_.back().endsLine));
    return lines;
}

int ShapedText::EndOfLine(int start, float width) const {
    float used = 0;
    int lastBreak = start;
    for (int i = start; i < CountOf(units_); ++i) {
        const Unit& unit = units_[i];
        if (unit.endsLine) return i + 1;
        if (!unit.startsCluster) continue;
        if (unit.mayStartLine) lastBreak = i;
        used += unit.advance;
        // Blanks may hang over the edge. At least one cluster stays on the line, or BreakLines
        // would never advance. In a width of 10, a word of units 4 wide is cut before its third
        // unit.
        if (used > width + kTolerance && !unit.isBlank && i > start) return lastBreak > start ? lastBreak : i;
    }
    return CountOf(units_);
}

ShapedText::Line ShapedText::Measure(int start, int end) const {
    const bool isWrapped = end < CountOf(units_) && !units_[end - 1].endsLine;
    Line line{start, end};
    float pen = 0;
    for (const Unit& unit : std::span(units_).subspan(start, end - start)) {
        pen += unit.advance;
        if (!isWrapped || !unit.isBlank) line.width = pen;
        // A quad stands on the baseline with its full size above it, and takes its descent from
        // the base size.
        line.ascent = std::max(line.ascent, unit.style.size * (unit.quadWidth ? 1 : ascent_));
        line.descent = std::max(line.descent, (unit.quadWidth ? baseSize_ : unit.style.size) * descent_);
    }
    if (start == end) line = {start, end, 0, baseSize_ * ascent_, baseSize_ * descent_};
    return line;
}

}  // namespace qz::engine
