/*
 * Defines colours of three bytes, four bytes and four floats that convert implicitly to CCColor
 * and, in part, to one another. CCColor3B is the link: the other two can be built from it, gaining
 * full alpha, and can be narrowed to it. Narrowing differs, since CCColor4B drops its alpha while
 * CCColor4F multiplies by it.
 */
#pragma once

// The action system's colours of separate channels. CCColor is the packed one.

#include "frame/action/values/CCColor.h"

namespace qz {

// Declared ahead because CCColor3B names both as return types.
struct CCColor4B;
struct CCColor4F;

/// Toward zero, keeping the low 8 bits.
constexpr std::uint8_t WrapToByte(float value) {
    // The detour through 64 bits makes a value outside 0..255 wrap instead of clamp: 300 gives 44
    // and -1 gives 255.
    return static_cast<std::uint8_t>(Truncate<std::int64_t>(value));
}

struct CCColor3B : Components<CCColor3B, std::uint8_t, 3> {
    std::uint8_t R = 0, G = 0, B = 0;

    // Declared without constexpr and defined below the class, because the type is still incomplete
    // here.
    static const CCColor3B White, Yellow, Blue, Green, Red, Magenta, Black, Orange, Gray;

    constexpr CCColor3B() = default;
    constexpr CCColor3B(std::uint8_t r, std::uint8_t g, std::uint8_t b) : R(r), G(g), B(b) {}

    CCColor4B AsColor4B(std::uint8_t alpha = 255) const;
    CCColor4F AsColor4F(std::uint8_t alpha = 255) const;
    // As ints the channels count as bytes, not fractions. The alpha takes the default of 255.
    constexpr operator CCColor() const { return {int{R}, int{G}, int{B}}; }
};

inline constexpr CCColor3B CCColor3B::White{255, 255, 255}, CCColor3B::Yellow{255, 255, 0}, CCColor3B::Blue{0, 0, 255},
    CCColor3B::Green{0, 255, 0}, CCColor3B::Red{255, 0, 0}, CCColor3B::Magenta{255, 0, 255}, CCColor3B::Black{0, 0, 0},
    CCColor3B::Orange{255, 127, 0}, CCColor3B::Gray{166, 166, 166};

struct CCColor4B : Components<CCColor4B, std::uint8_t, 4> {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    static const CCColor4B White, Yellow, Blue, Green, Red, Magenta, Black, Orange, Gray;

    constexpr CCColor4B() = default;
    constexpr CCColor4B(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
        : R(r), G(g), B(b), A(a) {}
    /// The floats are byte values: they are not scaled by 255.
    template <std::same_as<float> F>
    constexpr CCColor4B(F r, F g, F b, F a) : CCColor4B(WrapToByte(r), WrapToByte(g), WrapToByte(b), WrapToByte(a)) {}
    // Leaves the alpha at its default of 255, so the result is opaque.
    constexpr CCColor4B(CCColor3B color) : CCColor4B(color.R, color.G, color.B) {}
    // Loses the alpha without multiplying by it, so a transparent white turns into plain white.
    constexpr operator CCColor3B() const { return {R, G, B}; }
    constexpr operator CCColor() const { return {int{R}, int{G}, int{B}, int{A}}; }

    static CCColor4B Lerp(CCColor4B a, CCColor4B b, float t);
    /// "R,G,B,A".
    static CCColor4B Parse(std::string_view text);
    std::string ToString() const;
};

// Converted from the three-byte constants, which must be defined above; the conversion adds an
// alpha of 255.
inline constexpr CCColor4B CCColor4B::White = CCColor3B::White, CCColor4B::Yellow = CCColor3B::Yellow,
                           CCColor4B::Blue = CCColor3B::Blue, CCColor4B::Green = CCColor3B::Green,
                           CCColor4B::Red = CCColor3B::Red, CCColor4B::Magenta = CCColor3B::Magenta,
                           CCColor4B::Black = CCColor3B::Black, CCColor4B::Orange = CCColor3B::Orange,
                           CCColor4B::Gray = CCColor3B::Gray;

/// Channels from 0 to 1. Arithmetic with a float leaves the alpha alone.
struct CCColor4F : Components<CCColor4F, float, 4> {
    float R = 0, G = 0, B = 0, A = 0;

    constexpr CCColor4F() = default;
    constexpr CCColor4F(float r, float g, float b, float a) : R(r), G(g), B(b), A(a) {}
    constexpr CCColor4F(CCColor3B color) : CCColor4F(color.R / 255.f, color.G / 255.f, color.B / 255.f, 1) {}
    /// Premultiplied by the alpha.
    constexpr operator CCColor3B() const {
        // The product is truncated and wraps: a red of 1 with an alpha of 0.5 gives 127, but a
        // product of 2 makes 510 and ends as 254.
        return {WrapToByte(R * A * 255), WrapToByte(G * A * 255), WrapToByte(B * A * 255)};
    }
    // Floats select the fraction constructor of CCColor, which clamps. Unlike the conversion to
    // CCColor3B, this keeps the alpha as a channel and does not premultiply.
    constexpr operator CCColor() const { return {R, G, B, A}; }

    // Nothing is clamped here, so a channel may leave 0..1 and be brought back by a later step:
    // 0.75 + 0.5 stays 1.25.
    constexpr CCColor4F operator+(float amount) const { return {R + amount, G + amount, B + amount, A}; }
    constexpr CCColor4F operator*(float factor) const { return {R * factor, G * factor, B * factor, A}; }
    constexpr CCColor4F operator/(float divisor) const { return {R / divisor, G / divisor, B / divisor, A}; }

    static CCColor4F Lerp(CCColor4F a, CCColor4F b, float t);
    /// "R,G,B,A".
    static CCColor4F Parse(std::string_view text);
    std::string ToString() const { return JoinNumbers(ToArray(), ","); }
};

}  // namespace qz
