/*
 * Holds a colour as four bytes and converts it to and from a packed integer, integer or fractional
 * channels, and vectors. The channel constructors go through ToByte, whose two overloads give
 * integers and floats different scales, so the argument type decides the meaning of a number. The
 * packed form goes through SetPackedValue instead and takes its bits as they are. Lerp and
 * LerpPrecise share Mix and differ in the interpolation function they hand to it.
 */
#pragma once

#include <cstdint>

#include "frame/action/math/CCVector.h"
#include "runtime/Numeric.h"

namespace qz {

/// A colour packed into 32 bits, red in the lowest byte and alpha in the highest. Integers given to it are bytes and
/// floats are fractions; both are clamped.
struct CCColor : Components<CCColor, std::uint8_t, 4> {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    /// The colour keywords of CSS, and three more. Game code may change them.
    static CCColor TransparentBlack, Transparent, AliceBlue, AntiqueWhite, Aqua, Aquamarine, Azure, Beige, Bisque,
        Black, BlanchedAlmond, Blue, BlueViolet, Brown, BurlyWood, CadetBlue, Chartreuse, Chocolate, Coral,
        CornflowerBlue, Cornsilk, Crimson, Cyan, DarkBlue, DarkCyan, DarkGoldenrod, DarkGray, DarkGreen, DarkKhaki,
        DarkMagenta, DarkOliveGreen, DarkOrange, DarkOrchid, DarkRed, DarkSalmon, DarkSeaGreen, DarkSlateBlue,
        DarkSlateGray, DarkTurquoise, DarkViolet, DeepPink, DeepSkyBlue, DimGray, DodgerBlue, Firebrick, FloralWhite,
        ForestGreen, Fuchsia, Gainsboro, GhostWhite, Gold, Goldenrod, Gray, Green, GreenYellow, Honeydew, HotPink,
        IndianRed, Indigo, Ivory, Khaki, Lavender, LavenderBlush, LawnGreen, LemonChiffon, LightBlue, LightCoral,
        LightCyan, LightGoldenrodYellow, LightGray, LightGreen, LightPink, LightSalmon, LightSeaGreen, LightSkyBlue,
        LightSlateGray, LightSteelBlue, LightYellow, Lime, LimeGreen, Linen, Magenta, Maroon, MediumAquamarine,
        MediumBlue, MediumOrchid, MediumPurple, MediumSeaGreen, MediumSlateBlue, MediumSpringGreen, MediumTurquoise,
        MediumVioletRed, MidnightBlue, MintCream, MistyRose, Moccasin, SignatureOrange, NavajoWhite, Navy, OldLace,
        Olive, OliveDrab, Orange, OrangeRed, Orchid, PaleGoldenrod, PaleGreen, PaleTurquoise, PaleVioletRed, PapayaWhip,
        PeachPuff, Peru, Pink, Plum, PowderBlue, Purple, Red, RosyBrown, RoyalBlue, SaddleBrown, Salmon, SandyBrown,
        SeaGreen, SeaShell, Sienna, Silver, SkyBlue, SlateBlue, SlateGray, Snow, SpringGreen, SteelBlue, Tan, Teal,
        Thistle, Tomato, Turquoise, Violet, Wheat, White, WhiteSmoke, Yellow, YellowGreen;

    // All four channels start at 0, the alpha included, so a default colour is fully transparent.
    constexpr CCColor() = default;
    // Explicit, so that a lone integer does not turn into a colour unasked.
    constexpr explicit CCColor(std::uint32_t packed) { SetPackedValue(packed); }
    // Integer literals land here: (1, 1, 1) is almost black, while (1.f, 1.f, 1.f) takes the float
    // overload and is white.
    constexpr CCColor(int r, int g, int b, int alpha = 255)
        : R(ToByte(r)), G(ToByte(g)), B(ToByte(b)), A(ToByte(alpha)) {}
    constexpr CCColor(float r, float g, float b, float alpha = 1)
        : R(ToByte(r)), G(ToByte(g)), B(ToByte(b)), A(ToByte(alpha)) {}
    // The float constructor's default alpha of 1 applies, so the result is opaque.
    constexpr explicit CCColor(CCVector3 v) : CCColor(v.X, v.Y, v.Z) {}
    constexpr explicit CCColor(CCVector4 v) : CCColor(v.X, v.Y, v.Z, v.W) {}
    // Replaces the alpha and leaves red, green and blue unscaled. An int of 128 is stored as 128,
    // and in the overload below 0.5f becomes 127.
    constexpr CCColor(CCColor color, int alpha) : CCColor(color) { A = ToByte(alpha); }
    constexpr CCColor(CCColor color, float alpha) : CCColor(color) { A = ToByte(alpha); }
    // Scales the colour by the alpha before the conversion to bytes: (1, 0.5, 0, 0.5) becomes
    // (0.5, 0.25, 0, 0.5), stored as 127, 63, 0, 127.
    static CCColor FromNonPremultiplied(CCVector4 v) { return {v.X * v.W, v.Y * v.W, v.Z * v.W, v.W}; }
    static CCColor FromNonPremultiplied(int r, int g, int b, int a);

    // The alpha is widened to unsigned first because 255 << 24 does not fit a signed int. Bytes
    // 255, 127, 0, 255 pack to 0xFF007FFF.
    constexpr std::uint32_t PackedValue() const { return R | G << 8 | B << 16 | std::uint32_t{A} << 24; }
    // The inverse of PackedValue. The casts keep the low 8 bits, so no masks are needed after the
    // shifts.
    constexpr void SetPackedValue(std::uint32_t packed) {
        R = static_cast<std::uint8_t>(packed);
        G = static_cast<std::uint8_t>(packed >> 8);
        B = static_cast<std::uint8_t>(packed >> 16);
        A = static_cast<std::uint8_t>(packed >> 24);
    }

    /// `t` is clamped to 0..1.
    static CCColor Lerp(CCColor a, CCColor b, float t) { return Mix(MathHelper::Lerp, a, b, t); }
    static CCColor LerpPrecise(CCColor a, CCColor b, float t) { return Mix(MathHelper::LerpPrecise, a, b, t); }
    /// The alpha too.
    static CCColor Multiply(CCColor color, float scale);
    CCColor operator*(float scale) const { return Multiply(*this, scale); }

    constexpr CCVector3 ToVector3() const { return {R / 255.f, G / 255.f, B / 255.f}; }
    constexpr CCVector4 ToVector4() const { return {ToVector3(), A / 255.f}; }
    std::string ToString() const;

private:
    static constexpr std::uint8_t ToByte(int value) {
        // Clamps before narrowing: 300 becomes 255, where the cast alone would give 44.
        return static_cast<std::uint8_t>(MathHelper::Clamp(value, 0, 255));
    }
    // Truncates instead of rounding, so 0.999 gives 254 and 255 needs a full 1.
    static constexpr std::uint8_t ToByte(float fraction) { return Truncate<std::uint8_t>(fraction * 255); }
    static CCColor Mix(float (*lerp)(float, float, float), CCColor a, CCColor b, float t);
};

}  // namespace qz
