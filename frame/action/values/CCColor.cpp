/*
 * Builds, scales, blends and prints colours, and defines the shared named ones. Arithmetic is done
 * in int or float, wider than a stored channel, and the result is then cut down to eight bits.
 * Integer input is masked to its low byte, while float results lose their fraction. The named
 * colours are constant-initialised, so static objects in other translation units can read them
 * during start-up, whatever the order of initialisation.
 */
#include "frame/action/values/CCColor.h"

#include "frame/action/math/Wrapping.h"
#include "runtime/text/Format.h"

namespace qz {

// Multiplies each colour channel by alpha, taking 255 as one, and keeps alpha itself. For a
// channel of 200 and an alpha of 128 the product is 25600, and the integer division by 255 gives
// 100. An alpha of 255 leaves channels from 0 to 255 unchanged, and an alpha of 0 makes them all
// 0.
CCColor CCColor::FromNonPremultiplied(int r, int g, int b, int a) {
    // Multiplies before dividing, since a / 255 on its own would be 0 for every alpha from 0 to
    // 254. The mask wraps values and does not clamp them: a channel of 300 with an alpha of 255
    // comes out of the division as 300 and is stored as 44.
    const auto scaled = [a](int channel) { return (WrappingMultiply(channel, a) / 255) & 0xFF; };
    // The channels are scaled by the whole of a, and only the stored alpha is masked.
    return {scaled(r), scaled(g), scaled(b), a & 0xFF};
}

// Map hands alpha to the same function as the colour channels, so a premultiplied colour stays
// premultiplied as it fades. The fraction is dropped and not rounded: at a scale of 0.5, a channel
// of 255 becomes 127.
CCColor CCColor::Multiply(CCColor color, float scale) {
    return Map([scale](float channel) { return Truncate<std::uint8_t>(channel * scale); }, color);
}

// Blends the channels with the interpolation function that the caller passes in, so different
// formulas share the clamping and the conversion back to bytes. Being a plain function pointer,
// lerp cannot carry any captured state.
CCColor CCColor::Mix(float (*lerp)(float, float, float), CCColor a, CCColor b, float t) {
    // The clamp keeps the ratio that lerp sees between 0 and 1, so a t of 1.5 gives the same
    // colour as a t of 1. Truncation applies here too: an interpolated 127.5 is stored as 127.
    return Map([&](float from, float to) { return Truncate<std::uint8_t>(lerp(from, to, MathHelper::Clamp(t, 0, 1))); },
               a, b);
}

std::string CCColor::ToString() const {
    // Doubled braces stand for literal ones, so the text has the form {R:1 G:2 B:3 A:4}.
    return Format("{{R:{0} G:{1} B:{2} A:{3}}}", R, G, B, A);
}

// This colour and the next both come from the default constructor and start out equal, but they
// are two separate objects. None of the colours here is const, so an assignment to one changes it
// for all of its readers.
constinit CCColor CCColor::TransparentBlack;
constinit CCColor CCColor::Transparent;
// From here on the arguments are red, green and blue, from 0 to 255. The names and values follow
// the common web colours, in alphabetical order but for one.
constinit CCColor CCColor::AliceBlue(240, 248, 255);
constinit CCColor CCColor::AntiqueWhite(250, 235, 215);
// The same value as Cyan.
constinit CCColor CCColor::Aqua(0, 255, 255);
constinit CCColor CCColor::Aquamarine(127, 255, 212);
constinit CCColor CCColor::Azure(240, 255, 255);
constinit CCColor CCColor::Beige(245, 245, 220);
constinit CCColor CCColor::Bisque(255, 228, 196);
constinit CCColor CCColor::Black(0, 0, 0);
constinit CCColor CCColor::BlanchedAlmond(255, 235, 205);
constinit CCColor CCColor::Blue(0, 0, 255);
constinit CCColor CCColor::BlueViolet(138, 43, 226);
constinit CCColor CCColor::Brown(165, 42, 42);
constinit CCColor CCColor::BurlyWood(222, 184, 135);
constinit CCColor CCColor::CadetBlue(95, 158, 160);
constinit CCColor CCColor::Chartreuse(127, 255, 0);
constinit CCColor CCColor::Chocolate(210, 105, 30);
constinit CCColor CCColor::Coral(255, 127, 80);
constinit CCColor CCColor::CornflowerBlue(100, 149, 237);
constinit CCColor CCColor::Cornsilk(255, 248, 220);
constinit CCColor CCColor::Crimson(220, 20, 60);
constinit CCColor CCColor::Cyan(0, 255, 255);
constinit CCColor CCColor::DarkBlue(0, 0, 139);
constinit CCColor CCColor::DarkCyan(0, 139, 139);
constinit CCColor CCColor::DarkGoldenrod(184, 134, 11);
// Lighter than Gray, which is 128 in each channel, as in the web colours.
constinit CCColor CCColor::DarkGray(169, 169, 169);
constinit CCColor CCColor::DarkGreen(0, 100, 0);
constinit CCColor CCColor::DarkKhaki(189, 183, 107);
constinit CCColor CCColor::DarkMagenta(139, 0, 139);
constinit CCColor CCColor::DarkOliveGreen(85, 107, 47);
constinit CCColor CCColor::DarkOrange(255, 140, 0);
constinit CCColor CCColor::DarkOrchid(153, 50, 204);
constinit CCColor CCColor::DarkRed(139, 0, 0);
constinit CCColor CCColor::DarkSalmon(233, 150, 122);
constinit CCColor CCColor::DarkSeaGreen(143, 188, 143);
constinit CCColor CCColor::DarkSlateBlue(72, 61, 139);
constinit CCColor CCColor::DarkSlateGray(47, 79, 79);
constinit CCColor CCColor::DarkTurquoise(0, 206, 209);
constinit CCColor CCColor::DarkViolet(148, 0, 211);
constinit CCColor CCColor::DeepPink(255, 20, 147);
constinit CCColor CCColor::DeepSkyBlue(0, 191, 255);
constinit CCColor CCColor::DimGray(105, 105, 105);
constinit CCColor CCColor::DodgerBlue(30, 144, 255);
constinit CCColor CCColor::Firebrick(178, 34, 34);
constinit CCColor CCColor::FloralWhite(255, 250, 240);
constinit CCColor CCColor::ForestGreen(34, 139, 34);
// The same value as Magenta.
constinit CCColor CCColor::Fuchsia(255, 0, 255);
constinit CCColor CCColor::Gainsboro(220, 220, 220);
constinit CCColor CCColor::GhostWhite(248, 248, 255);
constinit CCColor CCColor::Gold(255, 215, 0);
constinit CCColor CCColor::Goldenrod(218, 165, 32);
constinit CCColor CCColor::Gray(128, 128, 128);
// Half-strength green; the full 0, 255, 0 is Lime.
constinit CCColor CCColor::Green(0, 128, 0);
constinit CCColor CCColor::GreenYellow(173, 255, 47);
constinit CCColor CCColor::Honeydew(240, 255, 240);
constinit CCColor CCColor::HotPink(255, 105, 180);
constinit CCColor CCColor::IndianRed(205, 92, 92);
constinit CCColor CCColor::Indigo(75, 0, 130);
constinit CCColor CCColor::Ivory(255, 255, 240);
constinit CCColor CCColor::Khaki(240, 230, 140);
constinit CCColor CCColor::Lavender(230, 230, 250);
constinit CCColor CCColor::LavenderBlush(255, 240, 245);
constinit CCColor CCColor::LawnGreen(124, 252, 0);
constinit CCColor CCColor::LemonChiffon(255, 250, 205);
constinit CCColor CCColor::LightBlue(173, 216, 230);
constinit CCColor CCColor::LightCoral(240, 128, 128);
constinit CCColor CCColor::LightCyan(224, 255, 255);
constinit CCColor CCColor::LightGoldenrodYellow(250, 250, 210);
constinit CCColor CCColor::LightGray(211, 211, 211);
constinit CCColor CCColor::LightGreen(144, 238, 144);
constinit CCColor CCColor::LightPink(255, 182, 193);
constinit CCColor CCColor::LightSalmon(255, 160, 122);
constinit CCColor CCColor::LightSeaGreen(32, 178, 170);
constinit CCColor CCColor::LightSkyBlue(135, 206, 250);
constinit CCColor CCColor::LightSlateGray(119, 136, 153);
constinit CCColor CCColor::LightSteelBlue(176, 196, 222);
constinit CCColor CCColor::LightYellow(255, 255, 224);
constinit CCColor CCColor::Lime(0, 255, 0);
constinit CCColor CCColor::LimeGreen(50, 205, 50);
constinit CCColor CCColor::Linen(250, 240, 230);
constinit CCColor CCColor::Magenta(255, 0, 255);
constinit CCColor CCColor::Maroon(128, 0, 0);
constinit CCColor CCColor::MediumAquamarine(102, 205, 170);
constinit CCColor CCColor::MediumBlue(0, 0, 205);
constinit CCColor CCColor::MediumOrchid(186, 85, 211);
constinit CCColor CCColor::MediumPurple(147, 112, 219);
constinit CCColor CCColor::MediumSeaGreen(60, 179, 113);
constinit CCColor CCColor::MediumSlateBlue(123, 104, 238);
constinit CCColor CCColor::MediumSpringGreen(0, 250, 154);
constinit CCColor CCColor::MediumTurquoise(72, 209, 204);
constinit CCColor CCColor::MediumVioletRed(199, 21, 133);
constinit CCColor CCColor::MidnightBlue(25, 25, 112);
constinit CCColor CCColor::MintCream(245, 255, 250);
constinit CCColor CCColor::MistyRose(255, 228, 225);
constinit CCColor CCColor::Moccasin(255, 228, 181);
// Not one of the web colours, and out of alphabetical order here.
constinit CCColor CCColor::SignatureOrange(231, 60, 0);
constinit CCColor CCColor::NavajoWhite(255, 222, 173);
constinit CCColor CCColor::Navy(0, 0, 128);
constinit CCColor CCColor::OldLace(253, 245, 230);
constinit CCColor CCColor::Olive(128, 128, 0);
constinit CCColor CCColor::OliveDrab(107, 142, 35);
constinit CCColor CCColor::Orange(255, 165, 0);
constinit CCColor CCColor::OrangeRed(255, 69, 0);
constinit CCColor CCColor::Orchid(218, 112, 214);
constinit CCColor CCColor::PaleGoldenrod(238, 232, 170);
constinit CCColor CCColor::PaleGreen(152, 251, 152);
constinit CCColor CCColor::PaleTurquoise(175, 238, 238);
constinit CCColor CCColor::PaleVioletRed(219, 112, 147);
constinit CCColor CCColor::PapayaWhip(255, 239, 213);
constinit CCColor CCColor::PeachPuff(255, 218, 185);
constinit CCColor CCColor::Peru(205, 133, 63);
constinit CCColor CCColor::Pink(255, 192, 203);
constinit CCColor CCColor::Plum(221, 160, 221);
constinit CCColor CCColor::PowderBlue(176, 224, 230);
constinit CCColor CCColor::Purple(128, 0, 128);
constinit CCColor CCColor::Red(255, 0, 0);
constinit CCColor CCColor::RosyBrown(188, 143, 143);
constinit CCColor CCColor::RoyalBlue(65, 105, 225);
constinit CCColor CCColor::SaddleBrown(139, 69, 19);
constinit CCColor CCColor::Salmon(250, 128, 114);
constinit CCColor CCColor::SandyBrown(244, 164, 96);
constinit CCColor CCColor::SeaGreen(46, 139, 87);
constinit CCColor CCColor::SeaShell(255, 245, 238);
constinit CCColor CCColor::Sienna(160, 82, 45);
constinit CCColor CCColor::Silver(192, 192, 192);
constinit CCColor CCColor::SkyBlue(135, 206, 235);
constinit CCColor CCColor::SlateBlue(106, 90, 205);
constinit CCColor CCColor::SlateGray(112, 128, 144);
constinit CCColor CCColor::Snow(255, 250, 250);
constinit CCColor CCColor::SpringGreen(0, 255, 127);
constinit CCColor CCColor::SteelBlue(70, 130, 180);
constinit CCColor CCColor::Tan(210, 180, 140);
constinit CCColor CCColor::Teal(0, 128, 128);
constinit CCColor CCColor::Thistle(216, 191, 216);
constinit CCColor CCColor::Tomato(255, 99, 71);
constinit CCColor CCColor::Turquoise(64, 224, 208);
constinit CCColor CCColor::Violet(238, 130, 238);
constinit CCColor CCColor::Wheat(245, 222, 179);
constinit CCColor CCColor::White(255, 255, 255);
constinit CCColor CCColor::WhiteSmoke(245, 245, 245);
constinit CCColor CCColor::Yellow(255, 255, 0);
constinit CCColor CCColor::YellowGreen(154, 205, 50);

}  // namespace qz
