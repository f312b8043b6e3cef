/*
 * Turns text into quads and character records. Populate settles the font size, has Compose shape
 * the text and break it into lines, drops the lines that do not fit and has Emit place the rest.
 * Emit reads shaped_, which measuring overwrites too, so Compose must come before it with the
 * final size.
 */
#include "engine/ui/text/TextGenerator.h"

#include <algorithm>

#include "runtime/text/Text.h"

namespace qz::engine {
namespace {

constexpr float kTolerance = 0.01f;
/// Larger glyphs are stretched from this size.
constexpr int kLargestPixelSize = 256;
/// Atlases grow to the first size as they fill, and to the second only for a text that needs it by itself.
constexpr int kRoomyAtlasSide = 2048;
constexpr int kLargestAtlasSide = 4096;

const std::shared_ptr<Font>& FontOf(const TextGenerationSettings& settings) {
    return settings.font ? settings.font : Font::Default();
}

float WidthOf(std::span<const ShapedText::Line> lines) {
    return std::ranges::max(lines, {}, &ShapedText::Line::width).width;
}

/// A tag's colour fades with the text.
Color ColorOf(const TextStyle& style, Color text) {
    return style.color ? style.color->WithAlpha(style.color->a * text.a) : text;
}

/// Makes the last four vertices show a rectangle.
void SetLastQuad(std::span<Vertex> vertices, const Rect& rect, const Rect& uv) {
    static const Vector2 kCorners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; Vertex & vertex : vertices.last(4)) {
        const Vector2 at = kCorners[i++];
        vertex.position = {rect.Min() + rect.Size() * at, 0};
        vertex.uv0 = uv.Min() + uv.Size() * at;
    }
}

}  // namespace

void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    if (populated_ && populated_->first == text && populated_->second == settings) return;
    // Cleared before the work starts, so that an exception midway does not leave half-made results
    // marked as done.
    populated_.reset();
    fontSizeUsed_ = settings.resizeTextForBestFit ? BestFit(text, settings) : settings.fontSize;
    std::vector<Line> lines = Compose(text, settings, fontSizeUsed_);
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        const auto isOutside = [&](const Line& line) {
            return line.Bottom() > settings.generationExtents.y + kTolerance;
        };
        // Everything from the first line that does not fit goes, even if that is all of them. In
        // an area 30 high, lines with bottoms at 12 and 24 stay and one at 36 is dropped.
        lines.erase(std::ranges::find_if(lines, isOutside), lines.end());
    }

    Font& font = *FontOf(settings);
    // When a glyph finds no room, the atlas is replaced by one of 2048, then by one of 4096; if
    // that fails too, the missing glyphs stay empty quads. Each try emits everything again,
    // because all the quads must show the same texture.
    for (bool isFresh = false; !Emit(lines, settings, font.Atlas()); isFresh = true) {
        const int side = font.Atlas().Side();
        if (isFresh && side >= kLargestAtlasSide) break;
        font.ReplaceAtlas(isFresh ? side * 2 : kRoomyAtlasSide);
    }
    texture_ = font.Atlas().GetTexture();
    populated_.emplace(text, settings);
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    TextGenerationSettings unwrapped = settings;
    unwrapped.horizontalOverflow = HorizontalWrapMode::Overflow;
    return WidthOf(Compose(text, unwrapped, settings.fontSize));
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    return Compose(text, settings, settings.fontSize).back().Bottom();
}

std::vector<TextGenerator::Line> TextGenerator::Compose(std::string_view text, const TextGenerationSettings& settings,
                                                        int fontSize) {
    const TextStyle style{static_cast<float>(std::max(fontSize, 1)), settings.fontStyle};
    ShapingInput input{std::string(text), FontOf(settings), style, settings.richText};
    // Width, line spacing and scale are not part of the input, so changing them reuses the shaped
    // text.
    if (!shaped_ || input != shapingInput_) {
        shaped_.emplace(ToUtf16(text), *input.font, style, input.richText);
        shapingInput_ = std::move(input);
    }
    const bool wraps = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    return shaped_->BreakLines(wraps ? settings.generationExtents.x : HUGE_VALF, settings.lineSpacing);
}

int TextGenerator::BestFit(std::string_view text, const TextGenerationSettings& settings) {
    const Vector2 room = settings.generationExtents + kTolerance;
    int low = std::max(settings.resizeTextMinSize, 1);
    for (int high = settings.resizeTextMaxSize; low < high;) {
        // The middle is rounded up so that a size that fits always raises low: between 10 and 40
        // it tries 25, between 10 and 11 it tries 11. The search relies on smaller sizes fitting
        // whenever a larger one does. If none fits, the smallest is returned untested.
        const int size = high - (high - low) / 2;
        const std::vector<Line> lines = Compose(text, settings, size);
        if (WidthOf(lines) <= room.x && lines.back().Bottom() <= room.y) {
            low = size;
        } else {
            high = size - 1;
        }
    }
    return low;
}

bool TextGenerator::Emit(std::span<const Line> lines, const TextGenerationSettings& settings, GlyphAtlas& atlas) {
    vertices_.clear();
    characters_.clear();
    lines_.clear();
    const std::span units = shaped_->Units();
    const float scale = settings.scaleFactor;
    const Vector2 area = settings.generationExtents;
    const float spareHeight = area.y - (lines.empty() ? 0 : lines.back().Bottom());
    // The y axis points up from the pivot. In an area 100 high with a pivot of 0.5 the top edge is
    // at 50; text 40 high with an alignment of 0.5 starts 30 lower, at 20. Text that is too tall
    // has negative spare height and may start above the edge.
    const float top = area.y * (1 - settings.pivot.y) - spareHeight * AlignmentOnAxis(settings.textAnchor, 1);
    const float left = -area.x * settings.pivot.x;

    bool isComplete = true;
    Vector2 pen = Vector2(left, top) * scale;
    float lineTop = pen.y;
    for (const Line& line : lines) {
        const float indent = (area.x - line.width) * AlignmentOnAxis(settings.textAnchor, 0);
        lineTop = (top - line.top) * scale;
        pen = {(left + indent) * scale, lineTop - line.ascent * scale};
        lines_.push_back({CharacterCount(), lineTop, (line.ascent + line.descent) * scale});
        for (const ShapedText::Unit& unit : units.subspan(line.start, line.end - line.start)) {
            // Fills in empty entries for the tags before the unit and makes the unit's own entry
            // the last, which is where EmitUnit writes. After a tag of three characters the unit's
            // source is 3, so four entries must exist.
            PadTo(unit.source + 1, pen, lineTop, ColorOf(unit.style, settings.color));
            isComplete &= EmitUnit(unit, pen, settings, atlas);
            pen.x += characters_.back().charWidth = unit.advance * scale;
        }
    }
    const int shown = lines.empty() ? 0 : lines.back().end;
    // If no unit was cut off, tags at the end count as visible too.
    visibleCount_ = shown < CountOf(units) ? CharacterCount() : shaped_->WrittenLength();
    PadTo(shaped_->WrittenLength(), pen, lineTop, settings.color);
    return isComplete;
}

bool TextGenerator::EmitUnit(const ShapedText::Unit& unit, Vector2 pen, const TextGenerationSettings& settings,
                             GlyphAtlas& atlas) {
    const float scale = settings.scaleFactor;
    if (unit.quadWidth) SetLastQuad(vertices_, {pen.x, pen.y, *unit.quadWidth * scale, unit.style.size * scale}, {});
    const auto glyphs = shaped_->GlyphsOf(unit);
    const float pixels = unit.style.size * scale;
    if (glyphs.empty() || unit.isBlank || !(pixels > 0)) return true;

    GlyphAtlas::Key key{unit.face, Clamp(RoundToInt(pixels), 1, kLargestPixelSize), unit.style.style};
    const float stretch = std::max(pixels / kLargestPixelSize, 1.f);
    for (const ShapedText::Glyph& glyph : glyphs) {
        // Offsets count from the first glyph, in the picture's own pixels, so the key does not
        // depend on where the unit stands. At 512 pixels the glyphs are drawn at 256 and stretched
        // by 2, and an offset of 10 becomes 5.
        const Vector2 offset = (glyph.offset - glyphs[0].offset) * scale / stretch;
        key.glyphs.push_back({glyph.id, RoundToInt(offset.x), RoundToInt(offset.y)});
    }
    const GlyphAtlas::Picture* picture = atlas.Find(key);
    if (!picture) return false;
    // Whole pixels from the area's corner, which keeps glyphs sharp in an area that itself starts on a pixel.
    const Vector2 corner = -settings.generationExtents * settings.pivot * scale;
    // With the corner at -50.5 and the pen at -40.2, the distance of 10.3 becomes 10 and the
    // origin -40.5.
    const Vector2 origin = corner + glm::round(pen + glyphs[0].offset * scale - corner);
    const Rect& bounds = picture->bounds;
    SetLastQuad(vertices_, Rect::FromMinMax(origin + bounds.Min() * stretch, origin + bounds.Max() * stretch),
                picture->uv);
    return true;
}

void TextGenerator::PadTo(int count, Vector2 pen, float lineTop, Color32 color) {
    characters_.resize(count, {{pen.x, lineTop}});
    vertices_.resize(4 * characters_.size(), {.position = {pen, 0}, .color = color});
}

}  // namespace qz::engine
