#pragma once

#include "engine/render/Mesh.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/ShapedText.h"

namespace qz::engine {

enum class HorizontalWrapMode { Wrap, Overflow };
QZ_ENUM(HorizontalWrapMode, "Engine.HorizontalWrapMode", Wrap, Overflow)
enum class VerticalWrapMode { Truncate, Overflow };
QZ_ENUM(VerticalWrapMode, "Engine.VerticalWrapMode", Truncate, Overflow)

struct TextGenerationSettings {
    /// None is the default font.
    std::shared_ptr<Font> font;
    Color color = Color::White();
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    /// A factor of the distance between lines.
    float lineSpacing = 1;
    bool richText = true;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    /// Takes the largest size between the two at which all of the text fits, else the smallest.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    /// The size of the area, and the fraction of it at which the origin lies.
    Vector2 generationExtents;
    Vector2 pivot{0.5f};
    /// Pixels for each unit of the lengths above. It changes how finely glyphs are drawn, never where lines break.
    float scaleFactor = 1;

    bool operator==(const TextGenerationSettings&) const = default;
};

struct UICharInfo {
    /// The pen's position before the character, at the top of its line.
    Vector2 cursorPos;
    float charWidth = 0;
};

struct UILineInfo {
    int startCharIdx = 0;
    float topY = 0;
    float height = 0;
};

/// Lays text out. It gives one quad and one character record for each UTF-16 unit of the text as written; those of
/// tags, blanks, breaks and truncated text are empty quads at the pen. A <quad/> has its area at its "<".
/// Quads run upper left, upper right, lower right, lower left. Results are in pixels: units times the scale factor.
class TextGenerator {
public:
    /// Does nothing when text and settings are those of the last call.
    void Populate(std::string_view text, const TextGenerationSettings& settings);

    std::span<const Vertex> Verts() const { return vertices_; }
    std::span<const UICharInfo> Characters() const { return characters_; }
    /// The lines that are not truncated.
    std::span<const UILineInfo> Lines() const { return lines_; }
    int CharacterCount() const { return CountOf(characters_); }
    /// The units, tags included, before the point of truncation.
    int CharacterCountVisible() const { return visibleCount_; }
    int FontSizeUsed() const { return fontSizeUsed_; }
    /// What the quads show; none before the first text.
    const std::shared_ptr<Texture2D>& GetTexture() const { return texture_; }

    /// In units, and without touching the results: the width without wrapping, the height at the settings' width.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

private:
    using Line = ShapedText::Line;

    struct ShapingInput {
        std::string text;
        std::shared_ptr<Font> font;
        TextStyle style;
        bool richText;

        bool operator==(const ShapingInput&) const = default;
    };

    /// Shapes, unless the input is that of the last time, and breaks into lines.
    std::vector<Line> Compose(std::string_view text, const TextGenerationSettings& settings, int fontSize);
    int BestFit(std::string_view text, const TextGenerationSettings& settings);
    /// False when the atlas had no room for a glyph.
    bool Emit(std::span<const Line> lines, const TextGenerationSettings& settings, GlyphAtlas& atlas);
    bool EmitUnit(const ShapedText::Unit& unit, Vector2 pen, const TextGenerationSettings& settings, GlyphAtlas& atlas);
    /// Adds empty records and quads until there are `count`.
    void PadTo(int count, Vector2 pen, float lineTop, Color32 color);

    ShapingInput shapingInput_;
    std::optional<ShapedText> shaped_;
    std::optional<std::pair<std::string, TextGenerationSettings>> populated_;

    std::vector<Vertex> vertices_;
    std::vector<UICharInfo> characters_;
    std::vector<UILineInfo> lines_;
    std::shared_ptr<Texture2D> texture_;
    int visibleCount_ = 0;
    int fontSizeUsed_ = 0;
};

}  // namespace qz::engine
