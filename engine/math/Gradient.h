#pragma once

#include "engine/math/Color.h"

namespace qz::engine {

struct GradientColorKey {
    QZ_STRUCT(GradientColorKey, "Engine.GradientColorKey")
    static void Describe(TypeBuilder<GradientColorKey>& type);

    Color color = Color::White();
    /// From 0 to 1.
    float time = 0;

    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    QZ_STRUCT(GradientAlphaKey, "Engine.GradientAlphaKey")
    static void Describe(TypeBuilder<GradientAlphaKey>& type);

    float alpha = 1;
    float time = 0;

    bool operator==(const GradientAlphaKey&) const = default;
};

/// A colour that changes along 0 to 1, blended between keys; colour and alpha have keys of their own. Opaque white
/// when new.
class Gradient {
public:
    QZ_STRUCT(Gradient, "Engine.Gradient")
    static void Describe(TypeBuilder<Gradient>& type);

    /// Sorted by time when they are set.
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
    void SetColorKeys(std::vector<GradientColorKey> keys);
    void SetAlphaKeys(std::vector<GradientAlphaKey> keys);
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

    /// Before the first key it has the first key's value, after the last the last's.
    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientColorKey> colorKeys_{{Color::White(), 0}, {Color::White(), 1}};
    std::vector<GradientAlphaKey> alphaKeys_{{1, 0}, {1, 1}};
};

}  // namespace qz::engine
