/*
 * Groups positions, colours and texture coordinates into vertices and quads, and adds grid sizes,
 * blend factors and alignment values. Two templates do the combining: CCTexturedVertex is open in
 * its colour type and CCQuadOf in its corner type, and the aliases fix the pairs in use. CCTypes
 * builds the records from loose numbers, with the overload of CreateColor deciding the colour
 * type.
 */
#pragma once

// Plain records of the action system: vertices, quads, grids, blending and alignment.

#include "frame/action/values/CCColors.h"

namespace qz {

struct CCVertex2F {
    float X = 0, Y = 0;
};

struct CCVertex3F {
    float X = 0, Y = 0, Z = 0;

    static const CCVertex3F Zero;
    std::string ToString() const;
};

// Defined outside the class, where the type is complete. The zeros come from the member
// initialisers.
inline constexpr CCVertex3F CCVertex3F::Zero;

struct CCTex2F {
    float U = 0, V = 0;

    std::string ToString() const;
};

struct CCPointSprite {
    CCVertex2F Position;
    CCColor4B Color;
    float Size = 0;
};

// Lists the top corners first, whereas CCQuadOf starts at the bottom, so a positional initialiser
// for one does not suit the other.
struct CCQuad2 {
    CCVertex2F TopLeft, TopRight, BottomLeft, BottomRight;
};

template <class Color>
struct CCTexturedVertex {
    CCVertex2F Vertices;
    Color Colors;
    CCTex2F TexCoords;
};

template <class Corner>
struct CCQuadOf {
    Corner BottomLeft, BottomRight, TopLeft, TopRight;
};

using CCQuad3 = CCQuadOf<CCVertex3F>;
using CCV2F_C4B_T2F = CCTexturedVertex<CCColor4B>;
using CCV2F_C4F_T2F = CCTexturedVertex<CCColor4F>;
using CCV2F_C4B_T2F_Quad = CCQuadOf<CCV2F_C4B_T2F>;
using CCV2F_C4F_T2F_Quad = CCQuadOf<CCV2F_C4F_T2F>;

struct CCGridSize {
    int X = 0, Y = 0;
};

/// A pair of OpenGL blend factors.
struct CCBlendFunc : Components<CCBlendFunc, int, 2> {
    int Source = 0, Destination = 0;

    static const CCBlendFunc AlphaBlend, Additive, NonPremultiplied, Opaque;

    constexpr CCBlendFunc() = default;
    constexpr CCBlendFunc(int src, int dst) : Source(src), Destination(dst) {}
};

// In OpenGL's numbering 0 is zero, 1 is one, 770 is source alpha and 771 is one minus source
// alpha. AlphaBlend leaves the source unscaled and so suits premultiplied colours;
// NonPremultiplied scales it by its alpha.
inline constexpr CCBlendFunc CCBlendFunc::AlphaBlend{1, 771}, CCBlendFunc::Additive{770, 1},
    CCBlendFunc::NonPremultiplied{770, 771}, CCBlendFunc::Opaque{1, 0};

// Numbered from 0 in this order, so One is 0 and Zero is 1. These are not the OpenGL numbers held
// by CCBlendFunc, and a cast does not turn one into the other.
enum class Blend {
    One,
    Zero,
    SourceColor,
    InverseSourceColor,
    SourceAlpha,
    InverseSourceAlpha,
    DestinationColor,
    InverseDestinationColor,
    DestinationAlpha,
    InverseDestinationAlpha,
    BlendFactor,
    InverseBlendFactor,
    SourceAlphaSaturation
};
enum class CCTextAlignment { Left, Center, Right };
enum class CCVerticalTextAlignment { Top, Center, Bottom };

/// Makers of the records and colours.
class CCTypes {
public:
    static constexpr CCColor3B CCWhite = CCColor3B::White, CCYellow = CCColor3B::Yellow, CCBlue = CCColor3B::Blue,
                               CCGreen = CCColor3B::Green, CCRed = CCColor3B::Red, CCMagenta = CCColor3B::Magenta,
                               CCBlack = CCColor3B::Black, CCOrange = CCColor3B::Orange, CCGray = CCColor3B::Gray;

    static CCColor3B CreateColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b}; }
    static CCColor4B CreateColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t o) {
        return {r, g, b, o};
    }
    static CCColor4F CreateColor(CCColor3B color) { return color; }
    // Passes the alpha separately because CCColor3B cannot carry it; a plain conversion through
    // that type would end up opaque.
    static CCColor4F CreateColor(CCColor4B color) { return CCColor3B(color.R, color.G, color.B).AsColor4F(color.A); }
    // A CCColor3B argument is first converted to an opaque CCColor4F.
    static bool ColorsAreEqual(CCColor4F a, CCColor4F b) { return a == b; }
    /// The hue is in sextants, from 0 to 6.
    static CCColor4F HSVToColor(float h, float s, float v);

    static CCVertex2F Vertex2(float x, float y) { return {x, y}; }
    static CCVertex3F Vertex3(float x, float y, float z) { return {x, y, z}; }
    static CCTex2F Tex2(float u, float v) { return {u, v}; }
    static CCGridSize GridSize(int x, int y) { return {x, y}; }
};

}  // namespace qz
