/*
 * Shortens text to what a label can show, by laying it out in a text generator and reading the
 * number of visible characters. Lengths are in UTF-16 units throughout, to match that count. One
 * way refits the ellipsis step by step, the other makes a single cut on the first line, and the
 * input validator builds on the latter.
 */
#include "widgets/input/fields/TextExtension.h"

#include "engine/platform/Console.h"
#include "runtime/text/Text.h"

namespace qz {
// One generator for all callers: each Populate replaces the last layout, so read the count before
// the next.
engine::TextGenerator& TextExtension::generator() {
    static engine::TextGenerator shared;
    return shared;
}

std::string TextExtension::GetTextEndWithEllipsis(engine::Text& text, std::string_view value,
                                                  std::string_view ellipsis) {
    engine::TextGenerator& generator = text.CachedTextGenerator();
    const engine::TextGenerationSettings settings =
        text.GetGenerationSettings(text.GetRectTransform()->GetRect().Size());
    generator.Populate(value, settings);
    if (generator.CharacterCountVisible() >= Utf16Length(value)) return std::string(value);
    int n = generator.CharacterCountVisible();
    std::string candidate;
    // Drops one unit per turn until text and ellipsis both show. If 6 units are visible and the
    // ellipsis has 3, it tries 6 + 3, then 5 + 3, and at equal widths stops at 3 + 3.
    do {
        n = std::max(n, 0);
        candidate = Utf16Substring(value, 0, n) + std::string(ellipsis);
        generator.Populate(candidate, settings);
        // The last try is returned whether it fits or not.
        if (n <= 1) break;
        --n;
    } while (generator.CharacterCountVisible() < Utf16Length(candidate));
    return candidate;
}

void TextExtension::SetTextEndWithEllipsis(engine::Text& text, std::string_view value, std::string_view ellipsis) {
    text.SetText(GetTextEndWithEllipsis(text, value, ellipsis));
}

std::string TextExtension::GetTextWithSizeLimit(engine::Text& text, std::string_view value, float indentPixel,
                                                std::string_view ellipsis) {
    engine::TextGenerationSettings settings =
        text.GetGenerationSettings(text.GetRectTransform()->GetRect().Size() + engine::Vector2(indentPixel, 0));
    // Only the first line lies inside the area.
    settings.lineSpacing = 10000;
    settings.verticalOverflow = engine::VerticalWrapMode::Truncate;
    settings.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    generator().Populate(std::string(value) + ".", settings);
    const int visible = generator().CharacterCountVisible();
    // Compared with the value alone, so the dot added above may be cut off without shortening
    // anything.
    if (visible >= Utf16Length(value)) return std::string(value);
    // An ellipsis longer than what is shown leaves it alone.
    const int kept = std::max(visible - Utf16Length(ellipsis), 0);
    // With 8 units visible and an ellipsis of 3, 5 units stay. The result is not laid out again.
    return Utf16Substring(value, 0, kept) + std::string(ellipsis);
}

engine::OnValidateInput TextExtension::EnableSizeLimits(const Ref<engine::InputField>& inputField, float indentPixel) {
    engine::OnValidateInput validator{
        &*inputField, [field = inputField, indentPixel](const std::string&, int, char16_t addedChar) -> char16_t {
            if (engine::IsSurrogate(addedChar)) {
                engine::Console::Warning("Surrogate 字符");
                return 0;
            }
            const Ref<engine::Text> text = field->TextComponent();
            if (!text) return addedChar;
            const std::string& current = field->GetText();
            // The character is measured at the end of the text, wherever the caret is.
            const std::string candidate = current + FromUtf16(std::u16string(1, addedChar));
            const std::string fitted = GetTextWithSizeLimit(*text, candidate, indentPixel, "");
            // With no ellipsis, the fitted text outgrows the current one only if the new character
            // shows. From 5 units, a fit of 6 accepts it and a fit of 5 refuses it.
            return Utf16Length(fitted) > Utf16Length(current) ? addedChar : 0;
        }};
    inputField->AddValidator(validator);
    // Returned so that the caller can remove it from the field later.
    return validator;
}

}  // namespace qz
