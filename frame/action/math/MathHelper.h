/*
 * Holds float constants and stateless scalar functions for interpolation, clamping and angles. The
 * blends accept weights outside 0..1 and then extrapolate, except SmoothStep, which clamps its
 * weight and runs Hermite with flat ends.
 */
#pragma once

#include <cmath>

namespace qz {

/// Scalar interpolation and constants, on which the vector, colour and transform types stand.
class MathHelper {
public:
    static constexpr float E = 2.7182817f;
    static constexpr float Log10E = 0.4342945f;
    static constexpr float Log2E = 1.442695f;
    static constexpr float Pi = 3.1415927f;
    static constexpr float PiOver2 = 1.5707964f;
    static constexpr float PiOver4 = 0.7853982f;
    static constexpr float TwoPi = 6.2831855f;

    // At t = 1 rounding can miss `b`: from 1e8 to 1 the difference rounds to -1e8 and the result
    // is 0.
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    /// Exactly `b` at 1.
    static constexpr float LerpPrecise(float a, float b, float t) { return (1 - t) * a + t * b; }
    static constexpr float Barycentric(float v1, float v2, float v3, float a1, float a2) {
        return v1 + (v2 - v1) * a1 + (v3 - v1) * a2;
    }
    static float CatmullRom(float v1, float v2, float v3, float v4, float t);
    static float Hermite(float v1, float t1, float v2, float t2, float s);
    static float SmoothStep(float a, float b, float t) { return Hermite(a, 0, b, 0, Clamp(t, 0, 1)); }

    /// With reversed bounds `min` wins.
    template <class T>
    static constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
        // The upper bound is applied first: Clamp(5, 10, 0) drops to 0, then rises to 10. NaN
        // fails both tests and comes back unchanged.
        value = value > max ? max : value;
        return value < min ? min : value;
    }
    template <class T>
    static constexpr T Max(T a, T b) {
        // With a NaN on either side the comparison is false and `b` is returned; Min does the
        // same.
        return a > b ? a : b;
    }
    template <class T>
    static constexpr T Min(T a, T b) {
        return a < b ? a : b;
    }
    static float Distance(float a, float b) { return std::abs(a - b); }

    static constexpr float ToDegrees(float radians) { return static_cast<float>(radians * 57.29577951308232); }
    static constexpr float ToRadians(float degrees) { return static_cast<float>(degrees * 0.017453292519943295); }
    /// Into the range above -π up to π.
    static float WrapAngle(float angle);
    // A power of two has a single bit set, so 8 & 7 is 0 while 6 & 5 is 4; the sign test rejects 0
    // and negatives first.
    static constexpr bool IsPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

    /// Sine and cosine computed in double precision.
    struct SinCos {
        explicit SinCos(double radians)
            : sin(static_cast<float>(std::sin(radians))), cos(static_cast<float>(std::cos(radians))) {}

        float sin;
        float cos;
    };
};

}  // namespace qz
