#pragma once

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"

namespace qz {

/// Display widths: an ASCII character counts 1, and any other UTF-16 unit 2.
class StringUtility {
public:
    static int GetStringLength(char16_t character) { return character < 0x80 ? 1 : 2; }
    static int GetStringLength(std::string_view text);
};

/// Colours of text components and their effects.
class TextTool {
public:
    /// Hexadecimal "RRGGBB". The result is opaque, whatever stands before the red.
    static engine::Color colorFromStringRGBA(std::string_view rgbaVal);
    /// The number is 0xRRGGBBAA.
    static engine::Color colorFromRGBA(double rgbaVal);

    static void setShadow(const Ref<engine::GameObject>& node, std::string_view textRGBA, std::string_view shadowRGBA);
    /// Without an Outline, the object's BetterOutline takes the colour.
    static void setOutline(const Ref<engine::GameObject>& node, std::string_view textRGBA,
                           std::string_view outlineRGBA);
    /// Of every text in the object and its children.
    static void setColor(const Ref<engine::GameObject>& node, engine::Color color);
};

}  // namespace qz
