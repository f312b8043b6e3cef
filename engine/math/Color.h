#pragma once

#include "engine/math/Math.h"

namespace qz::engine {

/// Straight (not premultiplied) colour with channels from 0 to 1. Authored as "#RRGGBB[AA]" or [r, g, b, a].
struct Color {
    QZ_STRUCT(Color, "Engine.Color")
    static void Describe(TypeBuilder<Color>& type);

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name such as "red".
    static std::optional<Color> TryParse(std::string_view text);
    /// The same, throwing FormatException.
    static Color Parse(std::string_view text);
    std::string ToString() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector4 ToVector() const { return {r, g, b, a}; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float factor) const { return *this * Color{factor, factor, factor, factor}; }
    bool operator==(const Color&) const = default;
};

/// A colour of one byte a channel, as vertices and pixels hold it. Authored as a Color is.
struct Color32 {
    QZ_STRUCT(Color32, "Engine.Color32")
    static void Describe(TypeBuilder<Color32>& type);
    /// Throws FormatException.
    static Color32 Parse(std::string_view text);

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color32(Color color) : Color32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)) {}
    constexpr operator Color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t ToByte(float channel) { return Truncate<std::uint8_t>(channel * 255 + 0.5f); }
};

}  // namespace qz::engine
