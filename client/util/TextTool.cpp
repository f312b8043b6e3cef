/*
 * Colours arrive as hexadecimal text or as a number, are brought to one packed form with red in
 * the top byte and alpha in the lowest, and are then set on text components and their effects.
 * Shadow and outline share one path and differ only in how the effect is found.
 */
#include "client/util/TextTool.h"

#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/text/Text.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Text.h"
#include "widgets/text/BetterOutline.h"

namespace qz {

using namespace engine;

namespace {

// 0xFF8000FF gives red 255, green 128, blue 0 and alpha 255; the cast keeps the low eight bits
// after each shift.
Color Unpack(std::uint32_t rgba) {
    const auto channel = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return Color32(channel(24), channel(16), channel(8), channel(0));
}

// The object must have a Text, and `effect` must not be null.
void SetColors(const Ref<GameObject>& node, std::string_view text, const Ref<Shadow>& effect,
               std::string_view effectColor) {
    node->GetComponent<Text>()->SetColor(TextTool::colorFromStringRGBA(text));
    effect->SetEffectColor(TextTool::colorFromStringRGBA(effectColor));
}

}  // namespace

int StringUtility::GetStringLength(std::string_view text) {
    int width = 0;
    // A character outside the basic plane is two units and so counts 4.
    for (char16_t unit : ToUtf16(text)) width += GetStringLength(unit);
    return width;
}

Color TextTool::colorFromStringRGBA(std::string_view rgbaVal) {
    if (ToLower(rgbaVal).starts_with("0x")) rgbaVal.remove_prefix(2);
    // "FF8000" becomes 0xFF800000 and then 0xFF8000FF. With eight digits the shift pushes the
    // first two out of the 32 bits.
    return Unpack(Parse<std::uint32_t>(rgbaVal, 16) << 8 | 0xFF);
}

Color TextTool::colorFromRGBA(double rgbaVal) {
    // A double holds every 32-bit integer exactly, so the alpha byte survives.
    return Unpack(Truncate<std::uint32_t>(rgbaVal));
}

void TextTool::setShadow(const Ref<GameObject>& node, std::string_view textRGBA, std::string_view shadowRGBA) {
    SetColors(node, textRGBA, node->GetComponent<Shadow>(), shadowRGBA);
}

void TextTool::setOutline(const Ref<GameObject>& node, std::string_view textRGBA, std::string_view outlineRGBA) {
    Ref<Shadow> outline = node->GetComponent<Outline>();
    if (!outline) outline = node->GetComponent<BetterOutline>();
    SetColors(node, textRGBA, outline, outlineRGBA);
}

void TextTool::setColor(const Ref<GameObject>& node, Color color) {
    for (const Ref<Text>& text : node->GetComponentsInChildren<Text>()) text->SetColor(color);
}

}  // namespace qz
