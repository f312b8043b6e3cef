/*
 * Computes eased progress from a progress that normally runs from 0 to 1, without keeping any
 * state. BackOut and BounceIn are their counterparts turned around the middle, 1 - f(1 - t), while
 * BackInOut and BounceInOut join two halves of half the size at 0.5. Swing supplies the
 * oscillation of the three elastic curves.
 */
#include "frame/action/ease/CCEaseMath.h"

#include <cmath>
#include <numbers>

namespace qz {
namespace {

using std::numbers::pi;

float Narrow(double value) {
    return static_cast<float>(value);
}

/// A swing of that period, which has doubled or halved ten times over at a `time` of 1.
double Swing(double time, double period, int growth) {
    // At a time of 0 this is sin(-pi / 2) = -1, which is why the callers negate it or add 1. The
    // period is a divisor, so it must not be 0 here.
    return std::exp2(growth * 10 * time) * std::sin((time - period / 4) * 2 * pi / period);
}

}  // namespace

float CCEaseMath::BackIn(float time) {
    // Dips below 0 before it rises: at 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.088.
    return time * time * (2.70158f * time - 1.70158f);
}

float CCEaseMath::BackOut(float time) {
    return 1 - BackIn(1 - time);
}

float CCEaseMath::BackInOut(float time) {
    const auto half = [](float u) { return 0.5f * u * u * (3.5949094f * u - 2.5949094f); };
    return time < 0.5f ? half(2 * time) : 1 - half(2 - 2 * time);
}

float CCEaseMath::BounceIn(float time) {
    return 1 - BounceOut(1 - time);
}

float CCEaseMath::BounceOut(float time) {
    // As 7.5625 is 2.75 squared, neighbouring arcs meet at 1. The second has its low of 0.75 at
    // 1.5 / 2.75 and is 0.25 higher at 1 / 2.75 and 2 / 2.75.
    const auto arc = [time](float middle, float low) { return 7.5625f * (time - middle) * (time - middle) + low; };
    if (time < 1 / 2.75) return arc(0, 0);
    if (time < 2 / 2.75) return arc(0.54545456f, 0.75f);
    if (time < 2.5 / 2.75) return arc(0.8181818f, 0.9375f);
    return arc(0.95454544f, 0.984375f);
}

float CCEaseMath::BounceInOut(float time) {
    return time < 0.5f ? 0.5f * BounceIn(2 * time) : 0.5f * BounceOut(2 * time - 1) + 0.5f;
}

float CCEaseMath::SineIn(float time) {
    return Narrow(1 - std::cos(time * pi / 2));
}

float CCEaseMath::SineOut(float time) {
    return Narrow(std::sin(time * pi / 2));
}

float CCEaseMath::SineInOut(float time) {
    return Narrow(-0.5 * (std::cos(pi * time) - 1));
}

float CCEaseMath::ExponentialIn(float time) {
    // Without the case for 0 the curve would start at 2^-10 - 0.001, slightly below 0.
    return time == 0 ? 0 : Narrow(std::exp2(10 * (time - 1.0)) - 0.001);
}

float CCEaseMath::ExponentialOut(float time) {
    return time == 1 ? 1 : Narrow(1 - std::exp2(-10.0 * time));
}

float CCEaseMath::ExponentialInOut(float time) {
    const double a = 2.0 * time - 1;
    return Narrow(a < 0 ? 0.5 * std::exp2(10 * a) : 0.5 * (2 - std::exp2(-10 * a)));
}

float CCEaseMath::ElasticIn(float time, float period) {
    return time == 0 || time == 1 ? time : Narrow(-Swing(time - 1.0, period, 1));
}

float CCEaseMath::ElasticOut(float time, float period) {
    return time == 0 || time == 1 ? time : Narrow(Swing(time, period, -1) + 1);
}

float CCEaseMath::ElasticInOut(float time, float period) {
    if (time == 0 || time == 1) return time;
    if (period == 0) period = 0.45f;
    const double u = 2.0 * time - 1;
    // Both halves meet at 0.5 when u is 0, since Swing is -1 there.
    return Narrow(u < 0 ? -0.5 * Swing(u, period, 1) : 0.5 * Swing(u, period, -1) + 1);
}

float CCEaseMath::CubicHermite(float time) {
    const float squared = time * time;
    const float cubed = squared * time;
    // Passes -0.175 at 0.5, crosses 0 at 2/3 and is positive from there until it ends.
    return -(4 * 0.7f * (cubed - 2 * squared + time) + 4 * 0.35f * (cubed - squared));
}

}  // namespace qz
