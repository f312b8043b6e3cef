#pragma once

namespace qz {

/// The ease curves, from a progress to an eased one. Some do not end where they seem to: ExponentialIn ends at 0.999,
/// ExponentialInOut misses both ends by 2^-11, and CubicHermite returns to 0.
class CCEaseMath {
public:
    static float BackIn(float time);
    static float BackOut(float time);
    static float BackInOut(float time);
    static float BounceIn(float time);
    static float BounceOut(float time);
    static float BounceInOut(float time);
    static float SineIn(float time);
    static float SineOut(float time);
    static float SineInOut(float time);
    static float ExponentialIn(float time);
    static float ExponentialOut(float time);
    static float ExponentialInOut(float time);
    static float ElasticIn(float time, float period);
    static float ElasticOut(float time, float period);
    /// A period of 0 stands for 0.45.
    static float ElasticInOut(float time, float period);
    static float CubicHermite(float time);
};

}  // namespace qz
