/*
 * Converts and combines colours channel by channel, alpha treated like the rest, computing in
 * wider numbers before going back to bytes.
 */
#include "widgets/image/mesh/VertexColors.h"

namespace qz {
namespace {

template <class Channel>
engine::Color32 PerChannel(engine::Color32 a, engine::Color32 b, Channel channel) {
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

}  // namespace

engine::Color32 VertexColors::FromColor(engine::Color color) {
    // Clamping first keeps the product within a byte; 0.5 gives 127.5 and so 128.
    const auto channel = [](float value) { return RoundToInt<std::uint8_t>(engine::Clamp01(value) * 255); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

engine::Color32 VertexColors::Multiply(engine::Color32 a, engine::Color32 b) {
    return PerChannel(a, b, [](int x, int y) { return static_cast<std::uint8_t>((x * y) >> 8); });
}

engine::Color32 VertexColors::Lerp(engine::Color32 a, engine::Color32 b, float t) {
    return PerChannel(a, b, [t](int x, int y) {
        // From 200 to 100 at t = 0.25 gives 175. A `t` outside 0 to 1 could leave the range of a
        // byte, so callers keep it inside.
        return Truncate<std::uint8_t>(static_cast<float>(x) + static_cast<float>(y - x) * t);
    });
}

}  // namespace qz
