/*
 * Evaluates cubic curves and wraps angles, with the curve sums done in double and rounded to float
 * at the end.
 */
#include "frame/action/math/MathHelper.h"

namespace qz {

// Runs from v2 at t = 0 to v3 at t = 1; v1 and v4 only shape the slopes.
float MathHelper::CatmullRom(float v1, float v2, float v3, float v4, float t) {
    const double squared = double{t} * t;
    return static_cast<float>(0.5 *
                              (2.0 * v2 + (double{v3} - v1) * t + (2.0 * v1 - 5.0 * v2 + 4.0 * v3 - v4) * squared +
                               (3.0 * v2 - v1 - 3.0 * v3 + v4) * squared * t));
}

float MathHelper::Hermite(float v1, float t1, float v2, float t2, float s) {
    if (s == 0) return v1;
    if (s == 1) return v2;
    const double squared = double{s} * s;
    return static_cast<float>((2.0 * v1 - 2.0 * v2 + t2 + t1) * squared * s +
                              (3.0 * v2 - 3.0 * v1 - 2.0 * t1 - t2) * squared + double{t1} * s + v1);
}

float MathHelper::WrapAngle(float angle) {
    angle = static_cast<float>(std::remainder(double{angle}, double{TwoPi}));
    // The remainder can land on -Pi, which the range excludes, so it moves to Pi.
    return angle <= -Pi ? angle + TwoPi : angle > Pi ? angle - TwoPi : angle;
}

}  // namespace qz
