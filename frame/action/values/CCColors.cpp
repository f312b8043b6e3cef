/*
 * Converts three-byte colours to four channels, interpolates, and reads and writes the
 * comma-separated text form. Both Parse methods share ParseChannels, which reads the parts as the
 * colour's own channel type, so bytes and fractions are never rescaled between the two.
 */
#include "frame/action/values/CCColors.h"

#include "runtime/text/Format.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

/// Parts beyond the fourth are ignored.
template <class Channel>
std::array<Channel, 4> ParseChannels(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ",");
    const auto channel = [&](int index) { return Parse<Channel>(At(parts, index)); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace

CCColor4B CCColor3B::AsColor4B(std::uint8_t alpha) const {
    return {R, G, B, alpha};
}

CCColor4F CCColor3B::AsColor4F(std::uint8_t alpha) const {
    // The conversion from CCColor3B sets the alpha to 1, which is then replaced: 51 gives 0.2. The
    // other channels are not multiplied by it.
    CCColor4F color = *this;
    color.A = alpha / 255.f;
    return color;
}

CCColor4B CCColor4B::Lerp(CCColor4B a, CCColor4B b, float t) {
    // Interpolates in floats and then truncates: halfway from 0 to 255 is 127.
    return Map([t](float from, float to) { return WrapToByte(MathHelper::Lerp(from, to, t)); }, a, b);
}

CCColor4B CCColor4B::Parse(std::string_view text) {
    return FromArray(ParseChannels<std::uint8_t>(text));
}

std::string CCColor4B::ToString() const {
    return Format("{0},{1},{2},{3}", R, G, B, A);
}

CCColor4F CCColor4F::Lerp(CCColor4F a, CCColor4F b, float t) {
    return Map([t](float from, float to) { return MathHelper::Lerp(from, to, t); }, a, b);
}

CCColor4F CCColor4F::Parse(std::string_view text) {
    return FromArray(ParseChannels<float>(text));
}

}  // namespace qz
