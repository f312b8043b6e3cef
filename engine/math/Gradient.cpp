/*
 * Evaluates a gradient from two independent key lists, one for colour and one for alpha. The
 * setters pass their keys through Sorted, which limits times to 0..1 and orders them, and Blend
 * depends on that order when it looks for the neighbours of a time. Loading through the described
 * fields names the same setters.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace qz::engine {
namespace {

/// Blends the value of the keys on either side of the time; `value` reads a key's value.
template <class Key, class Value>
auto Blend(const std::vector<Key>& keys, float time, Value value) {
    using Result = decltype(value(keys.front()));
    // Without keys the value is that of a default key: white, or an alpha of 1.
    if (keys.empty()) return Result(value(Key{}));
    if (time <= keys.front().time) return value(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& before = keys[i - 1];
        const Key& after = keys[i];
        // Stops at the first key that is not earlier than the time. Where two keys share a time,
        // that time itself gets the earlier key's value and anything later starts from the second,
        // which makes a hard step.
        if (time > after.time) continue;
        const float span = after.time - before.time;
        // With keys at 0.2 and 0.6, a time of 0.3 gives a share of 0.25.
        const float share = span > 0 ? (time - before.time) / span : 1;
        return Result(value(before) + (value(after) - value(before)) * share);
    }
    return value(keys.back());
}

template <class Key>
std::vector<Key> Sorted(std::vector<Key> keys) {
    // Few keys, and those of one time keep their order: an insertion sort.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i].time = Clamp01(keys[i].time);
        // The keys below i are already clamped and in order. The strict comparison stops at an
        // equal time, which keeps hard steps the right way round. Times 0.5, 2 and 0.1 end as 0.1,
        // 0.5 and 1.
        for (std::size_t j = i; j > 0 && keys[j].time < keys[j - 1].time; --j) std::swap(keys[j], keys[j - 1]);
    }
    return keys;
}

}  // namespace

void GradientColorKey::Describe(TypeBuilder<GradientColorKey>& type) {
    type.Field("color", &GradientColorKey::color);
    type.Field("time", &GradientColorKey::time);
}

void GradientAlphaKey::Describe(TypeBuilder<GradientAlphaKey>& type) {
    type.Field("alpha", &GradientAlphaKey::alpha);
    type.Field("time", &GradientAlphaKey::time);
}

void Gradient::Describe(TypeBuilder<Gradient>& type) {
    type.Field("colorKeys", &Gradient::ColorKeys, &Gradient::SetColorKeys);
    type.Field("alphaKeys", &Gradient::AlphaKeys, &Gradient::SetAlphaKeys);
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) {
    colorKeys_ = Sorted(std::move(keys));
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) {
    alphaKeys_ = Sorted(std::move(keys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    SetColorKeys(std::move(colors));
    SetAlphaKeys(std::move(alphas));
}

Color Gradient::Evaluate(float time) const {
    const Color color = Blend(colorKeys_, time, [](const GradientColorKey& key) { return key.color; });
    const float alpha = Blend(alphaKeys_, time, [](const GradientAlphaKey& key) { return key.alpha; });
    // The alpha inside a colour key has no effect, as the alpha keys replace it.
    return color.WithAlpha(alpha);
}

}  // namespace qz::engine
