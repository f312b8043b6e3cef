/*
 * Formats vertices and texture coordinates as labelled text and turns hue, saturation and value
 * into an opaque colour.
 */
#include "frame/action/values/CCTypes.h"

#include "runtime/text/Format.h"

namespace qz {

std::string CCVertex3F::ToString() const {
    return Format("ccVertex3F x:{0}, y:{1}, z:{2}", X, Y, Z);
}

std::string CCTex2F::ToString() const {
    return Format("ccTex2F u:{0}, v:{1}", U, V);
}

CCColor4F CCTypes::HSVToColor(float h, float s, float v) {
    const float chroma = s * v;
    const float low = v - chroma;
    // The channel in between: h = 1.5, s = 1, v = 1 gives 0.5, so the colour is (0.5, 1, 0).
    const float middle = chroma * (1 - std::abs(std::fmod(h, 2.f) - 1)) + low;
    const float high = chroma + low;
    if (h < 1) return {high, middle, low, 1};
    if (h < 2) return {middle, high, low, 1};
    if (h < 3) return {low, high, middle, 1};
    if (h < 4) return {low, middle, high, 1};
    if (h < 5) return {middle, low, high, 1};
    // Also takes a hue of 6, which gives the same colour as 0.
    return {high, low, middle, 1};
}

}  // namespace qz
